#include "gallery.h"
#include "register/movable/cards.h"
#include "register/movable/labels.h"
#include "register/movable/loan_receipt.h"
#include "register/movable/registration.h"
#include "register/movable/screens/voucher_screen.h"

namespace vurevidi::test {
namespace {

using namespace movable;

TEST_F(Gallery, MovableVouchers) {
    open<VoucherScreen>();
    for (const char* kind : {"財產增加單", "財產減損單", "財產移動單", "財產增減值單", "財產撥出單"}) {
        click(kind);
        click("依「入帳日期」條件列印 ");
        type("開始日期", "0113/01/01");
        click("開始列印");
    }
    click("財產增加單");
    click("依「入帳日期」條件列印 ");
    type("開始日期", "0114/10/01");
    click("首長用印");
    click("有第四聯");
    click("不分聯");
    click("開始列印");
    shoot();
}

TEST_F(Gallery, MovableLabelsAndCards) {
    const Movables movables(root, WorkArea::General);
    std::vector<LabelSource> sources;
    for (RowId id = 0; id < 12; ++id) sources.push_back(*labelSourceOf(movables, movables.holdings[id * 20]));
    const auto labels = labelsOf(sources, settings(root), movables.area);
    print(subsidyLabelReport(root, labels));
    for (const int sheet : {1, 2, 3}) {
        updateSettings(root, [&](Settings& stored) { stored.標 = sheet; });
        for (const bool barCodes : {false, true}) print(labelReport(root, labels, barCodes, 2));
    }
    const ValueChange& change = movables.valueChanges[0];
    const Holding& holding = movables.holdings[*movables.holdingAt(change.編號, change.序1.toInt())];
    for (const bool newStyle : {false, true}) {
        updateSettings(root, [&](Settings& stored) { stored.新 = newStyle; });
        print(typeACardReport(movables, typeACards(movables, serialCards(movables, holding)), {true, true}));
    }
    print(loanReceipt(root, {"12", now.date, "數位相機", "DC-200", 1, "臺", "501010603", "00003", "林怡君",
                             "教師", "陳志明"}));
}

}  // namespace
}  // namespace vurevidi::test
