/*
 * Lays down how each row type is stored: its fields, their order and their widths. The reports
 * page sizes its edit boxes from the same layouts, so a width changed here also changes what the
 * clerk types into.
 */
#include "foundation/work_tables.h"

namespace vurevidi::foundation {

Fields SummaryLine::fields() const {
    return {FIELD(項, 14), FIELD(原有, 15), FIELD(新增, 15), FIELD(減少, 15), FIELD(現有, 15)};
}

Fields DecreaseLine::fields() const {
    return {FIELD(項目, 8),  FIELD(品名, 30),     FIELD(金額, 15),   FIELD(數量, 10), FIELD(單位, 10),
            FIELD(原購日期), FIELD(減少原因, 40), FIELD(董事會日期), FIELD(備註, 60)};
}

// Joined texts are as wide as all their parts, so that nothing is cut.
Fields LandIncrease::fields() const {
    // Areas keep two decimals, while amounts are stored in whole 元.
    return {FIELD(a05, 9),  FIELD(購置日期), FIELD(面積, 12, 2), FIELD(金額, 15), FIELD(備註, 60),
            FIELD(a02, 10), FIELD(a03, 10),  FIELD(a04, 41),     FIELD(a13, 30)};
}

Fields BuildingIncrease::fields() const {
    return {FIELD(建物名稱, 101), FIELD(s1),       FIELD(面積, 12, 2), FIELD(s4, 15),
            FIELD(免稅文號, 60),  FIELD(樓層, 20), FIELD(座落土地, 48)};
}

Fields MovableIncrease::fields() const {
    return {FIELD(品名, 30), FIELD(新日),      FIELD(數量, 10), FIELD(總價, 15), FIELD(補助, 60),
            FIELD(編號, 11), FIELD(型式, 100), FIELD(單位, 10), FIELD(序1, 5),   FIELD(序2, 5)};
}

}  // namespace vurevidi::foundation
