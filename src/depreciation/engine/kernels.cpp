#include "depreciation/engine/kernels.h"

namespace vurevidi::depreciation {
Decimal monthlyAmount(Decimal depreciable, int months, Decimal limit) {
    const Decimal rounded = divide(depreciable, months, 0, Rounding::HalfAwayFromZero);
    if (rounded.abs() * (months - 1) <= limit) return rounded;
    return divide(depreciable, months, 0, Rounding::TowardZero);
}

namespace {

enum class Stage { NotStarted, Running, LastMonth, Over };

Stage stageOf(Month month, Month first, Month last) {
    if (month > last) return Stage::Over;
    if (month == last) return Stage::LastMonth;
    return month < first ? Stage::NotStarted : Stage::Running;
}

/// The plain straight line, for figures whose `每月折舊` and `總月` are set. `monthsRun` includes this month.
void followLine(Depreciation& figures, Decimal depreciable, Stage stage, int monthsRun) {
    figures.末月折舊 = depreciable - figures.每月折舊 * (figures.總月 - 1);
    switch (stage) {
        case Stage::NotStarted: figures.每月折舊 = 0; break;
        case Stage::Running:
            figures.累計折舊 = figures.每月折舊 * monthsRun;
            figures.本月折舊 = figures.每月折舊;
            break;
        case Stage::LastMonth:
            figures.累計折舊 = depreciable;
            figures.本月折舊 = figures.末月折舊;
            break;
        case Stage::Over: figures.累計折舊 = depreciable; break;
    }
}

/// Nothing is booked before the base date, nor until the month after the entry.
void holdBack(Depreciation& figures, Date entry, const Policy& policy, Date date) {
    if (date < policy.基準日) figures.每月折舊 = figures.本月折舊 = figures.累計折舊 = 0;
    if (Month(entry) >= Month(date)) figures.殘值 = figures.本月折舊 = figures.累計折舊 = 0;
}

}  // namespace

Decimal residualByRegime(Decimal amount, int years, const Policy& policy) {
    if (policy.isGovernment()) return (amount * policy.殘值百分比).rounded();
    if (policy.殘值計算別 != Policy::oneYearsShare) return 0;
    return divide(amount, years + 1, 0, Rounding::HalfAwayFromZero);
}

Depreciation 折舊計算35(const MovableCost& cost, const Policy& policy, Date 計算月份) {
    const Month month(計算月份), entered(cost.入帳月份);
    const bool enteredLastMonth = month - entered == 1;

    Depreciation figures;
    figures.總月 = cost.使用年限 * monthsPerYear - (cost.isValueChange ? entered - Month(cost.購置日期) : 0);
    figures.殘值 = residualByRegime(cost.原值, cost.使用年限, policy) * cost.數量;
    const Decimal depreciable = cost.原值 * cost.數量 - figures.殘值;

    if (figures.總月 != 0) {
        const Month started(cost.資料日期);
        const Stage stage = stageOf(month, started + 1, cost.末月月份);
        figures.每月折舊 =
            monthlyAmount(depreciable, figures.總月, cost.原值.abs() * cost.數量 - figures.殘值.abs());
        followLine(figures, depreciable, stage, month - (cost.isValueChange ? entered : started));
        // A late entry books all that has accrued since the purchase in its first month, also where its
        // life is over by then.
        if (stage != Stage::NotStarted && !cost.isValueChange && enteredLastMonth) {
            figures.本月折舊 = figures.累計折舊;
        }
        if (stage == Stage::Over) figures.每月折舊 = 0;
    } else if (cost.isValueChange) {
        figures.累計折舊 = depreciable;
    } else {
        figures.殘值 = cost.原值 * cost.數量;
    }

    // A value change after the end of life is written off whole in the month after it.
    if (cost.isValueChange && figures.總月 < 0) {
        figures.本月折舊 = figures.末月折舊 = enteredLastMonth ? depreciable : Decimal();
    }
    holdBack(figures, cost.入帳月份, policy, 計算月份);
    return figures;
}

Depreciation 折舊計算12(const RealCost& cost, const Policy& policy, Date 計算月份) {
    const Month month(計算月份), entered(cost.入帳月份), acquired(cost.資料日期);
    const bool enteredLastMonth = month - entered == 1;
    const bool changesItem = cost.isValueChange && !cost.isDeferred;

    Depreciation figures;
    if (cost.使用月份 != 0) figures.總月 = cost.使用月份 - (changesItem ? entered - acquired : 0);
    if (figures.總月 == 0) return figures;

    figures.殘值 = residualByRegime(cost.原值, cost.年限, policy);
    // What a change takes off a structure whose life is over, the structure loses for good.
    if (changesItem && figures.總月 < 0 && cost.原值 < 0) figures.殘值 = cost.原值;
    const Decimal depreciable = cost.原值 - figures.殘值;
    if (figures.總月 > 0) {
        figures.每月折舊 = monthlyAmount(depreciable, figures.總月, cost.原值.abs() - figures.殘值.abs());
    }
    const Month started = cost.isValueChange || cost.isDeferred ? entered : acquired;
    const Stage stage = stageOf(month, started + 1, cost.末月月份);
    followLine(figures, depreciable, stage, month - started);

    if (stage == Stage::Running && !cost.isDeferred) {
        if (cost.leftThisMonth) {
            figures.累計折舊 -= figures.每月折舊;
            figures.本月折舊 = 0;
        } else if (enteredLastMonth) {
            figures.本月折舊 = figures.累計折舊;
        }
    }
    // What was spent on a building leaves with it undepreciated in its last month, as the building does.
    const bool isDeferredRunning = stage == Stage::Running || stage == Stage::LastMonth;
    if (cost.isDeferred && cost.leftThisMonth && isDeferredRunning) {
        figures.累計折舊 -= figures.本月折舊;
        figures.本月折舊 = 0;
    }
    // So does a late entry whose life is over by then.
    const bool isLateAtEnd = stage == Stage::LastMonth || stage == Stage::Over;
    if (isLateAtEnd && !cost.isValueChange && !cost.isDeferred && !cost.leftThisMonth && enteredLastMonth) {
        figures.本月折舊 = figures.累計折舊;
    }
    // A value change after the end of life is written off whole in the month after it.
    if (stage == Stage::Over && changesItem && enteredLastMonth) figures.本月折舊 = depreciable;
    // The base date's month books all that the older lines have accrued.
    if (cost.入帳月份 < policy.基準日 && month == Month(policy.基準日)) figures.本月折舊 = figures.累計折舊;

    holdBack(figures, cost.入帳月份, policy, 計算月份);
    if (entered >= month) figures.每月折舊 = 0;
    return figures;
}

}  // namespace vurevidi::depreciation
