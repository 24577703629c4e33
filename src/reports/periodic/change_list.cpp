/*
 * Gathers the changes of a period into rows of one shape, whatever table they come from.
 * `ListBuilder` takes movables from the holdings, reductions and value changes, and real property
 * from the ledger lines of each item. `changeList` then sorts the rows and puts numbers and dates
 * into printed form. `polish` and `withPrintedFigures` are separate steps for callers that need
 * them, and `savedChangeList` reads back a stored list.
 */
#include "reports/periodic/change_list.h"

#include <algorithm>
#include <utility>

#include "common/value/queries.h"
#include "records/property_number.h"

namespace vurevidi::periodic {
namespace {

using Origin = ChangeRow::Origin;

const Text landUnit = "平方米";

// The sign chooses the column and the amount is stored without it: -1200.4 becomes 1200 in `減值`.
// Zero goes to `增值`.
void setValueChange(ChangeRow& row, Decimal change) {
    (change.sign() < 0 ? row.減值 : row.增值) = change.rounded().abs();
}

// The result is a sort key as well as a group. Under the private school rule books and transport
// are picked out first; all else keeps its category.
Text groupOf(const Text& number, const ListRules& rules) {
    if (rules.privateSchoolGroups) {
        if (isBook(number)) return "4";
        if (depreciation::allTransport.takes(number)) return "5";
    }
    return headingOf(number, Level::Category);
}

/// Of the first line that registers the item, in the ledger table's order.
Date registrationDate(const LedgerLines& ledger) {
    const LedgerLine* first = nullptr;
    for (const LedgerLine* line : ledger) {
        // Comparing addresses gives the table's order only while all these lines stand in one
        // contiguous array.
        if (registersItem(*line) && (!first || line < first)) first = line;
    }
    // Without a registering line the date is empty, and `changeList` later puts the acquisition
    // date in its place.
    return first ? first->s1 : Date();
}

// Builds the parcel from its parts, with a dash only before a sub-number: 12 and 3 end in "12-3",
// 12 alone in "12". The catalogue item is not needed, but the parameter lets `addLedgerOf` call
// every overload alike.
ChangeRow describe(const Land& land, const CatalogueItem&) {
    Text parcel = land.a04段.trimmed() + land.a04小段.trimmed() + land.a05本.trimmed();
    if (!land.a05子.isBlank()) parcel += "-" + land.a05子.trimmed();
    return {.品名 = land.品名.trimmed() + "(" + parcel + ")",
            .單價 = land.a12單,
            .單位 = landUnit,
            .購日 = land.a10,
            .Q = "1",
            .origin = Origin::Land};
}

// Group "111" keeps improvements apart from the land in "1", and as text it sorts between "1" and
// "2".
ChangeRow describe(const LandImprovement& improvement, const CatalogueItem& item) {
    return {.品名 = improvement.品名,
            .年限 = item.年限,
            .單位 = item.單位,
            .購日 = improvement.日期,
            .Q = "111",
            .origin = Origin::Improvement};
}

ChangeRow describe(const Building& building, const CatalogueItem& item) {
    return {.品名 = building.品名.trimmed() + building.名稱.trimmed(),
            .年限 = building.年限,
            .單位 = item.單位,
            .購日 = building.F06,
            .Q = "2",
            .origin = Origin::Building};
}

// Expects a row that already describes the item, and adds what this one line changed.
void enterLedgerLine(ChangeRow& row, const LedgerLine& line) {
    row.註 = line.s2;
    // Cut to the width of the stored column.
    row.減核 = line.s5.left(ChangeRow::approvalWidth);
    // A ledger line concerns a single item, so the two tests turn directly into counts of 1 or 0.
    row.數量 = registersItem(line);
    row.減數 = removesItem(line);
    (line.s3.sign() < 0 ? row.減面 : row.增面) = line.s3.abs();
    setValueChange(row, line.s4);
    if (line.s4 > 0) {
        row.增日 = line.s1;
    } else {
        row.減日 = line.s1;
        row.減損 = line.s2;
        row.減因 = "*";
    }
}

// Serves for one list: `build` moves the rows out, hence its `&&`. The register is held by
// reference and must outlive the builder.
class ListBuilder {
public:
    ListBuilder(const IndexedRegister& assets, Period period, const ListRules& rules)
        : assets_(assets), period_(period), rules_(rules) {}

