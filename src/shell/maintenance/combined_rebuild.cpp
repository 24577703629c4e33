/*
 * Joins each holding to its batch on `inx`, saves the join as a work table and copies it by field
 * name into combined rows. Value changes and then reductions are laid over those rows, which are
 * found by property number and start serial. The totals come last, as they need the summed unit
 * amounts. All rows are ready in memory before the combined table is cleared and refilled.
 */
#include "shell/maintenance/combined_rebuild.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "records/combined.h"
#include "records/property_number.h"

namespace vurevidi::shell {
namespace {

/// A holding with the acquisition fields of its batch (work table aa3).
struct JoinedHolding {
    Holding holding;
    Batch batch;

    // Of the batch only the fields named here are added. Its `inx` is not among them, for the join
    // makes it equal to the holding's.
    Fields fields() const {
        const std::set<std::string> joined{"型式",   "廠牌", "補助", "廠商",   "新日",
                                           "購日",   "新因", "新號", "新會計", "新傳字",
                                           "新傳號", "單價", "補單", "pic",    "年限"};
        Fields all = holding.fields();
        for (const Field& field : batch.fields()) {
            if (joined.contains(field.spec.name)) all.push_back(field);
        }
        return all;
    }
};

std::vector<JoinedHolding> joinedHoldings(const MovableTables& tables) {
    const Index<Batch, BatchKey> batches(tables.batches, &Batch::inx);
    std::vector<JoinedHolding> joined;
    joined.reserve(tables.holdings.size());
    for (const Holding& holding : tables.holdings) {
        if (const Batch* batch = batches.first(holding.inx)) joined.push_back({holding, *batch});
    }
    // The order by batch key carries over to the work table and the combined table.
    sortBy(joined, [](const JoinedHolding& row) { return row.holding.inx; });
    return joined;
}

/// Finds the combined rows that lie within a serial range of a property number.
class RowsBySerial {
public:
    // Keeps pointers into `rows`, so that vector must not grow or be reordered while the index is
    // in use. Amounts and dates of the rows may change, since the sort keys are copies.
    explicit RowsBySerial(std::vector<CombinedRow>& rows) {
        for (CombinedRow& row : rows) entries_.push_back({{row.編號.trimmed(), row.序1.toInt()}, &row});
        sortBy(entries_, &Entry::start);
    }

    std::vector<CombinedRow*> within(const Text& number, SerialRange range) const {
        const Start first{number.trimmed(), range.first}, last{number.trimmed(), range.last};
        std::vector<CombinedRow*> found;
        // For serials 5 to 10 this visits the rows of the number that start at 5 to 10. One that
        // runs from 9 to 12 is visited too, but `covers` rejects it because it ends outside.
        for (auto entry = std::ranges::lower_bound(entries_, first, {}, &Entry::start);
             entry != entries_.end() && entry->start <= last; ++entry) {
            if (range.covers(rangeOf(*entry->row))) found.push_back(entry->row);
        }
        return found;
    }

private:
    using Start = std::pair<Text, std::int64_t>;
    struct Entry {
        Start start;
        CombinedRow* row;
    };
    std::vector<Entry> entries_;
};

/// A row has room for one value change: the amounts add up, and the last change describes them.
void addValueChange(CombinedRow& row, const ValueChange& change) {
    row.增單 += change.增單;
    row.增日 = change.增日;
    row.增號 = change.增號;
    row.增傳字 = change.增傳字;
    row.增傳號 = change.增傳號;
    row.增因 = change.增因;
    row.減核 = change.減核;
}

void addReduction(CombinedRow& row, const Reduction& reduction) {
    row.減日 = reduction.減日;
    row.減因 = reduction.減因;
    row.減損 = reduction.減損;
    row.減號 = reduction.減號;
    row.減傳字 = reduction.減傳字;
    row.減傳號 = reduction.減傳號;
    row.減核 = reduction.減核;
}

std::vector<CombinedRow> combinedRows(const std::vector<JoinedHolding>& joined, const MovableTables& tables) {
    std::vector<CombinedRow> rows(joined.size());
    for (std::size_t row = 0; row < rows.size(); ++row) copyByName(joined[row], rows[row]);

    const RowsBySerial bySerial(rows);
    for (const ValueChange& change : tables.valueChanges) {
        for (CombinedRow* row : bySerial.within(change.編號, rangeOf(change))) addValueChange(*row, change);
    }
    // Reductions follow the value changes, so on a row that has both, 減核 is the reduction's.
    for (const Reduction& reduction : tables.reductions) {
        for (CombinedRow* row : bySerial.within(reduction.編號, rangeOf(reduction))) {
            // A reduction needs a row of exactly its range, unlike a value change, which also
            // reaches the smaller ranges inside its own. The first such row takes it.
            if (rangeOf(*row) != rangeOf(reduction)) continue;
            addReduction(*row, reduction);
            break;
        }
    }
    // With 單價 1000, 增單 50 and 數量 3, 總價 is 3150 and 增值 is 150. Rounding follows the multiplication,
    // so fractions of a unit price are not lost beforehand.
    for (CombinedRow& row : rows) {
        row.總價 = ((row.單價 + row.增單) * row.數量).rounded();
        row.增值 = (row.增單 * row.數量).rounded();
        row.補額 = (row.補單 * row.數量).rounded();
    }
    return rows;
}

}  // namespace

void rebuildCombinedTable(DataRoot& root, WorkArea area) {
    const MovableTables tables(root, area);
    // Tested before the work table or the combined table is written. If both the register and the
    // combined table are empty, the rebuild goes ahead.
    if (tables.holdings.empty() && !combinedTable(root, area).empty())
        throw Error("A3 尚有未經「系統轉換」的資料，彙整會將它清空，不予執行!!");

    const std::vector<JoinedHolding> joined = joinedHoldings(tables);
    root.saveWorkTable("sql/aa3", RowSet::over(joined));
    const std::vector<CombinedRow> rows = combinedRows(joined, tables);
    root.change(combinedTable.path(area), [&](Dbf& combined) {
        combined.clear();
        addServiceLife(combined);
        combined.appendByName(RowSet::over(rows));
    });
}

}  // namespace vurevidi::shell
