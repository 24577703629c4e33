#include "depreciation/government/run.h"

#include <array>
#include <map>
#include <string>

#include "common/value/threads.h"
#include "depreciation/engine/builders.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/runs.h"
#include "depreciation/worksheet/export.h"
#include "depreciation/worksheet/period_end.h"

namespace vurevidi::government {
namespace {

using depreciation::IndexedRegister;
using worksheet::Row;
using worksheet::Rows;

/// A worksheet row as the run saves it: with `帳面`, its opening value before the base date's rule.
struct SavedRow : Row {
    Decimal 帳面;

    Fields fields() const {
        Fields all = Row::fields();
        all.push_back(FIELD(帳面, amountWidth));
        return all;
    }
};
using SavedRows = std::vector<SavedRow>;

SavedRow saved(const Row& row, Decimal bookValue) {
    return {row, bookValue};
}

/// "old/11006-2.xls" for the second sub-period of a quarter that ends with June 110.
std::string workbookOf(const worksheet::ChosenMonth& chosen, std::size_t subPeriod) {
    return "old/" + chosen.stamp().utf8() + "-" + std::to_string(subPeriod + 1) + ".xls";
}

/// The decreases of the period count each batch's reduced units once, on the first of its rows; the row of
/// the machinery counts every unit of it that left.
void countReductions(Balances& balances, SavedRows& decreases, const IndexedRegister& assets, Period period) {
    std::map<depreciation::RowKey, std::int64_t> reduced;
    std::int64_t machinery = 0;
    for (const Reduction& reduction : assets.rows().reductions) {
        if (!period.contains(reduction.減日)) continue;
        reduced[IndexedRegister::keyOf(reduction)] += reduction.數量;
        if (reduction.編號.trimmed().beginsWith("3")) machinery += reduction.數量;
    }
    if (CategoryBalance* row = findBalance(balances, "3")) row->減數 = machinery;
    for (SavedRow& row : decreases) {
        const auto found = reduced.find(IndexedRegister::keyOf(row));
        row.數量 = found == reduced.end() ? 0 : -found->second;
        if (found != reduced.end()) reduced.erase(found);
    }
}

/// Each sub-period's workbook holds its last month, and the export the period's.
void saveExports(DataRoot& root, const worksheet::ChosenMonth& chosen,
                 const std::vector<std::vector<Period>>& passes, std::size_t subPeriod, Period window,
                 const Rows& rows) {
    if (window.start != passes[subPeriod].back().start) return;
    std::vector<worksheet::ExportRow> exported = worksheet::exportRowsOf(rows);
    showLedgerFunding(exported);
    const std::string workbook = workbookOf(chosen, subPeriod);
    if (subPeriod + 1 == passes.size()) {
        saveMonthlyExport(root, exported, workbook);
    } else {
        saveMonthlyWorkbook(root, exported, workbook);
    }
}

/// The additions and the decreases of a window, and of all windows so far.
struct Movements {
    SavedRows additions, decreases, allAdditions, allDecreases;

    void take(const Rows& rows, const std::vector<Decimal>& bookValues) {
        additions.clear();
        decreases.clear();
        for (std::size_t at = 0; at < rows.size(); ++at) {
            if (rows[at].isIncrease()) additions.push_back(saved(rows[at], bookValues[at]));
            if (rows[at].isDecrease()) decreases.push_back(saved(rows[at], bookValues[at]));
        }
        allAdditions.insert(allAdditions.end(), additions.begin(), additions.end());
        allDecreases.insert(allDecreases.end(), decreases.begin(), decreases.end());
    }

