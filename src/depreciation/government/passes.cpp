/*
 * Cuts a period into monthly windows, makes a worksheet for each and folds the results into the
 * category balance table. One loop works a month ahead on a second thread, with two row buffers
 * taking turns. Each window's figures are kept apart by category and sub-period until the table is
 * asked for. Folding finds the first and last window by position, so windows must be added in
 * calendar order.
 */
#include "depreciation/government/passes.h"

#include <array>

#include "common/value/threads.h"
#include "depreciation/government/balance_lines.h"

namespace vurevidi::government {

std::vector<std::vector<Period>> passesOf(PeriodKind kind, Period period) {
    if (kind == PeriodKind::month) return {{period}};
    const int monthsEach = kind == PeriodKind::quarter ? 1 : 2;
    const Month first(period.start);
    std::vector<std::vector<Period>> passes(3);
    // For a half year the months 0 to 5 go to the thirds 0, 0, 1, 1, 2, 2; for a quarter each
    // month is its own third. The windows are whole calendar months even where the period starts
    // or ends within one.
    for (int month = 0; month < 3 * monthsEach; ++month) {
        const Month window = first + month;
        passes[month / monthsEach].push_back({window.firstDay(), window.lastDay()});
    }
    return passes;
}

void forEachPass(const worksheet::IndexedRegister& assets, const std::vector<std::vector<Period>>& passes,
                 const worksheet::Rules& rules,
                 const std::function<void(std::size_t subPeriod, Period window, worksheet::Rows&)>& use) {
    struct Window {
        std::size_t subPeriod;
        Period period;
    };
    std::vector<Window> windows;
    for (std::size_t subPeriod = 0; subPeriod < passes.size(); ++subPeriod) {
        for (const Period window : passes[subPeriod]) windows.push_back({subPeriod, window});
    }
    if (windows.empty()) return;
    // While one window's rows are used on the calling thread, the next window's are worked out beside it, in
    // the memory of the window before.
    std::array<worksheet::Rows, 2> rows;
    // Shared by all the fills, which take turns: one before the loop, then one in each round but
    // the last.
    worksheet::RunMemory memory;
    fillWorksheet(rows[0], assets, windows[0].period, rules, memory);
    for (std::size_t at = 0; at < windows.size(); ++at) {
        const bool isLast = at + 1 == windows.size();
        // The two parts work on different buffers: with three windows, `rows[0]` holds the first
        // and the third, `rows[1]` the second. The last round has one part, as no window follows
        // it.
        onThreads(isLast ? 1 : 2,
                  [&](std::size_t part) {
                      if (part == 0) return use(windows[at].subPeriod, windows[at].period, rows[at % 2]);
                      fillWorksheet(rows[(at + 1) % 2], assets, windows[at + 1].period, rules, memory);
                  },
                  {.mostOtherThreads = 1, .firstOnCallingThread = true});
    }
}

BalanceFigures foldedFigures(const std::vector<BalanceFigures>& windows) {
    if (windows.empty()) return {};
    BalanceFigures folded = windows.front();
    for (std::size_t next = 1; next < windows.size(); ++next) {
        const BalanceFigures& window = windows[next];
        folded.增數 += window.增數;
        folded.減數 += window.減數;
        folded.增值 += window.增值;
        folded.減值 += window.減值;
        folded.增面 += window.增面;
        folded.減面 += window.減面;
        folded.折值 += window.折值;
    }
    // A closing balance is a state and not a movement, so it is taken and not summed: closings of
    // 500, 450 and 480 fold to 480.
    const BalanceFigures& last = windows.back();
    folded.結數 = last.結數;
    folded.結值 = last.結值;
    folded.結面 = last.結面;
    return folded;
}

bool opensAtCost(Period window, Period period, Date baseDate) {
    // With a base date of 1 January, a quarter from that day opens only its January window at
    // cost; February starts later and keeps its own opening values.
    return window.start == period.start && period.start == baseDate;
}

void openAtCost(worksheet::Rows& rows) {
    for (worksheet::Row& row : rows) row.上月 = row.總價;
}

BalanceAccumulation::BalanceAccumulation(const Balances& balances, PeriodKind kind, std::size_t subPeriods)
    : blank_(balances),
      kind_(kind),
      figures_(balances.size(), std::vector<std::vector<BalanceFigures>>(subPeriods)) {
    for (CategoryBalance& row : blank_) {
        // The assignment reaches only the base part, so the row keeps its other members.
        static_cast<BalanceFigures&>(row) = {};
        row.subPeriods = {};
    }
}

void BalanceAccumulation::add(std::size_t subPeriod, Period window, const worksheet::Rows& rows) {
    // Each window starts from the cleared rows, so that nothing of the window before is counted
    // twice.
    Balances filled = blank_;
    // Land opens with what was entered before the window, whatever its kind.
    fillCategories(filled, balanceLines(), rows,
                   [&](const worksheet::Row& row) { return row.新日 < window.start; });
    closeCategories(filled, balanceLines());
    for (std::size_t category = 0; category < filled.size(); ++category)
        figures_[category][subPeriod].push_back(filled[category]);
}

Balances BalanceAccumulation::balances() const {
    Balances balances = blank_;
    for (std::size_t category = 0; category < balances.size(); ++category) {
        CategoryBalance& row = balances[category];
        const auto& subPeriods = figures_[category];
        if (kind_ == PeriodKind::month) {
            // A month has a single sub-period, and the row's own `subPeriods` stay cleared.
            static_cast<BalanceFigures&>(row) = foldedFigures(subPeriods.front());
            continue;
        }
        std::vector<BalanceFigures> thirds;
        for (std::size_t subPeriod = 0; subPeriod < subPeriods.size(); ++subPeriod) {
            row.subPeriods[subPeriod] = foldedFigures(subPeriods[subPeriod]);
            thirds.push_back(row.subPeriods[subPeriod]);
        }
        static_cast<BalanceFigures&>(row) = foldedFigures(thirds);
    }
    return balances;
}

void accumulateBalances(Balances& balances, const worksheet::IndexedRegister& assets, PeriodKind kind,
                        Period period, const worksheet::Rules& rules) {
    const std::vector<std::vector<Period>> passes = passesOf(kind, period);
    BalanceAccumulation accumulation(balances, kind, passes.size());
    forEachPass(assets, passes, rules, [&](std::size_t subPeriod, Period window, worksheet::Rows& rows) {
        // Must come before `add`, which reads the rows as they then stand.
        if (opensAtCost(window, period, assets.policy().基準日)) openAtCost(rows);
        accumulation.add(subPeriod, window, rows);
    });
    balances = accumulation.balances();
}

}  // namespace vurevidi::government
