/*
 * Fills in the software change screen for eight kinds of change and pictures the page of each.
 * Nothing is saved, so row 0 stays the same holding in every round.
 */
#include <utility>

#include "gallery.h"
#include "register/movable/screens/change_screen.h"

namespace vurevidi::test {
namespace {

TEST_F(Gallery, SoftwareChanges) {
    open<movable::SoftwareChangeScreen>();
    pick("目", "應用軟體");
    pick("品名", "繪圖設計軟體");
    shoot("start");
    // Each kind on the twelve copies of the design software, none of them posted.
    for (const auto& [kind, page] : {std::pair("移動", "transfer"),
                                     {"增值", "increase"},
                                     {"減值", "decrease"},
                                     {"變賣", "sale"},
                                     {"報廢", "scrapping"},
                                     {"損失", "loss"},
                                     {"撥出", "transfer-out"},
                                     {"贈與", "donation"}}) {
        clickCell("序號", 0);
        pick("異動項目", kind);
        // Serial 3 with a quantity of 2 means copies 3 and 4, so the change falls inside the range
        // and touches neither end.
        type("異動序號", "3");
        type("異動數量", "2");
        type("異動單號", "11412-041");
        shoot(page);
    }
}

}  // namespace
}  // namespace vurevidi::test
