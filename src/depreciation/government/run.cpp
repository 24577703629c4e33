#include "depreciation/government/run.h"

#include <array>
#include <map>
#include <optional>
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

/// Each sub-period's workbook holds its last month, and the export the period's. The workbook of a
/// sub-period but the last, which nothing later in the run reads, is made beside the window that follows.
class Exports {
public:
    Exports(DataRoot& root, const worksheet::ChosenMonth& chosen,
            const std::vector<std::vector<Period>>& passes)
        : root_(root), chosen_(chosen), passes_(passes) {}

    /// Saves the workbook made beside the window before, too.
    void save(std::size_t subPeriod, Period window, const Rows& rows) {
        finish();
        if (window.start != passes_[subPeriod].back().start) return;
        std::vector<worksheet::ExportRow> exported = worksheet::exportRowsOf(rows);
        showLedgerFunding(exported);
        const std::string workbook = workbookOf(chosen_, subPeriod);
        if (subPeriod + 1 == passes_.size()) return saveMonthlyExport(root_, exported, workbook);
        exported_ = std::move(exported);
        workbook_ = workbook;
        making_.emplace([this, room = root_.spareBuffer()]() mutable {
            bytes_ = worksheet::monthlyWorkbookBytes(exported_, std::move(room));
        });
    }

    /// Saves the workbook being made, once it is.
    void finish() {
        if (!making_) return;
        making_->wait();
        making_.reset();
        exported_ = std::vector<worksheet::ExportRow>();
        root_.replaceFile(workbook_, std::move(bytes_));
    }

private:
    DataRoot& root_;
    const worksheet::ChosenMonth& chosen_;
    const std::vector<std::vector<Period>>& passes_;
    std::vector<worksheet::ExportRow> exported_;
    std::string workbook_, bytes_;
    // Last, so that it is waited for before what it works on goes.
    std::optional<WorkBeside> making_;
};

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

/// The entries at each month's end of the period, worked out one month at a time beside the rest of the run,
/// which needs none of them until its end. The snapshot of each month but the last is saved as soon as its
/// entries are known, in the pauses of the calling thread; the last month's are the period's closing ones.
class MonthEnds {
public:
    MonthEnds(DataRoot& root, const IndexedRegister& assets, PeriodKind kind, Period period,
              std::function<void()> monthDone)
        : root_(root),
          assets_(assets),
          period_(period),
          months_(monthsOf(kind)),
          monthDone_(std::move(monthDone)) {
        if (month_ < months_) workOut();
    }

    /// Saves the snapshot of the month being worked out, once it is known, if it is not the last month, and
    /// begins the next month but the last.
    void saveNext() {
        if (month_ == months_) return;
        making_->wait();
        making_.reset();
        saveSnapshot(root_, depreciation::monthEndSnapshot(month_), entries_);
        // Each waits for the commit on the disk, so that a long period holds no more than one of them.
        root_.setAside(depreciation::monthEndSnapshot(month_));
        entries_ = depreciation::AssetEntries();
        monthDone_();
        if (++month_ < months_) workOut();
    }

    /// Saves the months before the last, and begins the last: only then, as the run holds the most memory
    /// before.
    void beginClosing() {
        while (month_ < months_) saveNext();
        if (!making_) workOut();
    }

    /// The entries at the period's end.
    depreciation::AssetEntries closing() {
        beginClosing();
        making_->wait();
        making_.reset();
        monthDone_();
        return std::move(entries_);
    }

private:
    void workOut() {
        // A month's end is the one typed, which may come before the month's last day.
        const Date end = months_ == 1 ? period_.end : period_.monthEnd(month_);
        making_.emplace([this, end] { entries_ = 折舊計算_批次(assets_, end); });
    }

    DataRoot& root_;
    const IndexedRegister& assets_;
    const Period period_;
    const int months_;
    const std::function<void()> monthDone_;
    int month_ = 1;
    depreciation::AssetEntries entries_;
    // Last, so that it is waited for before what it works on goes.
    std::optional<WorkBeside> making_;
};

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
    Exports exports(root, chosen, passes);
    Run run{.kind = kind, .period = period};
    run.offersOpeningStatement = kind == PeriodKind::month && period.start == assets.policy().基準日;

    // A worksheet for each window, the snapshots of each month, then the rest together.
    std::size_t done = 0, steps = std::size_t(monthsOf(kind)) + 1;
    for (const std::vector<Period>& windows : passes) steps += windows.size();
    const auto stepDone = [&] {
        if (stepsDone) stepsDone(++done, steps);
    };

    Transaction transaction(root);
    MonthEnds monthEnds(root, assets, kind, period, stepDone);
    forEachPass(assets, passes, monthlyRules(), [&](std::size_t subPeriod, Period window, Rows& rows) {
        exports.save(subPeriod, window, rows);
        run.bookValues.clear();
        for (const Row& row : rows) run.bookValues.push_back(row.上月);
        if (opensAtCost(window, period, assets.policy().基準日)) openAtCost(rows);
        accumulation.add(subPeriod, window, rows);
        movements.take(rows, run.bookValues);
        // Only the last window's rows are kept: the others leave their memory to the next.
        if (subPeriod + 1 == passes.size() && window.start == passes.back().back().start)
            run.lastWindow = std::move(rows);
        monthEnds.saveNext();
        stepDone();
    });

    exports.finish();
    monthEnds.beginClosing();
    Balances balances = accumulation.balances();
    countReductions(balances, movements.allDecreases, assets, period);
    saveBalances(root, balances);
    {
        // Wide and many, so copied into their places on several threads, and let go once saved.
        SavedRows lastWindow(run.lastWindow.size());
        inStretches(lastWindow.size(), 2048, [&](std::size_t first, std::size_t end) {
            for (std::size_t at = first; at < end; ++at) {
                static_cast<Row&>(lastWindow[at]) = run.lastWindow[at];
                lastWindow[at].帳面 = run.bookValues[at];
            }
        });
        root.saveWorkTable(worksheet::worksheetTable, RowSet::over(lastWindow));
    }
    movements.save(root);
    const depreciation::AssetEntries closing = monthEnds.closing();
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
