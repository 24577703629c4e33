#include "depreciation/government/change_list.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "depreciation/engine/category.h"
#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/real_figures.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/engine/totals.h"
#include "depreciation/government/layout_names.h"
#include "depreciation/government/statements.h"
#include "records/property_number.h"

namespace vurevidi::government {
namespace {

using depreciation::AssetEntries;
using depreciation::AssetEntry;
using depreciation::IndexedRegister;
using depreciation::PeriodMode;
using depreciation::RealItem;
using worksheet::ChangeList;
using worksheet::ListedChange;

/// A depreciable category's row, which carries the period's depreciation in `減值`.
struct ClassRow {
    const char *編號, *品名, *q;
};

constexpr ClassRow improvementsRow{"111000", "土地及土地改良物折舊", "111"};
constexpr ClassRow buildingsRow{"200000", "房屋建築及設備折舊", "2"};
constexpr ClassRow movableRows[]{{"300000", "機械及設備折舊", "3"},
                                 {"400000", "交通及運輸設備折舊", "4"},
                                 {"500000", "什項設備折舊", "5"}};
const Text securities = "8";

/// The values of `rr` on a movable row.
constexpr std::int64_t addition = 1, valueChange = 2, reduction = 3;

/// What every section of the list reads.
struct Sources {
    DataRoot& root;
    const IndexedRegister& assets;
    Period period;
    PeriodMode mode;

    /// The snapshot of each month end of the period, the closing one last.
    std::vector<const AssetEntries*> monthEnds() const {
        std::vector<const AssetEntries*> snapshots;
        for (int month = 1; month <= depreciation::monthsOf(mode); ++month)
            snapshots.push_back(
                &depreciation::readSnapshot(root, depreciation::snapshotOfMonth(mode, month)));
        return snapshots;
    }