    void save(DataRoot& root) const {
        root.saveWorkTable("sql/xy", RowSet::over(additions));
        root.saveWorkTable("sql/xz", RowSet::over(decreases));
        root.saveWorkTable("sql/xxy", RowSet::over(allAdditions));
        root.saveWorkTable("sql/xxz", RowSet::over(allDecreases));
    }
};

/// The snapshots of the period's end and, for a quarter or a half year, of each month's end.
int monthsOf(PeriodKind kind) {
    return kind == PeriodKind::month ? 1 : kind == PeriodKind::quarter ? 3 : 6;
}

/// The end of the period's first month, or of the period when it is a month.
Date firstMonthEnd(PeriodKind kind, Period period) {
    return kind == PeriodKind::month ? period.end : period.monthEnd(1);
}

/// The snapshots of each month's end of a quarter or half year but the last, which is the period's; returns
/// that. `first` are the entries at `firstMonthEnd`. `monthDone` hears of each month.
depreciation::AssetEntries saveMonthEnds(DataRoot& root, const IndexedRegister& assets, PeriodKind kind,
                                         Period period, depreciation::AssetEntries first,
                                         const std::function<void()>& monthDone) {
    // Each month's entries are worked out while the month before is saved on the calling thread, in the
    // memory of the month before that.
    const int months = monthsOf(kind);
    std::array<depreciation::AssetEntries, 2> entries;
    entries[0] = std::move(first);
    for (int month = 1; month <= months; ++month) {
        const depreciation::AssetEntries& current = entries[(month - 1) % 2];
        onThreads(month < months ? 2 : 1,
                  [&](std::size_t part) {
                      if (part == 1) {
                          entries[month % 2] = 折舊計算_批次(assets, period.monthEnd(month + 1));
                          return;
                      }
                      if (month < months) {
                          saveSnapshot(root, depreciation::monthEndSnapshot(month), current);
                          // Each waits for the commit on the disk, so that a long period holds no more than
                          // one of them.
                          root.setAside(depreciation::monthEndSnapshot(month));
                      }
                      monthDone();
                  },
                  {.mostOtherThreads = 1, .firstOnCallingThread = true});
    }
    return std::move(entries[(months - 1) % 2]);
}

}  // namespace

Run runDepreciation(DataRoot& root, PeriodKind kind, const worksheet::ChosenMonth& chosen,
                    const StepsDone& stepsDone) {
    // The year goes into the names of the workbooks.
    if (!chosen.isComplete()) throw Error("應先設定「提列折舊年月」!!");
    const Period period = chosen.period;
    const IndexedRegister assets(root, WorkArea::General);
    const std::vector<std::vector<Period>> passes = passesOf(kind, period);
    BalanceAccumulation accumulation(clearedBalances(root), kind, passes.size());
    Movements movements;
    Run run{.kind = kind, .period = period};
    run.offersOpeningStatement = kind == PeriodKind::month && period.start == assets.policy().基準日;

    // A worksheet for each window, the snapshots of each month, then the rest together.
    std::size_t done = 0, steps = std::size_t(monthsOf(kind)) + 1;
    for (const std::vector<Period>& windows : passes) steps += windows.size();
    const auto stepDone = [&] {
        if (stepsDone) stepsDone(++done, steps);
    };

    Transaction transaction(root);
    forEachPass(assets, passes, monthlyRules(), [&](std::size_t subPeriod, Period window, Rows& rows) {
        saveExports(root, chosen, passes, subPeriod, window, rows);
        run.bookValues.clear();
        for (const Row& row : rows) run.bookValues.push_back(row.上月);
        if (opensAtCost(window, period, assets.policy().基準日)) openAtCost(rows);
        accumulation.add(subPeriod, window, rows);
        movements.take(rows, run.bookValues);
        // Only the last window's rows are kept: the others leave their memory to the next.
        if (subPeriod + 1 == passes.size() && window.start == passes.back().back().start)
            run.lastWindow = std::move(rows);
        stepDone();
    });

    Balances balances = accumulation.balances();
    countReductions(balances, movements.allDecreases, assets, period);
    SavedRows lastWindow;
    // The entries at the end of the first month, which are a month's closing ones, are worked out while the
    // calling thread saves the work tables.
    depreciation::AssetEntries firstEntries;
    onThreads(2,
              [&](std::size_t part) {
                  if (part == 1) {
                      firstEntries = 折舊計算_批次(assets, firstMonthEnd(kind, period));
                      return;
                  }
                  saveBalances(root, balances);
                  // Wide and many, so copied into their places on several threads.
                  lastWindow.resize(run.lastWindow.size());
                  inStretches(lastWindow.size(), 2048, [&](std::size_t first, std::size_t end) {
                      for (std::size_t at = first; at < end; ++at) {
                          static_cast<Row&>(lastWindow[at]) = run.lastWindow[at];
                          lastWindow[at].帳面 = run.bookValues[at];
                      }
                  });
                  root.saveWorkTable(worksheet::worksheetTable, RowSet::over(lastWindow));
                  movements.save(root);
              },
              {.mostOtherThreads = 1, .firstOnCallingThread = true});
    const depreciation::AssetEntries closing =
        saveMonthEnds(root, assets, kind, period, std::move(firstEntries), stepDone);
    worksheet::savePeriodEnd(root, assets, period, closing);
    // The last month's end is the period's, and its snapshot is the same table under the month's name.
    if (kind != PeriodKind::month)
        root.replaceTableAsCopy(depreciation::monthEndSnapshot(monthsOf(kind)),
                                depreciation::closingSnapshot);
    transaction.commit();
    stepDone();
    return run;
}

}  // namespace vurevidi::government
