/*
 * Joins each holding to its batch and item and turns those that pass the period test and the
 * reduction test into sorted rows, which fields() lays out as table columns.
 */
#include "reports/periodic/detail_list.h"

#include "common/value/queries.h"
#include "records/property_number.h"

namespace vurevidi::periodic {

Fields DetailRow::fields() const {
    return {FIELD(inx, 10),  FIELD(購日),        FIELD(編號, 11), FIELD(序1, 5),   FIELD(序2, 5),
            FIELD(數量, 6),  FIELD(單價, 16, 5), FIELD(地點, 16), FIELD(保管, 16), FIELD(廠牌, 50),
            FIELD(型式, 50), FIELD(品名, 30),    FIELD(單位, 10), FIELD(類, 1)};
}

std::vector<DetailRow> detailList(const IndexedRegister& assets, Period period) {
    std::vector<DetailRow> rows;
    for (const DescribedHolding& held : describedHoldings(assets)) {
        const auto& [holding, batch, item] = held;
        if (!period.contains(batch.新日)) continue;
        // A reduction on the last day itself or later doesn't count: with a period to 31 December,
        // a holding reduced on 30 December is dropped and one reduced on the 31st stays.
        if (const auto reduced = reductionDateOf(assets, holding); reduced && *reduced < period.end) continue;
        rows.push_back({.inx = batch.inx,
                        .購日 = batch.購日,
                        .編號 = holding.編號,
                        .序1 = holding.序1,
                        .序2 = holding.序2,
                        .數量 = holding.數量,
                        .單價 = latestUnitValue(assets, held),
                        .地點 = holding.地點,
                        .保管 = holding.保管,
                        .廠牌 = batch.廠牌,
                        .型式 = batch.型式,
                        .品名 = item.品名,
                        .單位 = item.單位,
                        .類 = headingOf(holding.編號, Level::Category)});
    }
    // The serial numbers aren't part of the sort key.
    sortBy(rows, &DetailRow::類, &DetailRow::購日, &DetailRow::編號);
    return rows;
}

}  // namespace vurevidi::periodic
