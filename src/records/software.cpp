#include "records/software.h"

namespace vurevidi {

Fields SoftwareCatalogueItem::fields() const {
    return {FIELD(編號, 11), FIELD(品名, 30),   FIELD(年限, 2),
            FIELD(單位, 8),  FIELD(殘值, 4, 2), FIELD(分類說明, 100)};
}

Fields SoftwareBatch::fields() const {
    return {FIELD(inx, 10),     FIELD(編號, 11),   FIELD(軟體名稱, 50), FIELD(廠牌, 50), FIELD(補助, 60),
            FIELD(新日),        FIELD(購日),       FIELD(新因, 10),     FIELD(新號, 12), FIELD(新會計, 20),
            FIELD(新傳字, 10),  FIELD(新傳號, 10), MEMO(memo),          FIELD(pic, 100), FIELD(單價, 16, 5),
            FIELD(補單, 16, 5), FIELD(公用, 6),    FIELD(附件, 100),    FIELD(年限, 2),  FIELD(註, 100)};
}

Fields SoftwareHolding::fields() const {
    return {FIELD(inx, 10),        FIELD(編號, 11),     FIELD(序1, 5),
            FIELD(序2, 5),         FIELD(數量, 6),      FIELD(使用單位, 16),
            FIELD(使用人, 16),     FIELD(保管單位, 16), FIELD(保管人, 16),
            FIELD(地點, 16),       FIELD(移日),         FIELD(移號, 9),
            FIELD(原保管單位, 16), FIELD(原保管人, 16), FIELD(原使用單位, 16),
            FIELD(原使用人, 16),   MEMO(memo),          FIELD(來源, 20)};
}

Fields SoftwareReduction::fields() const {
    return {FIELD(inx, 10),     FIELD(編號, 11), FIELD(序1, 5),   FIELD(序2, 5),  FIELD(數量, 5),
            FIELD(單價, 16, 5), FIELD(減日),     FIELD(減因, 10), FIELD(減號, 9), FIELD(減傳字, 10),
            FIELD(減傳號, 10),  FIELD(減損, 16), FIELD(減核, 32), FIELD(地點, 14)};
}

Fields SoftwareValueChange::fields() const {
    return {FIELD(inx, 10),    FIELD(編號, 11),     FIELD(序1, 5),     FIELD(序2, 5),
            FIELD(數量, 5),    FIELD(保管單位, 16), FIELD(保管人, 16), FIELD(使用單位, 16),
            FIELD(使用人, 16), FIELD(增日),         FIELD(增號, 9),    FIELD(增單, 15, 5),
            FIELD(增傳字, 10), FIELD(增傳號, 10),   FIELD(增因, 40),   FIELD(減核, 32)};
}

Fields SoftwareProposal::fields() const {
    return {FIELD(編號, 12), FIELD(序, 12),   FIELD(數量, 5), FIELD(總會, 10), FIELD(原因, 30),
            FIELD(新日),     FIELD(品名, 30), FIELD(年限, 2), FIELD(單位, 8),  FIELD(型式, 50),
            FIELD(使用, 20), FIELD(區分, 1),  FIELD(意見, 40)};
}

SoftwareTables::SoftwareTables(DataRoot& root, Marked marked)
    : root(root),
      batches(softwareBatches(root, marked)),
      holdings(softwareHoldings(root, marked)),
      reductions(softwareReductions(root, marked)),
      valueChanges(softwareValueChanges(root, marked)),
      catalogue(softwareCatalogue(root, marked)) {}

}  // namespace vurevidi
