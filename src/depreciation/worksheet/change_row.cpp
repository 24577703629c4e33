/*
 * Extends the worksheet row's field list with the caller's key, placed before the four change
 * figures.
 */
#include "depreciation/worksheet/change_row.h"

namespace vurevidi::worksheet {

Fields Change::fieldsWith(Field key) const {
    Fields all = Row::fields();
    all.insert(all.end(), {std::move(key), FIELD(減數, 10), FIELD(減值, amountWidth), FIELD(增面, 20, 6),
                           FIELD(減面, 20, 6)});
    return all;
}

}  // namespace vurevidi::worksheet