    Decimal bookValueInMonthEnds(const depreciation::EntryTest& counts) const {
        Decimal sum;
        for (const AssetEntries* snapshot : monthEnds())
            sum += depreciation::totalsOf(*snapshot, counts).價值;
        return sum;
    }
};

ListedChange classRow(const ClassRow& row, Decimal depreciation) {
    ListedChange change;
    change.編號 = row.編號;
    change.品名 = row.品名;
    change.q = row.q;
    change.減值 = depreciation;
    return change;
}

/// The item's columns of a row of one of its ledger lines.
ListedChange itemRow(const Sources& sources, const RealItem& item, const Text& q) {
    ListedChange change;
    change.編號 = item.編號;
    change.序1 = item.序;
    change.新日 = item.acquired;
    change.q = q;
    if (const CatalogueItem* named = sources.assets.findItem(item.編號)) {
        change.品名 = named->品名;
        change.單位 = named->單位;
        change.年限 = named->年限;
    }
    return change;
}

/// The book value that a reduction line takes away. Land and land improvements leave with what they held
/// at the start of the period; a building with what its snapshot row of the line's day shows.
Decimal reducedValue(const Sources& sources, const RealItem& item, const LedgerLine& line) {
    const auto isOfItem = [&](const AssetEntry& entry) {
        return entry.編號.trimmedEquals(item.編號) && entry.序號.beginsWith(item.序.trimmed());
    };
    if (!isBuilding(item.編號)) {
        const AssetEntries& opening = depreciation::readSnapshot(sources.root, depreciation::openingSnapshot);
        return depreciation::totalsOf(opening, isOfItem).價值;
    }
    return -sources.bookValueInMonthEnds(
        [&](const AssetEntry& entry) { return isOfItem(entry) && entry.入帳日期 == line.s1; });
}

/// Only a reduction takes the item away. Any other line that lowers the amount, or changes only the area,
/// lowers the value by its own amount and takes no item.
ListedChange lineRow(const Sources& sources, const RealItem& item, const LedgerLine& line, const Text& q) {
    ListedChange change = itemRow(sources, item, q);
    if (line.s4 > 0) {
        change.數量 = line.s3.isZero() ? 0 : 1;
        change.總價 = line.s4;
        return change;
    }
    const bool isReduction = line.s6.trimmedEquals(depreciation::entry_kind::decrease);
    change.減數 = isReduction ? 1 : 0;
    change.減值 = isReduction ? reducedValue(sources, item, line) : -line.s4;
    change.減核 = line.s5;
    return change;
}

void addLines(ChangeList& list, const Sources& sources, bool (*isOfGroup)(const Text&), const Text& q) {
    for (const RealItem& item : sources.assets.realItems()) {
        if (!isOfGroup(item.編號)) continue;
        for (const LedgerLine* line : item.lines) {
            if (sources.period.contains(line->s1)) list.push_back(lineRow(sources, item, *line, q));
        }
    }
}

/// The columns that a movable row takes from its batch and the catalogue.
template <class Range>
ListedChange movableRow(const IndexedRegister& assets, const Range& range, std::int64_t rr) {
    ListedChange change;
    change.編號 = range.編號;
    change.序1 = range.序1;
    change.序2 = range.序2;
    change.inx = range.inx;
    change.rr = rr;
    change.q = range.編號.left(1);
    if (const Batch* batch = assets.findBatch(range.編號, range.inx)) {
        change.單價 = batch->單價;
        change.年限 = batch->年限;
        change.新日 = batch->新日;
        change.廠牌 = batch->廠牌;
        change.型式 = batch->型式;
    }
    if (const CatalogueItem* named = assets.findItem(range.編號)) {
        change.品名 = named->品名;
        change.單位 = named->單位;
    }
    return change;
}

/// Rows of one set that agree in every column are listed once.
void dropRepeats(ChangeList& set) {
    const auto key = [](const ListedChange& change) {
        return std::tie(change.編號, change.序1, change.序2, change.inx, change.數量, change.單價,
                        change.總價, change.減數, change.減值, change.減損, change.減核);
    };
    std::ranges::stable_sort(set, {}, key);
    const auto repeated = std::ranges::unique(set, {}, key);
    set.erase(repeated.begin(), repeated.end());
}

/// The category's additions, value changes and reductions of the period, by number and first serial. A
/// reduction is valued at cost here; `valueReductions` gives it the book value that left.
ChangeList movablesOf(const Sources& sources, const Text& category) {
    const IndexedRegister& assets = sources.assets;
    const auto isListed = [&](const auto& range, Date date) {
        return range.編號.beginsWith(category) && sources.period.contains(date);
    };

    ChangeList additions, changes, reductions;
    for (const Holding& holding : assets.rows().holdings) {
        if (!holding.編號.beginsWith(category)) continue;
        const Batch* batch = assets.findBatch(holding.編號, holding.inx);
        if (!batch || !sources.period.contains(batch->新日)) continue;
        ListedChange row = movableRow(assets, holding, addition);
        row.數量 = holding.數量;
        row.總價 = (row.單價 * row.數量).rounded();
        additions.push_back(std::move(row));
    }
    for (const ValueChange& change : assets.rows().valueChanges) {
        if (!isListed(change, change.增日)) continue;
        ListedChange row = movableRow(assets, change, valueChange);
        row.單價 = change.增單;
        row.總價 = (change.增單 * change.數量).rounded();
        if (row.總價 < 0 && category != securities) row.減損 = change.增因;
        changes.push_back(std::move(row));
    }
    for (const Reduction& gone : assets.rows().reductions) {
        if (!isListed(gone, gone.減日)) continue;
        ListedChange row = movableRow(assets, gone, reduction);
        row.減數 = gone.數量;
        row.減值 = (row.單價 * gone.數量).rounded();
        row.減損 = gone.減損;
        row.減核 = gone.減核;
        reductions.push_back(std::move(row));
    }

    for (ChangeList* set : {&additions, &changes, &reductions}) dropRepeats(*set);
    ChangeList rows = std::move(additions);
    rows.insert(rows.end(), changes.begin(), changes.end());
    rows.insert(rows.end(), reductions.begin(), reductions.end());
    std::ranges::stable_sort(rows, {}, [](const ListedChange& row) { return std::tie(row.編號, row.序1); });
    return rows;
}

/// A reduced holding leaves with the book value of its decrease rows in the period's snapshots.
void valueReductions(ChangeList& list, const Sources& sources) {
    // By number, batch and first serial.
    std::map<std::tuple<Text, BatchKey, Text>, Decimal> left;
    for (const AssetEntries* snapshot : sources.monthEnds()) {
        for (const AssetEntry& entry : *snapshot) {
            if (entry.isDecrease() && !isRealProperty(entry.編號))
                left[{entry.編號, entry.inx, entry.序號.left(serialDigits)}] += entry.bookValue();
        }
    }
    for (ListedChange& row : list) {
        if (row.rr != reduction) continue;
        const auto found = left.find({row.編號, row.inx, row.序1});
        row.減值 = found == left.end() ? Decimal() : -found->second;
    }
}

/// Opening book value less closing book value, plus what came and less what left.
Decimal movableDepreciation(const Sources& sources, const Text& category) {
    const auto isOfCategory = [&](const AssetEntry& entry) { return entry.編號.beginsWith(category); };
    const AssetEntries& opening = depreciation::readSnapshot(sources.root, depreciation::openingSnapshot);
    const AssetEntries& closing = *sources.monthEnds().back();
    return (depreciation::totalsOf(opening, isOfCategory).價值 -
            depreciation::totalsOf(closing, isOfCategory).價值 +
            depreciation::結存價值35_本期增加(sources.assets, category, sources.period) -
            depreciation::結存價值35_本期減少(sources.root, category, sources.period, sources.mode))
        .rounded();
}

/// A value decrease is listed among the decreases.
void moveValueDecreases(ChangeList& list) {
    for (ListedChange& row : list) {
        if (row.總價 >= 0) continue;
        row.減值 = -row.總價;
        row.減數 = row.數量;
        row.總價 = 0;
        row.數量 = 0;
    }
}

ChangeLine lineOf(const ListedChange& change) {
    ChangeLine line;
    static_cast<ListedChange&>(line) = change;
    return line;
}

ChangeLine totalLine(const Text& q, const Text& caption) {
    ChangeLine line;
    line.q = q;
    line.行 = caption;
    return line;
}

void addTo(ChangeLine& total, const ListedChange& change) {
    total.數量 += change.數量;
    total.總價 += change.總價;
    total.減數 += change.減數;
    total.減值 += change.減值;
}

}  // namespace

ChangeList changeListOf(DataRoot& root, const IndexedRegister& assets, Period period, PeriodMode mode) {
    const Sources sources{root, assets, period, mode};
    ChangeList list;
    addLines(list, sources, isLand, "1");
    list.push_back(classRow(improvementsRow, depreciation::土改_本期折舊(root, mode)));
    addLines(list, sources, isLandImprovement, "111");
    list.push_back(classRow(buildingsRow, depreciation::房屋及建築_本期折舊(root, mode)));
    addLines(list, sources, isBuilding, "2");
    for (const ClassRow& category : movableRows) {
        list.push_back(classRow(category, movableDepreciation(sources, category.q)));
        const ChangeList movables = movablesOf(sources, category.q);
        list.insert(list.end(), movables.begin(), movables.end());
    }
    const ChangeList held = movablesOf(sources, securities);
    list.insert(list.end(), held.begin(), held.end());
    valueReductions(list, sources);
    moveValueDecreases(list);
    return list;
}

Fields ChangeLine::fields() const {
    Fields all = ListedChange::fields();
    all.push_back(FIELD(行, 4));
    return all;
}

std::vector<ChangeLine> withTotals(const ChangeList& list) {
    std::vector<ChangeLine> lines;
    ChangeLine total = totalLine({}, "合計");
    for (auto row = list.begin(); row != list.end();) {
        ChangeLine subtotal = totalLine(row->q, "小計");
        for (const Text q = row->q; row != list.end() && row->q == q; ++row) {
            lines.push_back(lineOf(*row));
            addTo(subtotal, *row);
            addTo(total, *row);
        }
        lines.push_back(subtotal);
    }
    lines.push_back(total);
    return lines;
}

Report changeList(DataRoot& root, const Run& run, const StatementRequest& request) {
    const IndexedRegister assets(root, WorkArea::General);
    const ChangeList list = changeListOf(root, assets, run.period, run.mode());
    root.saveWorkTable(worksheet::changeListTable, RowSet::over(list));
    return reportOf(root, regimeLayout(request.regime, "折地_增減表", "折央_增減表"),
                    RowSet(withTotals(list)), headingVariables(run, request));
}

}  // namespace vurevidi::government
