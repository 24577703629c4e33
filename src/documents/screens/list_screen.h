/*
 * Declares the list and label screen and wires its controls to the handlers as the members are
 * initialised. The option groups hold positions, which `kind`, `basis` and `subOrder` turn into
 * enum values for the handlers and the request. Several controls start hidden or disabled and are
 * opened by the handlers as the user's choices make them meaningful.
 */
#pragma once

#include "documents/lists/list_request.h"
#include "documents/screens/controls.h"
#include "documents/screens/seal_panel.h"
#include "records/settings.h"

namespace vurevidi::documents {

/// Prints the detail, inventory and check lists and the labels.
class ListScreen : public WorkScreen {
public:
    explicit ListScreen(Session& session);

private:
    // A plain cast without a range check, so a caption added to `kind_` needs a `ListKind` value
    // at the same position. The same goes for `basis` and `basis_`.
    ListKind kind() const { return ListKind(kind_.choice()); }
    PagingBasis basis() const { return PagingBasis(basis_.choice()); }
    PagingBasis subOrder() const;

    ui::Item settingsRow();
    ui::Item contentGroup();
    void kindChosen();
    void basisChosen();
    void offerUnpaged();
    void searchLeft();
    void valuePicked(const Choice& value);
    void allClicked();
    void allDatesClicked();
    // Not const, because collecting the dates may write today into the end box.
    ListRequest request();
    void saveWorkbook(const RowSet& details);
    void printList();
    void cleanUp() override;

    Movables movables_{root(), currentArea(root())};

    /// In the order of `ListKind`.
    Options& kind_ =
        make<Options>("",
                      std::vector<Words>{"明細表", "盤點", "財產標籤", "自設標題", "檢查單", "補助款標籤"}, 2)
            .named("報表選項")
            .onChoose([this] { kindChosen(); });
    // Opened by `kindChosen` only for the kind with its own title.
    TextBox& ownTitle_ = make<TextBox>("標題", 30).sized(20).named("標題").disabled();

    /// In the order of `PagingBasis`.
    Options& basis_ = make<Options>("", std::vector<Words>{"使用單位", "保管人", "存放地點", "經費來源"}, 1)
                          .named("分頁依據")
                          .disabled()
                          .onChoose([this] { basisChosen(); });
    // Each says what it sorts within, since both offer the location.
    Options& withinUnit_ =
        make<Options>("", std::vector<Words>{"單位內依保管", "單位內依地點"}).named("Sort1");
    // The captions of both sort groups follow the arrays in `subOrder`, with the first caption at
    // index 1. Changing one order means changing the other.
    Options& withinCustodian_ =
        make<Options>("", std::vector<Words>{"保管內依單位", "保管內依地點"}).named("Sort2");
    CheckBox& withinLocation_ = make<CheckBox>("依保管分頁").named("保管分頁");
    CheckBox& unpaged_ = make<CheckBox>("不分頁").named("不分頁").hidden();

    CheckBox& allDates_ =
        make<CheckBox>("全部日期範圍").named("Check3").onClick([this] { allDatesClicked(); });
    DateBox& start_ = make<DateBox>("開始").named("開始");
    DateBox& end_ = make<DateBox>("結束").named("結束");
    NumberBox& lowestPrice_ = make<NumberBox>("自", "###,###,###").named("Text11");
    NumberBox& highestPrice_ = make<NumberBox>("到", "###,###,###").named("Text10");

    CheckBox& counted_ = make<CheckBox>("已點").named("Check5").tip("盤點結果印為「已點」");
    CheckBox& itemByItem_ = make<CheckBox>("條碼").named("Check13").tip("盤點清冊逐件列出，並加印條碼");
    CheckBox& toFile_ = make<CheckBox>("至檔案").named("Check11");
    CheckBox& nonConsumables_ = make<CheckBox>("併入非消耗品").named("Check14");
    // This box and the next two apply to labels only; `kindChosen` shows and hides them together.
    CheckBox& software_ = make<CheckBox>("無形資產").named("Check4").hidden();
    CheckBox& barCodes_ = make<CheckBox>("加印條碼").named("Check6").hidden();
    CheckBox& withoutBooks_ = make<CheckBox>("不印圖書").named("Check7").hidden();

    // Disabled until a basis is chosen, since a search looks among the values of that basis.
    TextBox& search_ =
        make<TextBox>("輸入查詢索引：", 60).sized(20).named("Text9").disabled().onLeave([this] {
            searchLeft();
        });
    // `ListColumns::onPick` returns the columns themselves, so the rule can be set here and the
    // reference still bound.
    ListColumns& values_ =
        make<ListColumns>(std::vector{"List2", "List3", "List5"}, 14, 13).onPick([this](const Choice& value) {
            valuePicked(value);
        });
    // Holds the picked values themselves: there is no second copy, and `request` takes the keys
    // from this box.
    ListBox& chosen_ = make<ListBox>("選入內容", 14).named("List4");
    CheckBox& all_ = make<CheckBox>("全部").named("全部").onClick([this] { allClicked(); });
    SealPanel& seals_ = make<SealPanel>(SealPanel::Style{1, "List1", "用　印　人　選　項", true});

    CheckBox& preview_ = make<CheckBox>("預覽").named("Check1");
    Button& print_ = make<Button>("開始列印", [this] { printList(); }).named("開始列印").primary().disabled();
    // Kept as a member so that `printList` can move the focus to it when it is done.
    Button& return_ = returnButton();
};

}  // namespace vurevidi::documents
