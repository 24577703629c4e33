/*
 * Maps the rows of the movable register to their stored fields and opens the five tables that a
 * work area needs. The `fields()` lists give each field its width and, for a fractional number,
 * its decimals. Batches, holdings, reductions and value changes all store `inx`, which ties a
 * serial range back to its batch.
 */
#include "records/movable.h"

namespace vurevidi {

Fields Batch::fields() const {
    // In a 16, 5 number the point and the decimals take 6 places, so a unit price has 10 digits
    // before the point.
    return {FIELD(inx, 10),     FIELD(編號, 11),    FIELD(新號, 12),   FIELD(新日),       FIELD(購日),
            FIELD(單價, 16, 5), FIELD(補單, 16, 5), FIELD(補助, 60),   FIELD(廠牌, 50),   FIELD(型式, 50),
            FIELD(新因, 10),    FIELD(廠商, 4),     FIELD(新傳字, 10), FIELD(新傳號, 10), FIELD(新會計, 20),
            FIELD(pic, 100),    MEMO(memo),         FIELD(公用, 6),    FIELD(附屬, 100),  FIELD(年限, 2),
            FIELD(註, 100)};
}

Fields Holding::fields() const {
    return {FIELD(inx, 10),  FIELD(編號, 11), FIELD(序1, 5),   FIELD(序2, 5),  FIELD(數量, 6),
            FIELD(使用, 16), FIELD(保管, 16), FIELD(地點, 16), FIELD(移日),    FIELD(移號, 9),
            FIELD(原使, 16), FIELD(原保, 16), MEMO(memo),      FIELD(來源, 20)};
}

Fields Reduction::fields() const {
    return {FIELD(inx, 10),    FIELD(編號, 11),   FIELD(序1, 5),   FIELD(序2, 5),     FIELD(數量, 5),
            FIELD(減因, 10),   FIELD(減損, 16),   FIELD(減日),     FIELD(減號, 9),    FIELD(減核, 32),
            FIELD(減傳字, 10), FIELD(減傳號, 10), FIELD(地點, 16), FIELD(單價, 16, 5)};
}

Fields ValueChange::fields() const {
    // `增單` may be negative, and the minus sign takes a place: 9 digits fit before the point, 8 in
    // a decrease.
    return {FIELD(inx, 10),  FIELD(編號, 11), FIELD(序1, 5),      FIELD(序2, 5),     FIELD(數量, 5),
            FIELD(增日),     FIELD(增號, 9),  FIELD(增單, 15, 5), FIELD(增傳字, 10), FIELD(增傳號, 10),
            FIELD(增因, 40), FIELD(減核, 32), FIELD(使用, 16)};
}

// The members are references, so this object must not outlive `root`. One `marked` setting goes to
// all five tables.
MovableTables::MovableTables(DataRoot& root, WorkArea area, Marked marked)
    : root(root),
      area(area),
      batches(batchTable(root, area, marked)),
      holdings(holdingTable(root, area, marked)),
      reductions(reductionTable(root, area, marked)),
      valueChanges(valueChangeTable(root, area, marked)),
      catalogue(catalogueTable(root, area, marked)) {}

}  // namespace vurevidi
