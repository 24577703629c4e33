#pragma once

#include <functional>
#include <vector>

#include "depreciation/worksheet/worksheet.h"
#include "records/balances.h"

/// A government unit's run computes its period month by month, each month a worksheet of its own, and
/// keeps the figures of each third of the period apart: the sub-periods.
namespace vurevidi::government {

enum class PeriodKind { month, quarter, halfYear };

/// The monthly windows of each sub-period. A month run has one, its period as it stands, which the clerk may
/// have typed shorter; a quarter has one calendar month in each sub-period, and a half year two.
std::vector<std::vector<Period>> passesOf(PeriodKind kind, Period period);

/// Computes the worksheet of every window over one reading of the register, and hands each to `use` with
/// the number of its sub-period, from 0, and the window itself, in order, on the calling thread. Each
/// window's rows are worked out while `use` has the window before's, in the memory of the one before that,
/// unless `use` takes them.
void forEachPass(const worksheet::IndexedRegister& assets, const std::vector<std::vector<Period>>& passes,
                 const worksheet::Rules& rules,
                 const std::function<void(std::size_t subPeriod, Period window, worksheet::Rows&)>& use);

/// The figures of consecutive windows as those of one: what the first opened with and the last closed with,
/// and all that came, left and wore off in between. Nothing for no windows.
BalanceFigures foldedFigures(const std::vector<BalanceFigures>& windows);

/// The base date's rule: where the period starts on the base date, its first window opens at cost.
bool opensAtCost(Period window, Period period, Date baseDate);
/// Sets every row's opening value to its cost.
void openAtCost(worksheet::Rows& rows);

/// Sums the worksheets of a period's windows, one after the other, into the category balance table.
class BalanceAccumulation {
public:
    /// `balances` are the table's rows, whose figures are replaced.
    BalanceAccumulation(const Balances& balances, PeriodKind kind, std::size_t subPeriods);

    /// The worksheet of the next window of the sub-period, the base date's rule applied.
    void add(std::size_t subPeriod, Period window, const worksheet::Rows& rows);

    /// A month sets the main figures; a quarter and a half year set each sub-period's, and the main ones as
    /// their fold. A sub-period without windows is all 0.
    Balances balances() const;

private:
    Balances blank_;
    PeriodKind kind_;
    /// Per category, per sub-period, the figures of each of its windows.
    std::vector<std::vector<std::vector<BalanceFigures>>> figures_;
};

/// Fills the category balance table from the worksheets of the period's windows, each computed here.
void accumulateBalances(Balances& balances, const worksheet::IndexedRegister& assets, PeriodKind kind,
                        Period period, const worksheet::Rules& rules);

}  // namespace vurevidi::government
