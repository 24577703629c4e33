/*
 * Prints the lists and vouchers of real property from the documents screen. A helper prints a
 * report once for each of the three kinds, and options are switched between rounds, so what a
 * print shows depends on the clicks before it.
 */
#include <array>

#include "gallery.h"
#include "register/real/screens/documents_screen.h"

namespace vurevidi::test {
namespace {

constexpr std::array kindOptions{"土地", "土地改良物", "房屋建築及設備"};

TEST_F(Gallery, RealLists) {
    open<real::DocumentsScreen>();
    click("加印用印位置");
    const auto printEachKind = [&](const char* report) {
        click(report);
        for (const char* kind : kindOptions) {
            click(kind);
            click("開始列印");
        }
    };
    printEachKind("明細分類帳");
    for (const bool newStyle : {false, true}) {
        updateSettings(root, [&](Settings& stored) { stored.新 = newStyle; });
        for (int paging = 0; paging < 2; ++paging) {
            printEachKind("明細清冊");
            // Clicked after each round, twice per style, so the second style starts with the same
            // paging as the first.
            click("依地段分頁");
        }
    }
    click("excel_明細清冊");
    // One message for each of the three exports that follow.
    for (std::size_t kind = 0; kind < kindOptions.size(); ++kind) expect("處理完畢");
    printEachKind("明細清冊");

    type("開始", "0100/01/01");
    pick("申報期別", "二");
    printEachKind("增減半年報表(A3)");
    click("結存表");
    click("開始列印");

    click("全部日期");
    for (const char* grouping : {"地段", "使用單位"}) {
        click(grouping);
        // Read anew for each grouping, because the entries change with it.
        pick("List1", entries("List1").front());
        click("土地清冊");
    }
    click("明細清冊");
    shoot();
}

TEST_F(Gallery, RealVouchers) {
    open<real::DocumentsScreen>();
    type("開始", "0100/01/01");
    type("編號", "114-0031");
    click("不分聯");
    for (const char* voucher : {"財產增減值單", "財產減損單", "財產增加單"}) {
        click(voucher);
        click("開始列印");
    }
    // 財產增加單 was chosen last in the loop, so it is the one printed again.
    click("首長用印");
    click("全部日期範圍");
    click("開始列印");
}

}  // namespace
}  // namespace vurevidi::test
