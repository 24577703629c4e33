/*
 * Works out residuals, months and instalments for worksheet rows, and book values from them. The
 * residual and `總月` must be set before `depreciate`, which derives the instalments and the months
 * used and then leaves the book values to `setBookValues`.
 */
#include "depreciation/worksheet/straight_line.h"

#include <algorithm>

#include "depreciation/engine/kernels.h"

namespace vurevidi::worksheet {

using depreciation::Policy;

// From November 2023 to February 2024 it is 1 * 12 + 2 - 11 = 3. The result is negative when `to`
// lies in an earlier month.
int monthsBetween(Date from, Date to) {
    return (to.year() - from.year()) * monthsPerYear + to.month() - from.month();
}

Date firstOfNextMonth(Date date) {
    return date.isEmpty() ? Date() : (Month(date) + 1).firstDay();
}

Decimal roundedQuotient(Decimal dividend, Decimal divisor) {
    return divide(dividend, divisor, 0, Rounding::HalfAwayFromZero);
}

Decimal residualOf(Decimal amount, int years, const Policy& policy) {
    return years > 0 ? depreciation::residualByRegime(amount, years, policy) : 0;
}

void setUnitResidual(Row& row, const Policy& policy) {
    if (row.年限 == 0) {
        row.殘值 = row.總價;
    } else if (policy.isGovernment()) {
        // Rounded for one unit and then multiplied, so that equal units have equal residuals: a
        // product of 100 over 3 units gives 33 each and 99 in all.
        row.殘值 =
            row.數量 == 0 ? Decimal() : roundedQuotient(row.總價 * policy.殘值百分比, row.數量) * row.數量;
    } else {
        row.殘值 = residualOf(row.單價, row.年限, policy) * row.數量;
    }
}

void setLineResidual(Row& row, const Policy& policy) {
    row.殘值 = row.年限 == 0 ? row.總價 : residualOf(row.總價, row.年限, policy);
}

int monthsLeftOf(const Row& row) {
    return monthsLeftOf(row, row.增日);
}

int monthsLeftOf(const Row& row, Date acquired) {
    // A five-year life with `折日` in the month after the acquisition has 60 - 1 + 1 = 60 months
    // left.
    return std::max(row.年限 * monthsPerYear - monthsBetween(acquired, row.折日) + 1, 0);
}

bool endsBefore(const Row& row, Date day) {
    return row.折日.plusMonths(row.總月) < day;
}

Instalments instalmentsOf(Decimal cost, Decimal residual, int months, Cutting cutting) {
    const auto spread = [&](Rounding rounding) {
        const Decimal monthly = divide(cost - residual, months, 0, rounding);
        // The last month takes the rounding difference: 100 over 3 months gives 33, 33 and 34.
        return Instalments{monthly, cost - residual - monthly * (months - 1)};
    };
    const Instalments rounded = spread(Rounding::HalfAwayFromZero);
    // A cost of 5 over 9 months rounds to 1 a month and would leave -3 for the last. Cut toward
    // zero, the monthly amount is 0 and the last month takes 5.
    const bool overruns = cost > 0 ? rounded.last < 0 : cutting.cutsDecreases && cost < 0 && rounded.last > 0;
    return overruns ? spread(Rounding::TowardZero) : rounded;
}

Decimal bookValueAfter(const Row& row, int months) {
    return row.殘值 + row.折末 + row.折月 * (row.總月 - months - 1);
}

void depreciate(Row& row, Date periodEnd, Cutting cutting) {
    if (row.總月 > 0) {
        const Instalments instalments = instalmentsOf(row.總價, row.殘值, row.總月, cutting);
        row.折月 = instalments.monthly;
        row.折末 = instalments.last;
        // The month of `折日` itself counts as used, hence the 1.
        row.舊月 = monthsBetween(row.折日, periodEnd) + 1;
    }
    setBookValues(row);
}

void setBookValues(Row& row) {
    const auto after = [&](int months) {
        return row.總月 > 0 && months < row.總月 ? bookValueAfter(row, months) : row.殘值;
    };
    // In the first month `舊月` is 1, and the value after 0 months adds all instalments to the
    // residual, which is the cost.
    row.上月 = after(row.舊月 - 1);
    row.本月 = after(row.舊月);
}

void setBoundedBookValues(Row& row) {
    setBookValues(row);
    // With `舊月` at 0 the formula would put `上月` one instalment above the cost.
    if (row.總月 > 0 && row.舊月 <= 0) row.上月 = row.本月 = row.總價;
}

}  // namespace vurevidi::worksheet
