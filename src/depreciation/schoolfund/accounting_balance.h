#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "depreciation/worksheet/row.h"

namespace vurevidi::schoolfund {

/// One class in 會計折舊平衡表: carried in (上), increased (增), decreased (減) and closing (本), each as
/// cost (原), accumulated depreciation (累), book value (帳) and count (數).
struct AccountingBalance {
    Text inx, 財產;
    Decimal 上_原, 上_累, 上_帳, 增_帳, 減_原, 減_累, 減_帳, 本_原, 本_累, 本_帳;
    std::int64_t 上_數 = 0, 增_數 = 0, 減_數 = 0, 本_數 = 0;
    /// The depreciation of the period.
    Decimal 減_計;

    Fields fields() const;
};

inline constexpr std::string_view accountingBalanceTable = "sql/acc";

/// Always the six classes from land to miscellaneous equipment.
std::vector<AccountingBalance> accountingBalance(const worksheet::Rows& rows);

}  // namespace vurevidi::schoolfund
