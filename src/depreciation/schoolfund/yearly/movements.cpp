#include "depreciation/schoolfund/yearly/movements.h"

#include <algorithm>
#include <set>

#include "depreciation/schoolfund/yearly/entry_selections.h"
#include "depreciation/schoolfund/yearly/yearly_worksheet.h"
#include "depreciation/worksheet/closing_steps.h"
#include "depreciation/worksheet/real_rows.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;
using depreciation::Period;
using depreciation::RealItem;
using depreciation::RowKey;
using depreciation::fund_kind::custodial;
using worksheet::Row;
using worksheet::Rows;
namespace entry_kind = depreciation::entry_kind;

/// The period's lines of one kind with the origin of their items, the fund kind by age, and the owner's mark.
Rows linesOf(const IndexedRegister& assets, Period period, const Text& kind) {
    const worksheet::Rules none;
    worksheet::Sheet sheet{assets, period, none, worksheet::ledgerRows(assets, Date(), period)};
    std::erase_if(sheet.rows, [&](const Row& row) { return row.s6 != kind; });
    for (Row& row : sheet.rows) takeOrigin(row, assets, worksheet::shortSourceWidth);
    markOwners(sheet);
    return std::move(sheet.rows);
}

bool isRegisteredAsCustodial(const RealItem& building, Date day, Date baseDate) {
    const auto acquisition = std::ranges::find(building.lines, entry_kind::acquisition, &LedgerLine::s6);
    if (acquisition == building.lines.end() || (*acquisition)->s1 > day) return false;
    return building.acquired < baseDate || (*acquisition)->s5.beginsWith(custodial);
}

}  // namespace

depreciation::Fund 動產_財產來源(const IndexedRegister& assets, const Text& 編號, BatchKey inx) {
    const auto holdings = assets.holdingsOf({.inx = inx, .編號 = 編號});
    if (holdings.empty()) return {};
    // The sources that make a batch custodial here are those that make a value change so, 代管計畫 included.
    return fundOfValueChange(holdings.front()->來源.trimmed(), assets.policy(),
                             depreciation::Form::WholeRegister);
}

FiguresByNumber movableIncreases(const IndexedRegister& assets, Period year, Fund fund) {
    FiguresByNumber increases;
    for (const Batch& batch : assets.rows().batches) {
        if (!year.contains(batch.新日) || !isOfOwner(動產_財產來源(assets, batch.編號, batch.inx), fund))
            continue;
        for (const Holding* holding : assets.holdingsOf(batch)) increases.add(holding->編號, {holding->數量});
    }
    return increases;
}

FiguresByNumber movableDecreases(const IndexedRegister& assets, Period year, Fund fund) {
    FiguresByNumber decreases;
    for (const Reduction& reduction : assets.rows().reductions) {
        if (year.contains(reduction.減日) &&
            isOfOwner(動產_財產來源(assets, reduction.編號, reduction.inx), fund)) {
            decreases.add(reduction.編號, {reduction.數量});
        }
    }
    return decreases;
}

FiguresByNumber realMovements(const IndexedRegister& assets, Period period, const Text& kind, Fund fund) {
    const std::set<RowKey> inCustody = itemsFundedInCustody(assets, period.end);
    FiguresByNumber moved;
    for (Row& row : linesOf(assets, period, kind)) {
        if (inCustody.contains(row.item())) row.來源 = custodial;
        if (belongsTo(row, fund)) moved.add(row.編號, {1});
    }
    return moved;
}

FiguresByNumber custodialImprovementDecreases(const IndexedRegister& assets, Period year) {
    const std::set<RowKey> inCustody = itemsFundedInCustody(assets, year.end);
    FiguresByNumber decreases;
    for (const Row& row : linesOf(assets, year, entry_kind::decrease)) {
        const bool isCustodial = row.增日 < assets.policy().基準日 || inCustody.contains(row.item());
        if (isLandImprovement(row.編號) && isCustodial) decreases.add(row.編號, {1});
    }
    return decreases;
}

FiguresByNumber 不動產_數量減少(const IndexedRegister& assets, Period year, Fund fund) {
    const Date baseDate = assets.policy().基準日;
    FiguresByNumber decreases;
    for (const Row& row : linesOf(assets, year, entry_kind::decrease)) {
        const RealItem* building = isBuilding(row.編號) ? realItemOf(row, assets) : nullptr;
        if (!building || !isRegisteredAsCustodial(*building, year.end, baseDate)) continue;
        const bool isMinistrys =
            building->acquired < baseDate && building->remark.beginsWith(depreciation::ministry);
        if (fund == Fund::Custodial || !isMinistrys) decreases.add(row.編號, {1});
    }
    return decreases;
}

}  // namespace vurevidi::schoolfund
