#include "depreciation/schoolfund/yearly/yearly_worksheet.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/closing_steps.h"
#include "depreciation/worksheet/movable_rows.h"
#include "depreciation/worksheet/real_rows.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using namespace worksheet;
using depreciation::RowKey;
namespace fund_kind = depreciation::fund_kind;

/// A value change goes by the first group of its batch, and covers those of its units that are in force.
void addValueChanges(Sheet& sheet, const std::vector<Held>& inForce) {
    std::unordered_map<BatchKey, std::size_t> firstGroups;
    for (std::size_t at = 0; at < sheet.rows.size(); ++at) firstGroups.emplace(sheet.rows[at].inx, at);
    const ChangedHoldings changed(inForce);

    for (const ValueChange& change : sheet.assets.rows().valueChanges) {
        const auto first = firstGroups.find(change.inx);
        if (change.增日 > sheet.period.end || first == firstGroups.end()) continue;
        const Row& group = sheet.rows[first->second];
        sheet.rows.push_back({.inx = change.inx,
                              .編號 = change.編號,
                              .使用 = change.使用,
                              .來源 = group.來源,
                              .新日 = group.新日,
                              .總價 = (change.增單 * changed.unitsOf(change)).rounded(),
                              .年限 = group.年限,
                              .增日 = change.增日,
                              .減核 = change.減核,
                              .序1 = change.序1,
                              .序2 = change.序2,
                              .GG = row_kind::carried});
    }
}

/// Its months are those left of the life that began after the acquisition, `新日`.
void depreciateMovable(Row& row, const Sheet& sheet) {
    const Date yearEnd = sheet.period.end;
    row.折日 = firstOfNextMonth(row.增日);
    setUnitResidual(row, sheet.assets.policy());
    row.總月 = monthsLeftOf(row, row.新日);
    if (endsBefore(row, yearEnd)) row.總月 = 0;
    depreciate(row, yearEnd);

    // What would begin in December waits for January when it was entered after the first of the month.
    const Date december = Month(yearEnd).firstDay();
    if (row.折日 == december && row.入帳 > december) row.舊月 = 0;
    setBoundedBookValues(row);
    if (isBook(row.編號)) row.carryAtCost();
}

void addMovableCounts(Sheet& sheet) {
    const depreciation::RegisterRows& stored = sheet.assets.rows();
    for (const Holding& holding : stored.holdings) {
        const Batch* batch = sheet.assets.findBatch(holding.inx);
        if (!batch || !sheet.period.contains(batch->新日)) continue;
        sheet.rows.push_back({.inx = holding.inx,
                              .編號 = holding.編號,
                              .數量 = holding.數量,
                              .來源 = holding.來源,
                              .入帳 = batch->新日,
                              .GG = row_kind::increase});
    }
    for (const Reduction& reduction : stored.reductions) {
        const Holding* holding =
            sheet.period.contains(reduction.減日) ? sheet.assets.holdingAt(reduction) : nullptr;
        if (!holding) continue;
        sheet.rows.push_back({.inx = reduction.inx,
                              .編號 = reduction.編號,
                              .數量 = reduction.數量,
                              .來源 = holding->來源,
                              .GG = row_kind::decrease});
    }
}

/// A holding that was reduced during the year is still carried.
void addMovableRows(Sheet& sheet) {
    const std::vector<Held> inForce =
        holdingsInForce(sheet.assets, sheet.period.start, {Date(), sheet.period.end});
    addGroups(inForce, sheet.rows);
    addValueChanges(sheet, inForce);
    for (Row& row : sheet.rows) depreciateMovable(row, sheet);
    addMovableCounts(sheet);
}

void valueLine(Row& row, const Sheet& sheet) {
    row.GG = row_kind::carried;
    row.品名 = row.型式 = {};
    takeOrigin(row, sheet.assets, shortSourceWidth);
    if (isLand(row.編號)) row.上月 = row.本月 = row.總價;
    if (!isStructure(row)) return;
    if (improvesCustodialItem(row, sheet.baseDate())) row.來源 = fund_kind::deferred;
    depreciateLine(row, sheet);
    setBoundedBookValues(row);
}

/// The line of the item that the row was made from; null where the register has lost it.
const LedgerLine* lineOf(const depreciation::RealItem& item, const Row& row) {
    for (const LedgerLine* line : item.lines) {
        if (line->s1 == row.新日 && line->s6 == row.s6 && line->s4 == row.總價 && line->s5 == row.s5)
            return line;
    }
    return nullptr;
}

/// A line of an item that the ledger puts in custody is the fund's that the engine gives it: what the item
/// holds for others is custodial, and what the school has spent on it since is deferred. So a fund's cost
/// and its book value come from the same lines.
void takeFundOfCustody(Row& row, const Sheet& sheet) {
    const depreciation::RealItem* item = realItemOf(row, sheet.assets);
    const LedgerLine* line = item ? lineOf(*item, row) : nullptr;
    const Text kind = line ? depreciation::fundOfItemLine(*item, *line, sheet.assets.policy(),
                                                          depreciation::Form::WholeRegister)
                                 .財產來源
                           : fund_kind::custodial;
    if (kind.beginsWith(custody)) {
        row.來源 = fund_kind::custodial;
    } else if (kind == fund_kind::deferred) {
        row.來源 = fund_kind::deferred;
    } else if (row.來源.beginsWith(custody) || row.來源 == fund_kind::deferred) {
        row.來源 = kind;
    }
}

/// An item that was reduced before the year's last day is absent with all its lines.
void addRealRows(Sheet& sheet) {
    const Date yearEnd = sheet.period.end;
    const std::set<RowKey> inCustody = itemsFundedInCustody(sheet.assets, yearEnd);
    Rows increases, decreases;
    for (Row& row : ledgerRows(sheet.assets, yearEnd, {Date(), yearEnd})) {
        valueLine(row, sheet);
        if (inCustody.contains(row.item())) takeFundOfCustody(row, sheet);
        if (sheet.period.contains(row.新日)) {
            if (row.isAcquisitionLine())
                increases.push_back({.編號 = row.編號, .數量 = 1, .GG = row_kind::increase});
            if (row.isReductionLine())
                decreases.push_back({.編號 = row.編號, .數量 = 1, .GG = row_kind::decrease});
        }
        sheet.rows.push_back(std::move(row));
    }
    std::ranges::move(increases, std::back_inserter(sheet.rows));
    std::ranges::move(decreases, std::back_inserter(sheet.rows));
}

}  // namespace

Rows yearlyWorksheet(const IndexedRegister& assets, Period year) {
    const Rules none;
    Sheet sheet{assets, year, none, {}};
    // Rows are wide, and growing would move them all. A holding or a ledger line may give two.
    const depreciation::RegisterRows& stored = assets.rows();
    sheet.rows.reserve(2 * (stored.holdings.size() + stored.ledger.size()) + stored.valueChanges.size() +
                       stored.reductions.size());
    addMovableRows(sheet);
    addRealRows(sheet);
    markOwners(sheet);
    return std::move(sheet.rows);
}

std::set<RowKey> itemsFundedInCustody(const IndexedRegister& assets, Date day) {
    std::set<RowKey> items;
    for (const LedgerLine& line : assets.rows().ledger) {
        if (line.s1 <= day && line.s5.contains(custody)) items.emplace(line.編號, line.序);
    }
    return items;
}

}  // namespace vurevidi::schoolfund
