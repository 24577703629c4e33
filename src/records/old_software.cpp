/*
 * Lists the stored fields of the old scheme's titles and items, which share the four-character
 * title number `編號`.
 */
#include "records/old_software.h"

namespace vurevidi {

Fields SoftwareTitle::fields() const {
    return {FIELD(編號, 4),  FIELD(名稱, 50), FIELD(別, 8),    FIELD(功能, 50),
            FIELD(版別, 10), FIELD(使數, 4),  FIELD(硬體, 40), FIELD(環境, 40)};
}

Fields SoftwareItem::fields() const {
    // `保管單位` is the 21st entry, the one that `upgradeOldSchemeItems` adds to a table of twenty
    // fields. Renaming it here means renaming it there.
    return {FIELD(編號, 4),      FIELD(序, 4),    FIELD(版本, 20),   FIELD(數量, 6),    MEMO(文件),
            FIELD(租金, 15),     FIELD(總價, 15), FIELD(啟用),       FIELD(購置),       FIELD(減日),
            FIELD(來源, 16),     FIELD(來單, 30), FIELD(媒體, 10),   FIELD(媒數, 3),    FIELD(減損, 16),
            FIELD(處理, 16),     FIELD(轉贈, 30), FIELD(保管人, 16), FIELD(使用人, 16), FIELD(使用單位, 16),
            FIELD(保管單位, 14), FIELD(源, 20),   FIELD(補助, 60),   FIELD(會計, 20),   FIELD(傳字, 10),
            FIELD(傳號, 10),     FIELD(新號, 12), FIELD(攤, 2),      FIELD(補金, 15)};
}

}  // namespace vurevidi
