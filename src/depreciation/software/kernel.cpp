/*
 * Works out the life and the residual, then the figures by where the month falls in that life. The
 * last two checks clear what may not be booked yet. They have to follow the branches, which
 * compute amounts even for months before the entry.
 */
#include "depreciation/software/kernel.h"

#include "depreciation/engine/kernels.h"

namespace vurevidi::software {

Amortisation 軟體折舊計算35(const SoftwareCost& cost, Date 計算月份, Date 基準日) {
    const Month started(cost.資料日期), entered(cost.入帳月份), month(計算月份);
    Amortisation figures;
    figures.總月 = cost.使用年限 * monthsPerYear + (cost.isValueChange ? entered - started : 0);
    figures.末月月份 = started + figures.總月;

    const Decimal whole = cost.原值 * cost.數量;
    if (figures.總月 == 0) {
        figures.殘值 = whole;
    } else {
        figures.殘值 = (cost.原值 * cost.殘值百分比).rounded() * cost.數量;
        const Decimal depreciable = whole - figures.殘值;
        figures.每月折舊 = depreciation::monthlyAmount(depreciable, figures.總月,
                                                       cost.原值.abs() * cost.數量 - figures.殘值.abs());
        // The last month takes the rounding remainder: 1000 over 36 months at 27 a month leaves
        // 1000 - 27 * 35 = 55.
        figures.末月折舊 = depreciable - figures.每月折舊 * (figures.總月 - 1);

        // Whatever is due by the month after the entry is booked in that month.
        const bool catchesUp = month == entered + 1;
        const Month first = started + 1, last = figures.末月月份;
        if (month >= first && month < last) {
            // For a life started in January and entered in March, April counts 3 months: February,
            // March and April.
            figures.累計折舊 = figures.每月折舊 * (month - first + 1);
            figures.本月折舊 = catchesUp ? figures.累計折舊 : figures.每月折舊;
        } else if (month == last) {
            figures.累計折舊 = depreciable;
            figures.本月折舊 = catchesUp ? figures.累計折舊 : figures.末月折舊;
        } else if (month > last) {
            figures.累計折舊 = depreciable;
            figures.本月折舊 = catchesUp ? figures.累計折舊 : Decimal();
        } else {
            figures.每月折舊 = 0;
        }
    }
    if (!基準日.isEmpty() && 計算月份 < 基準日) figures.每月折舊 = figures.本月折舊 = figures.累計折舊 = 0;
    // The entry month itself is still too early, also for a life of no months.
    if (entered >= month) figures.殘值 = figures.本月折舊 = figures.累計折舊 = 0;
    return figures;
}

}  // namespace vurevidi::software
