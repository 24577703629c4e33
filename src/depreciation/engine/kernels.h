#pragma once

#include <cstdint>

#include "common/value/date.h"
#include "common/value/decimal.h"
#include "depreciation/engine/policy.h"

/// Straight-line depreciation of one asset entry as of a date. All months but the last take the same whole
/// amount, and the last takes what is left.
namespace vurevidi::depreciation {

/// The last month of a life that begins in the month after the purchase.
inline Month endOfLife(Date purchase, int years) {
    return Month(purchase) + years * monthsPerYear;
}

/// The whole amount of each month but the last: the rounded share, or the truncated one where the months
/// before the last would together write off more than `limit`.
Decimal monthlyAmount(Decimal depreciable, int months, Decimal limit);

/// What is to be left of one unit at the end of its life, in whole 元.
Decimal residualByRegime(Decimal amount, int years, const Policy& policy);

/// What a kernel works out.
struct Depreciation {
    Decimal 殘值;
    Decimal 每月折舊;
    Decimal 本月折舊;
    Decimal 末月折舊;
    Decimal 累計折舊;
    /// Months of life. For a value change, those left at the change: zero or negative when none is.
    int 總月 = 0;
};

/// Units of one batch that were acquired, or changed in value, at one amount each.
struct MovableCost {
    /// Depreciation begins in the month after this date.
    Date 資料日期;
    /// The batch's entry date, or the date of the value change.
    Date 入帳月份;
    /// Per unit; negative for a decrease of value.
    Decimal 原值;
    std::int64_t 數量 = 0;
    int 使用年限 = 0;
    /// Usually `endOfLife` of the purchase.
    Month 末月月份;
    bool isValueChange = false;
    /// Of a value change only: the months of life already used are counted from here.
    Date 購置日期;
};

Depreciation 折舊計算35(const MovableCost& cost, const Policy& policy, Date 計算月份);

/// One ledger line of a land improvement or a building.
struct RealCost {
    /// The item's acquisition date.
    Date 資料日期;
    /// The date of the line.
    Date 入帳月份;
    Decimal 原值;
    /// The item's life in years, which gives the residual.
    int 年限 = 0;
    /// The item's life in months, or the months of a deferred asset.
    int 使用月份 = 0;
    Month 末月月份;
    bool isValueChange = false;
    /// A deferred asset runs over months of its own, from the month after its entry.
    bool isDeferred = false;
    /// A structure that left in the computation month gets no depreciation for that month.
    bool leftThisMonth = false;
};

Depreciation 折舊計算12(const RealCost& cost, const Policy& policy, Date 計算月份);

}  // namespace vurevidi::depreciation
