#pragma once

#include <cstdint>

#include "records/stored_table.h"

namespace vurevidi {

/// One line of the annual change plan. The clerk changes its figures; the lines themselves are fixed.
struct PlanLine {
    Text 區分, 單位;
    std::int64_t 增數 = 0, 減數 = 0;
    Decimal 增值, 減值;
    Text 備註;

    Fields fields() const {
        return {FIELD(區分, 30), FIELD(單位, 10), FIELD(增數, 6), FIELD(增值, 15),
                FIELD(減數, 6),  FIELD(減值, 15), MEMO(備註)};
    }
};

/// The only table among the work tables that is kept from one run to the next.
inline constexpr StoredTable<PlanLine> changePlan{"sql/異動計畫"};

}  // namespace vurevidi
