#pragma once

#include "depreciation/engine/policy.h"
#include "depreciation/worksheet/row.h"

/// The arithmetic of all worksheets and vouchers. It differs from the engine's on purpose: here a row's book
/// value is counted back from its residual.
namespace vurevidi::worksheet {

/// Days do not count, and the empty date is month 0 of year 0.
int monthsBetween(Date from, Date to);
/// Empty for the empty date.
Date firstOfNextMonth(Date date);

/// In whole 元.
Decimal roundedQuotient(Decimal dividend, Decimal divisor);

/// What is left of an amount after a life of that many years, in whole 元: under a government regime its
/// fraction of the amount, and otherwise one more year's share, or nothing.
Decimal residualOf(Decimal amount, int years, const depreciation::Policy& policy);

/// Sets `殘值`, from the price of one unit for movables (a government's from the group's cost per unit) and
/// from the cost for real property. What has no life keeps its whole cost.
void setUnitResidual(Row& row, const depreciation::Policy& policy);
void setLineResidual(Row& row, const depreciation::Policy& policy);

/// The months of the life that began after `增日` and are left from `折日` on; never negative.
int monthsLeftOf(const Row& row);
/// The same for a life that began after another day.
int monthsLeftOf(const Row& row, Date acquired);
/// Whether the row's `總月` months were over before the day.
bool endsBefore(const Row& row, Date day);
/// A deferred asset is written off over two to five years.
inline constexpr int fewestDeferredMonths = 24, mostDeferredMonths = 60;

/// A cost spread over months.
struct Instalments {
    /// The whole amount of each month but the last, and the rest, which the last takes.
    Decimal monthly, last;
};

/// Where rounding would leave the last month with an amount of the other sign than the cost, the monthly
/// amount is cut toward zero instead: always for a cost, and for a decrease where `cutsDecreases`.
struct Cutting {
    bool cutsDecreases = false;
};

/// The monthly amount is rounded, or cut where rounding would use a cost up before its last month.
/// `months` is above 0.
Instalments instalmentsOf(Decimal cost, Decimal residual, int months, Cutting cutting = {});

/// The book value by the row's instalments after that many months, up to the last but one.
Decimal bookValueAfter(const Row& row, int months);

/// The straight-line step. From `總價`, `殘值`, `總月` and `折日` it sets the instalments, the months used up
/// to that of `periodEnd`, and both book values. From its last month on, a row closes at its residual.
void depreciate(Row& row, Date periodEnd, Cutting cutting = {});
/// Its second half, for a caller that has changed `舊月`.
void setBookValues(Row& row);
/// The same, but a row stands at its cost for as long as no month is depreciated.
void setBoundedBookValues(Row& row);

}  // namespace vurevidi::worksheet
