/*
 * Flattens a holding, its batch and its catalogue item into one row for lists and labels.
 * `detailOf` fills the row under the stored number, and `setPrintedNumbers` afterwards replaces
 * that number and derives `GG` from it.
 */
#include "documents/detail_row.h"

namespace vurevidi::documents {

Fields DetailRow::fields() const {
    // 總價 is as wide as the amounts of real property, which the funding-source list takes in.
    return {FIELD(inx, 10),  FIELD(購日),        FIELD(編號, 12),    FIELD(序1, 5),   FIELD(序2, 5),
            FIELD(數量, 6),  FIELD(單價, 16, 5), FIELD(地點, 16),    FIELD(保管, 16), FIELD(使用, 16),
            FIELD(來源, 20), FIELD(補助, 60),    FIELD(補單, 16, 5), FIELD(廠牌, 50), FIELD(型式, 50),
            FIELD(新因, 10), FIELD(品名, 30),    FIELD(單位, 10),    FIELD(年限, 2),  MEMO(memo),
            FIELD(GG, 1),    FIELD(cc, 4),       FIELD(總價, 12)};
}

DetailRow detailOf(const HoldingView& view) {
    // The names bind by position, so they must follow the order of the members of `HoldingView`.
    const auto& [holding, batch, item, unitValue] = view;
    return {.inx = holding.inx,
            .購日 = batch.購日,
            .編號 = holding.編號.trimmed(),
            .序1 = holding.序1,
            .序2 = holding.序2,
            .數量 = holding.數量,
            .單價 = unitValue,
            .地點 = holding.地點,
            .保管 = holding.保管,
            .使用 = holding.使用,
            .來源 = holding.來源,
            .補助 = batch.補助,
            .補單 = batch.補單,
            .廠牌 = batch.廠牌,
            .型式 = batch.型式,
            .新因 = batch.新因,
            .品名 = item.品名,
            .單位 = item.單位,
            .年限 = batch.年限,
            .memo = holding.memo,
            .總價 = (unitValue * holding.數量).rounded(),
            .isBook = isBook(holding.編號)};
}

void setPrintedNumbers(DetailRows& rows, WorkArea area) {
    for (DetailRow& row : rows) {
        row.編號 = printedNumber(row.編號, area);
        // This reads the number just assigned, so it has to come second.
        row.GG = row.編號.left(1);
    }
}

}  // namespace vurevidi::documents
