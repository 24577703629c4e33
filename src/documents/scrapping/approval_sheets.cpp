/*
 * Prints the scrapping queue, either the rows without the print mark or those with it. Both
 * reports take their rows from sheetRows, which selects and sorts them, adds the accumulated
 * depreciation that each reduction removes, and saves the result as a work table. The depreciation
 * comes from the depreciation engine and needs a reduction already posted.
 */
#include "documents/scrapping/approval_sheets.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "depreciation/engine/builders.h"
#include "documents/scrapping/queue.h"
#include "records/settings.h"

namespace vurevidi::documents {
namespace {

/// Work table sql\報廢單.
struct SheetRow : ScrapProposal {
    // Not part of the queue: it is worked out for each print and stays 0 where no figure is found.
    Decimal 累計折舊;

    Fields fields() const {
        Fields all = ScrapProposal::fields();
        all.push_back(FIELD(累計折舊, 12));
        return all;
    }
};

/// The first reduction that lies within the row's serials; null when there is none yet.
const Reduction* reductionWithin(const Movables& movables, const ScrapProposal& row) {
    if (isRealProperty(row.編號)) return nullptr;
    const SerialRange range = serialsOf(row.序);
    std::vector<RowId> ids = movables.reductionRanges.overlapping(row.編號, range);
    // The search also returns reductions that reach beyond the row. For a row of serials 1 to 10,
    // one of 3 to 5 stays and one of 8 to 12 is dropped.
    std::erase_if(ids, [&](RowId id) { return !range.covers(rangeOf(movables.reductions[id])); });
    return ids.empty() ? nullptr : &movables.reductions[std::ranges::min(ids)];
}

/// What the reduction of exactly a row's serials takes out of the accumulated depreciation; 0 until that
/// reduction exists.
void 累計折舊計算(const Movables& movables, std::vector<SheetRow>& rows) {
    // The builder works through a whole batch, so all rows of one batch and day share one run.
    std::map<std::tuple<Date, Text, BatchKey>, std::vector<SheetRow*>> runs;
    for (SheetRow& row : rows) {
        // The day and the batch come from the reduction, not from the row. The pointers stay valid
        // because the list of rows does not grow or move in this function.
        if (const Reduction* reduction = reductionWithin(movables, row))
            runs[{reduction->減日, row.編號.trimmed(), reduction->inx}].push_back(&row);
    }
    // Spares building the indexed register when no row has a reduction yet.
    if (runs.empty()) return;

    const depreciation::IndexedRegister assets(movables.root, movables.area);
    for (const auto& [run, reducedRows] : runs) {
        const auto& [day, number, batch] = run;
        std::map<Text, Decimal> removed;
        for (const depreciation::AssetEntry& entry : 折舊計算_批次_編號(assets, day, number, batch)) {
            // Negative entries are what a reduction takes out. They are summed per serial text
            // with the sign turned: -300 and -200 give 500.
            if (entry.累計折舊 < 0) removed[entry.序號] -= entry.累計折舊;
        }
        // The texts must match exactly. A row of 1 to 10 whose reduction covers 3 to 5 finds no
        // entry under its own range and gets 0.
        for (SheetRow* row : reducedRows) row->累計折舊 = removed[movable::rangeText(serialsOf(row->序))];
    }
}

RowSet sheetRows(const Movables& movables, bool marked, bool byCustodian) {
    std::vector<SheetRow> rows;
    for (const ScrapProposal& row : scrappingQueue(movables.root, movables.area)) {
        // With marked set this takes the ticked rows, otherwise all the others, so a row stands in
        // just one of the two reports.
        if ((row.列印 == tick) == marked) rows.push_back({row});
    }
    if (byCustodian) {
        sortBy(rows, &SheetRow::區分, &SheetRow::使用, &SheetRow::編號, &SheetRow::序);
    } else {
        sortBy(rows, &SheetRow::區分, &SheetRow::編號, &SheetRow::序);
    }
    累計折舊計算(movables, rows);
    // One set serves both the work table and the report, so they agree in content and order.
    const RowSet table = std::move(rows);
    movables.root.saveWorkTable("sql/報廢單", table);
    return table;
}

}  // namespace

Report approvalSheets(const Movables& movables, const SheetOptions& options) {
    return reportOf(movables.root, options.byCustodian ? "報廢單_分" : "報廢單",
                    sheetRows(movables, false, options.byCustodian),
                    {{"四", options.hasFourthCopy}, {"會", options.withoutAccountingSeal}});
}

// These rows are sorted by kind, number and serial, without grouping by unit.
Report residualDisposalList(const Movables& movables, bool withoutAccountingSeal) {
    return reportOf(movables.root, "報廢單A", sheetRows(movables, true, false),
                    {{"會", withoutAccountingSeal}});
}

}  // namespace vurevidi::documents