    ChangeRows build(WorkArea area) && {
        const depreciation::RegisterRows& tables = assets_.rows();
        for (const Holding& holding : tables.holdings) addRegistration(holding);
        for (const Reduction& reduction : tables.reductions) addReduction(reduction);
        for (const ValueChange& change : tables.valueChanges) addValueChange(change);
        // Work areas without real property skip these tables altogether.
        if (holdsRealProperty(area)) {
            for (const Land& land : tables.land) addLedgerOf(land);
            for (const LandImprovement& improvement : tables.improvements) addLedgerOf(improvement);
            for (const Building& building : tables.buildings) addLedgerOf(building);
        }
        return std::move(rows_);
    }

private:
    /// Starts the row of a movable change. Null when the batch or the catalogue number is missing.
    template <class Change>
    ChangeRow* addMovable(const Change& change, const Batch* batch, Origin origin) {
        const CatalogueItem* item = assets_.findItem(change.編號);
        if (!batch || !item) return nullptr;
        rows_.push_back({.編號 = change.編號,
                         .序1 = change.序1,
                         .序2 = change.序2,
                         .品名 = item->品名,
                         .廠牌 = batch->廠牌,
                         .型式 = batch->型式,
                         .單價 = batch->單價,
                         .年限 = batch->年限,
                         .單位 = item->單位,
                         .購日 = batch->購日,
                         .新日 = batch->新日,
                         .Q = groupOf(batch->編號, rules_),
                         .origin = origin});
        // Points into `rows_`, so it holds only until the next row is added. The callers finish
        // their row at once.
        return &rows_.back();
    }

    void addRegistration(const Holding& holding) {
        const Batch* batch = assets_.findBatch(holding.inx);
        // A registration belongs to the period by its entry date, not by the acquisition date. The
        // batch must be tested here, before its date is read.
        if (!batch || !period_.contains(batch->新日)) return;
        ChangeRow* row = addMovable(holding, batch, Origin::Registration);
        if (!row) return;
        row->使用 = holding.使用;
        row->數量 = holding.數量;
        // Rounded after multiplying: 3 items at 33.335 cost 100, where rounding the price first
        // would give 99.
        row->總價 = (batch->單價 * holding.數量).rounded();
        row->memo = holding.memo;
        row->補助 = batch->補助;
    }

    void addReduction(const Reduction& reduction) {
        if (!period_.contains(reduction.減日)) return;
        const auto holdings = assets_.holdingsAt(reduction);
        // The holding with the same second serial tells who used the item. A reduction without one
        // is left out of the list.
        const auto reduced = std::ranges::find_if(
            holdings, [&](const Holding* holding) { return holding->序2.trimmedEquals(reduction.序2); });
        if (reduced == holdings.end()) return;
        ChangeRow* row = addMovable(reduction, assets_.findBatch(reduction.inx), Origin::Reduction);
        if (!row) return;
        row->使用 = (*reduced)->使用;
        // The reduction's own price replaces the batch price that `addMovable` entered.
        row->單價 = reduction.單價;
        row->減數 = reduction.數量;
        row->減日 = reduction.減日;
        row->減因 = reduction.減因;
        row->減損 = reduction.減損;
        row->減核 = reduction.減核;
        // Negated so that it lands in `減值`: 2 items at 500 give -1000, stored as 1000.
        setValueChange(*row, -reduction.單價 * reduction.數量);
    }

    void addValueChange(const ValueChange& change) {
        if (!period_.contains(change.增日)) return;
        ChangeRow* row = addMovable(change, assets_.findBatch(change.inx), Origin::ValueChange);
        if (!row) return;
        row->使用 = change.使用;
        row->減核 = change.減核;
        (change.增單 < 0 ? row->減日 : row->增日) = change.增日;
        if (change.增單 <= 0) row->減損 = change.增因;
        setValueChange(*row, change.增單 * change.數量);
    }

