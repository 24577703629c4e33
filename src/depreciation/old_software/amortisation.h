#pragma once

#include <vector>

#include "depreciation/old_software/item_list.h"
#include "depreciation/worksheet/chosen_month.h"

/// The month's run over the old scheme's software items: straight line over whole months from the month
/// after the start of use, with the rounding difference in the last month, or at cost.
namespace vurevidi::old_software {

/// One item of a run, with what the run works out for it.
struct RunRow : ListedItem {
    /// Always 0.
    Decimal 殘值;
    /// The months of the life.
    int 總月 = 0;
    /// The first day of the month after the start.
    Date 折日;
    /// The amount of each month but the last, and of the last.
    Decimal 折月, 折末;
    /// Months from 折日 to the end of the period.
    int 舊月 = 0;
    /// The book value at the end of the period, and as it opened.
    Decimal 本月, 上月;
    /// 上月 - 本月.
    Decimal 本月折舊;
    /// At cost: the cost of an item that was started and disposed of in the period.
    Decimal 減a;

    bool isDisposedIn(const Period& period) const { return period.contains(減日); }
    Fields fields() const;
};

using RunRows = std::vector<RunRow>;

/// Months from `firstDay` to `last`, both counted, by 365 days a year (less a day for each fourth) and 30 a
/// month, rounded.
int elapsedMonths(Date firstDay, Date last);

/// The items that were held at some time of the period, amortised as of its end. `chosen` gives the period
/// and names the month; `custodial` that these are the custodial plans.
RunRows amortisedRun(const std::vector<ListedItem>& list, const worksheet::ChosenMonth& chosen,
                     bool custodial);

/// The same items at cost.
RunRows runAtCost(const std::vector<ListedItem>& list, const Period& period);

}  // namespace vurevidi::old_software
