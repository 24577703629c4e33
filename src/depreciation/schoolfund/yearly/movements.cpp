#include "depreciation/schoolfund/yearly/movements.h"

#include <algorithm>
#include <set>

#include "depreciation/schoolfund/yearly/entry_selections.h"
#include "depreciation/schoolfund/yearly/yearly_worksheet.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;
using depreciation::RealItem;
using depreciation::RowKey;
namespace entry_kind = depreciation::entry_kind;

/// One for each ledger line of that kind in the period whose item passes the test.
template <class ItemTest>
FiguresByNumber countLines(const IndexedRegister& assets, Period period, const Text& kind, ItemTest counts) {
    FiguresByNumber counted;
    for (const LedgerLine& line : assets.rows().ledger) {
        if (line.s6 != kind || !period.contains(line.s1)) continue;
        const auto items = assets.realItems(line.編號, line.序);
        if (!items.empty() && counts(*items.front())) counted.add(line.編號, {1});
    }
    return counted;
}

/// Another public body's building is in none of the funds of a year end.
bool isOtherPublicBuilding(const RealItem& item) {
    return item.kind == RealItem::Kind::Building && namesOtherPublic(item.remark);
}

/// Null for an item that was not registered by the day.
const LedgerLine* acquisitionOf(const RealItem& item, Date day) {
    const auto line = std::ranges::find(item.lines, entry_kind::acquisition, &LedgerLine::s6);
    return line == item.lines.end() || (*line)->s1 > day ? nullptr : *line;
}

}  // namespace

depreciation::Fund 動產_財產來源(const IndexedRegister& assets, const Text& 編號, BatchKey inx) {
    const auto holdings = assets.holdingsOf({.inx = inx, .編號 = 編號});
    if (holdings.empty()) return {};
    // The batch's units count where the closing entries hold them, so 代管計畫 is not custodial here, though
    // a value change of such a batch is. Otherwise the year's increases would open one fund at -1 and the
    // other at +1.
    return fundOfHoldings(holdings.front()->來源.trimmed(), assets.policy());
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
    return countLines(assets, period, kind, [&](const RealItem& item) {
        const LedgerLine* acquisition = acquisitionOf(item, period.end);
        if (!acquisition || isOtherPublicBuilding(item)) return false;
        depreciation::AssetEntry held;
        setFund(held, fundOfLine(item, *acquisition, {}, assets.policy(), depreciation::Form::WholeRegister));
        if (item.kind == RealItem::Kind::Land) held.其他事項 = item.remark;
        return countsInCatalogue(held, fund);
    });
}

FiguresByNumber custodialImprovementDecreases(const IndexedRegister& assets, Period year) {
    const std::set<RowKey> inCustody = itemsFundedInCustody(assets, year.end);
    return countLines(assets, year, entry_kind::decrease, [&](const RealItem& item) {
        return item.kind == RealItem::Kind::Improvement &&
               (item.acquired < assets.policy().基準日 || inCustody.contains(RowKey(item.編號, item.序)));
    });
}

FiguresByNumber 不動產_數量減少(const IndexedRegister& assets, Period year, Fund fund) {
    return countLines(assets, year, entry_kind::decrease, [&](const RealItem& item) {
        const LedgerLine* acquisition = acquisitionOf(item, year.end);
        if (item.kind != RealItem::Kind::Building || !acquisition || isOtherPublicBuilding(item))
            return false;
        if (item.acquired >= assets.policy().基準日)
            return acquisition->s5.beginsWith(depreciation::fund_kind::custodial);
        return fund == Fund::Custodial || !item.remark.beginsWith(depreciation::ministry);
    });
}

}  // namespace vurevidi::schoolfund
