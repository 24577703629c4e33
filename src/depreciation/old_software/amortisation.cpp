/*
 * Works out the book values of the old scheme's software items for a period. Both runs start from
 * heldIn(), which copies the items held in the period into rows. amortisedRun() lets amortise()
 * fill in the straight line, adjusts the opening and closing values for special periods, and only
 * then derives the accumulated amount and the charge from them; runAtCost() uses the cost instead.
 */
#include "depreciation/old_software/amortisation.h"

#include "depreciation/engine/kernels.h"

namespace vurevidi::old_software {
namespace {

RunRows heldIn(const std::vector<ListedItem>& list, const Period& period) {
    RunRows rows;
    for (const ListedItem& item : list) {
        // An item disposed of on the first day of the period still belongs to it; an empty 減日
        // means it is still held.
        if ((item.減日.isEmpty() || item.減日 >= period.start) && item.啟用 <= period.end) {
            rows.push_back(RunRow{item});
        }
    }
    return rows;
}

/// The straight line of one item, as of the end of the period.
void amortise(RunRow& row, const Period& period) {
    row.總月 = row.攤 * monthsPerYear;
    if (!row.啟用.isEmpty()) row.折日 = Month(row.啟用).lastDay().plusDays(1);
    row.殘值 = 0;
    const Decimal amortisable = row.總價 - row.殘值;
    if (row.總月 > 0) {
        row.折月 = depreciation::monthlyAmount(amortisable, row.總月, amortisable);
        // The last month absorbs the rounding. For a cost of 1,000 over 24 months at 42 a month,
        // it is 1,000 - 42 * 23 = 34.
        row.折末 = amortisable - row.折月 * (row.總月 - 1);
        row.舊月 = elapsedMonths(row.折日, period.end);
        // Continuing that example, after 10 months 34 + 42 * 13 = 580 is left, and the month
        // opened at 622. In the final month the formula would give 34 - 42 = -8, so 本月 stays at
        // zero.
        if (row.總月 != row.舊月) row.本月 = row.殘值 + row.折末 + row.折月 * (row.總月 - row.舊月 - 1);
        row.上月 = row.殘值 + row.折末 + row.折月 * (row.總月 - row.舊月);
    }
    // An item started in the period is new in it, whatever day of the month it was started on.
    if (period.contains(row.啟用)) row.上月 = 0;
    if (row.舊月 > row.總月) {
        row.本月 = row.上月 = 0;
        row.舊月 = 0;
    }
    // 上月 is left alone, so the whole opening value shows up as the period's 本月折舊.
    if (row.isDisposedIn(period)) row.本月 = row.總價 = row.累折 = 0;
}

}  // namespace

Fields RunRow::fields() const {
    Fields fields = ListedItem::fields();
    for (Field field :
         {FIELD(殘值, 12), FIELD(總月, 4), FIELD(折日), FIELD(折月, 12), FIELD(折末, 12), FIELD(舊月, 5),
          FIELD(本月, 12), FIELD(上月, 12), FIELD(本月折舊, 12), FIELD(減a, 12)}) {
        fields.push_back(field);
    }
    return fields;
}

int elapsedMonths(Date firstDay, Date last) {
    constexpr int daysPerYear = 365, daysPerMonth = 30;
    const int days = last.daysSince(firstDay) + 1;
    const int years = days / daysPerYear;
    // One day is taken off for each four full years. From 1 February 2020 to 31 January 2024 there
    // are 1,461 days: 4 years, a rest of 1,461 - 1,460 - 1 = 0, hence 48 months.
    const int rest = days - daysPerYear * years - years / 4;
    return monthsPerYear * years + int(divide(rest, daysPerMonth, 0, Rounding::HalfAwayFromZero).toInt());
}

RunRows amortisedRun(const std::vector<ListedItem>& list, const worksheet::ChosenMonth& chosen,
                     bool custodial) {
    const Period& period = chosen.period;
    RunRows rows = heldIn(list, period);
    // A period that ends before the last day of its month books no amortisation.
    const bool partMonth = period.end < period.start.plusMonths(1).plusDays(-1);
    // The custodial plans of December 105 opened at cost.
    const bool openedAtCost = custodial && chosen.year == "105" && chosen.month == 12;
    for (RunRow& row : rows) {
        amortise(row, period);
        // Closing at the opening value makes the charge 0. Items new in the period have an opening
        // value of 0 and are skipped, as are disposed ones, whose closing value must stay 0.
        if (partMonth && row.上月 > 0 && !row.isDisposedIn(period)) row.本月 = row.上月;
        if (openedAtCost) row.上月 = row.總價;
        row.累折 = row.總價 - row.本月;
        row.本月折舊 = row.上月 - row.本月;
    }
    return rows;
}

RunRows runAtCost(const std::vector<ListedItem>& list, const Period& period) {
    RunRows rows = heldIn(list, period);
    for (RunRow& row : rows) {
        row.本月 = row.上月 = row.總價;
        if (row.啟用 >= period.start) row.上月 = 0;
        if (row.isDisposedIn(period)) row.本月 = 0;
        // Relies on the two lines above: only they can have brought both values of an item with a
        // cost to 0.
        if (row.本月 + row.上月 == 0) row.減a = row.總價;
    }
    return rows;
}

}  // namespace vurevidi::old_software
