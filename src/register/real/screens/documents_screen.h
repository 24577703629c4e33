#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "records/settings.h"
#include "register/movable/screens/copy_boxes.h"
#include "register/real/documents/lists.h"
#include "register/real/screens/date_range_boxes.h"
#include "register/real/screens/screen_parts.h"

namespace vurevidi::real {

/// Prints the vouchers, cards, lists and statements of real property. It never changes the register.
class DocumentsScreen : public WorkScreen {
public:
    explicit DocumentsScreen(Session& session);

private:
    /// In the order of their options.
    enum ReportChoice { DetailList = 1, DetailLedger, HalfYear, PropertyCards, BalanceStatement };

    void nameCopyBoxes();
    void layOut();

    void kindChosen();
    void reportChosen();
    void voucherChosen();

    void printChosen();
    void printKindCards(Kind kind);
    void printList(Kind kind, const DateRange& dates);
    void printVouchers(DateRange dates);
    void exportHouses();

    RealTables tables_{root(), currentArea(root())};

    Options& kind_ =
        make<Options>("", kindCaptions(), 1).named("Optiongroup1").onChoose([this] { kindChosen(); });
    Options& report_ =
        make<Options>("",
                      std::vector<Words>{"明細清冊", "明細分類帳", "增減半年報表(A3)", "財產卡", "結存表"}, 1)
            .named("Optiongroup3")
            .onChoose([this] { reportChosen(); });
    CheckBox& cardsAsWorkbook_ = make<CheckBox>("Excel").named("Excel").hidden();
    CheckBox& listAsWorkbook_ = make<CheckBox>("Excel").named("excel_明細清冊").hidden();
    CheckBox& bySection_ =
        make<CheckBox>("依地段分頁").named("Check8").tip("土地的明細清冊，每一地段另起一頁");
    ComboBox& term_ = make<ComboBox>("申報期別", std::vector<Text>{"一", "二", "三", "四"})
                          .sized(4)
                          .named("Combo1")
                          .tip("印在增減半年報表的表頭");

    /// In the order of `VoucherKind`.
    Options& voucher_ = make<Options>("", std::vector<Words>{"財產增加單", "財產增減值單", "財產減損單"}, 1)
                            .named("Optiongroup2")
                            .onChoose([this] { voucherChosen(); });
    TextBox& voucherNumber_ = make<TextBox>("編號", 20).sized(14).named("Text3");
    CheckBox& headSeal_ = make<CheckBox>("首長用印").named("Check9").tip("財產增加單加印機關首長的用印位置");

    DateRangeBoxes& dates_ =
        make<DateRangeBoxes>("全部日期範圍", DateRangeBoxes::Names{"開始", "結束", "Check2"});
    CheckBox& preview_ =
        make<CheckBox>("是否預覽列印").named("Check1").onClick([this] { print_.setFocus(); });
    CheckBox& withSeals_ =
        make<CheckBox>("加印用印位置").named("Check3").onClick([this] { print_.setFocus(); });
    movable::CopyBoxes& copies_ = make<movable::CopyBoxes>(preview_, movable::CopyBoxes::Kind::ThreeCopies);
    Button& print_ = make<Button>("開始列印", [this] { printChosen(); }).primary().named("Command1");

    /// In the order of `HouseSheet`. The export is not offered to the clerk.
    Options& houseSheet_ =
        make<Options>("匯出房屋資料至 reg\\excel  資料夾中",
                      std::vector<Words>{"房屋資料主檔", "房屋基地資料主檔", "使用單位主檔"})
            .named("houseSheet")
            .hidden()
            .onChoose([this] { exportHouses(); });
};

}  // namespace vurevidi::real
