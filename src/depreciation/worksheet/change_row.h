#pragma once

#include <string_view>
#include <vector>

#include "depreciation/worksheet/row.h"

namespace vurevidi::worksheet {

/// A line of an increase/decrease list. An increase has its figures in `數量`, `總價` and `增面`; a decrease
/// or a depreciation has them, as positive numbers, in `減數`, `減值` and `減面`.
struct Change : Row {
    /// The number of the row that stands for a period in which nothing changed.
    static inline const Text markerNumber = "9999";

    std::int64_t 減數 = 0;
    Decimal 減值, 增面, 減面;

    bool isMarker() const { return 編號.beginsWith(markerNumber); }

protected:
    /// The worksheet's fields, `key`, and the four above.
    Fields fieldsWith(Field key) const;
};

struct ListedChange : Change {
    /// The category that the row is totalled under: "111", or the first digit; blank on the marker.
    Text q;

    Fields fields() const { return fieldsWith(FIELD(q, 3)); }
};

using ChangeList = std::vector<ListedChange>;

inline constexpr std::string_view changeListTable = "sql/增減表";

}  // namespace vurevidi::worksheet
