/*
 * Holds the field list of the earlier layout and extends an older table with the price and
 * service-life fields from it.
 */
#include "records/combined.h"

namespace vurevidi {

Fields CombinedRow::fields() const {
    return {FIELD(inx, 10),    FIELD(編號, 11),    FIELD(序1, 5),     FIELD(序2, 5),     FIELD(數量, 5),
            FIELD(總價, 15),   FIELD(補助, 60),    FIELD(補額, 15),   FIELD(廠牌, 50),   FIELD(型式, 50),
            FIELD(廠商, 4),    FIELD(新日),        FIELD(購日),       FIELD(新因, 10),   FIELD(新號, 12),
            FIELD(新會計, 20), FIELD(新傳字, 10),  FIELD(新傳號, 10), FIELD(使用, 16),   FIELD(保管, 16),
            FIELD(地點, 16),   FIELD(來源, 20),    FIELD(移日),       FIELD(移號, 9),    FIELD(原保, 16),
            MEMO(memo),        FIELD(增日),        FIELD(增號, 9),    FIELD(增值, 15),   FIELD(增傳字, 10),
            FIELD(增傳號, 10), FIELD(增因, 40),    FIELD(減日),       FIELD(減因, 10),   FIELD(減損, 16),
            FIELD(減號, 9),    FIELD(減核, 32),    FIELD(減傳字, 10), FIELD(減傳號, 10), FIELD(單價, 16, 5),
            FIELD(補單, 10),   FIELD(增單, 15, 5), FIELD(年限, 2)};
}

// `namedFields` takes the specifications from the list above, so a width changed there also
// changes what is asked for here.
void addUnitPrices(Dbf& combined) {
    combined.widen(namedFields<CombinedRow>({"單價", "補單", "增單"}));
}

// One call gives a table the prices and the life. Unlike the prices, `年限` is not widened where it
// exists already.
void addServiceLife(Dbf& combined) {
    addUnitPrices(combined);
    combined.addMissing(namedFields<CombinedRow>({"年限"}));
}

}  // namespace vurevidi
