#pragma once

#include <cstdint>

#include "common/value/date.h"
#include "common/value/decimal.h"

/// The amortisation of software, straight line by calendar month in whole 元.
namespace vurevidi::software {

/// One row of a software batch: an acquisition group or a value change.
struct SoftwareCost {
    /// The months of use are counted from the month of this date.
    Date 資料日期;
    /// Nothing is booked up to and including the month of this date.
    Date 入帳月份;
    /// A value change's life is longer, or shorter, by the months from its start to its entry.
    bool isValueChange = false;
    /// Per unit, in whole 元; negative for a decrease of value.
    Decimal 原值;
    std::int64_t 數量 = 0;
    int 使用年限 = 0;
    /// The fraction of the cost that is left at the end, from the catalogue.
    Decimal 殘值百分比;
};

struct Amortisation {
    /// The whole cost when the life has no months; 0 until the month after the entry.
    Decimal 殘值;
    Decimal 每月折舊, 本月折舊, 累計折舊;
    /// The amount of the last month; 0 when the life has no months.
    Decimal 末月折舊;
    Month 末月月份;
    /// The months of the life.
    int 總月 = 0;
};

/// As of the month of `計算月份`. Before the base date nothing is booked; an empty base date holds nothing
/// back. In the month after the entry, everything due since the life began is booked at once.
Amortisation 軟體折舊計算35(const SoftwareCost& cost, Date 計算月份, Date 基準日);

}  // namespace vurevidi::software
