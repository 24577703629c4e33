#pragma once

#include "common/table/fields.h"

namespace vurevidi::test {

/// A row with one field of every kind. 功 ends in a backslash, and 原保管單位 fills a name's ten bytes.
struct Item {
    Text 功能, 原保管單位;
    Decimal 單價;
    std::int64_t 數量 = 0;
    Date 新日;
    bool 印 = false;
    Text memo;

    Fields fields() const {
        return {FIELD(功能, 5), FIELD(原保管單位, 16), FIELD(單價, 8, 2),
                FIELD(數量, 4), FIELD(新日),           FIELD(印),
                MEMO(memo)};
    }
    bool operator==(const Item&) const = default;
};

}  // namespace vurevidi::test