    template <class Item>
    void addLedgerOf(const Item& item) {
        const CatalogueItem* catalogued = assets_.findItem(item.編號);
        if (!catalogued && rules_.ledgerNeedsCatalogue) return;
        const LedgerLines& ledger = ledgerOf(assets_, item);
        // When the rules admit an item without a catalogue entry, a blank one stands in, and what
        // `describe` takes from the catalogue stays empty.
        ChangeRow described = describe(item, catalogued ? *catalogued : CatalogueItem());
        described.編號 = item.編號;
        described.序1 = item.序;
        described.品名 = described.品名.left(ChangeRow::nameWidth);
        described.新日 = registrationDate(ledger);
        for (const LedgerLine* line : ledger) {
            // Each line starts from a fresh copy of the description, so nothing carries over from
            // one line to the next.
            if (period_.contains(line->s1)) enterLedgerLine(rows_.emplace_back(described), *line);
        }
    }

    const IndexedRegister& assets_;
    Period period_;
    ListRules rules_;
    ChangeRows rows_;
};

}  // namespace

// These are the stored columns and their widths. `origin` is not among them, so rows read back
// from a saved list all have its default, `Registration`.
Fields ChangeRow::fields() const {
    return {FIELD(編號, 12),
            FIELD(序1, 5),
            FIELD(序2, 5),
            FIELD(品名, nameWidth),
            FIELD(廠牌, 50),
            FIELD(型式, 50),
            FIELD(使用, 16),
            FIELD(單價, 16, 5),
            FIELD(總價, 12),
            FIELD(數量, 6),
            FIELD(年限, 2),
            FIELD(單位, 10),
            FIELD(購日),
            FIELD(新日),
            FIELD(Q, 3),
            MEMO(memo),
            FIELD(補助, 60),
            FIELD(增面, 20, 6),
            FIELD(減面, 20, 6),
            FIELD(減因, 10),
            FIELD(減核, approvalWidth),
            FIELD(減損, 40),
            FIELD(減日),
            FIELD(增日),
            FIELD(增值, 15),
            FIELD(減值, 15),
            FIELD(減數, 10),
            FIELD(註, 40)};
}

ChangeRows changeList(const IndexedRegister& assets, WorkArea area, Period period, const ListRules& rules) {
    ChangeRows rows = ListBuilder(assets, period, rules).build(area);
    // Sorted before the numbers are rewritten, so the order follows the registered numbers and not
    // the printed ones.
    sortBy(rows, &ChangeRow::Q, &ChangeRow::購日, &ChangeRow::編號, &ChangeRow::序1);
    for (ChangeRow& row : rows) {
        if (row.新日.isEmpty()) row.新日 = row.購日;
        row.編號 = printedNumber(row.編號, area);
    }
    // Added after the loop, so that its number is not rewritten and `isPlaceholder` still
    // recognises it.
    if (rows.empty()) rows.push_back(ChangeRow::placeholder());
    return rows;
}

void polish(ChangeRows& rows) {
    const Text squareMetres = "平方公尺";
    for (ChangeRow& row : rows) {
        row.單價 = row.單價.rounded();
        if (row.單位 == squareMetres) row.單位 = landUnit;
        // An existing funding source is kept; only a blank one gives way to the approval number.
        if (row.補助.isBlank()) row.補助 = row.減核;
    }
}

RowSet withPrintedFigures(const RowSet& rows) {
    // A registration fills only `總價` and the other changes only `增值` or `減值`, so the sum counts no
    // amount twice.
    return rows.withSum(FieldSpec::number("增加金額", 15), {"總價", "增值"})
        .withSum(FieldSpec::number("面積增減", 14, 2), {"增面"}, {"減面"});
}

ChangeRows savedChangeList(DataRoot& root) {
    return root.hasTable(changeListTable) ? root.open<ChangeRow>(changeListTable).rows() : ChangeRows();
}

}  // namespace vurevidi::periodic
