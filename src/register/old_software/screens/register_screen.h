/*
 * Declares a screen whose widgets are references set up by their own initialisers, nearly all of
 * them tied through a form to one field of the row being edited. A form shows a whole row and
 * reads it back, so saving needs no copying from widget to widget. Members are initialised in the
 * order of their declaration: the forms have to stand before the widgets made through them, and
 * the trackers of typed input after those widgets.
 */
#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "register/old_software/screens/batch_change.h"
#include "register/old_software/screens/print_area.h"

namespace vurevidi::old_software {

/// 電腦軟體管理作業: the software titles of the old intangible scheme, the items bought of each, their
/// documents and the batch change of their holders.
class RegisterScreen : public WorkScreen {
public:
    explicit RegisterScreen(Session& session);

private:
    void cleanUp() override;
    ui::Item titleArea();
    ui::Item itemArea();
    void setUpGrids();
    void offerTitleChoices();
    void showTitles();
    void chooseTitle(std::size_t row);
    void showItemsOf(const Text& title);
    void saveTitle();
    void deleteTitle();
    void startItem();
    void chooseItem(std::size_t row);
    void saveItem();
    void deleteItem();
    void printCard();
    void offerUsers();
    void offerCustodians();
    void fundingLeft();
    SoftwareTitle titleOnScreen() const;

    RowForm<SoftwareTitle> titleForm_{*this};
    RowForm<SoftwareItem> itemForm_{*this};
    // Rows behind titleList_ and items_ behind itemList_: a row number of the grid is the index
    // here.
    std::vector<SoftwareTitle> titles_;
    std::vector<SoftwareItem> items_;

    // Read-only because it is the key of the title, set by the code from nextTitleNumber or from a
    // chosen row.
    TextBox& number_ = titleForm_.text("軟體編號", &SoftwareTitle::編號).readOnly();
    // A pick gets its fixed texts here, while a combo gets its texts later through setTexts.
    ComboBox& kind_ = titleForm_.pick("軟體別", &SoftwareTitle::別, {"系統軟體", "軟體工具", "應用軟體"});
    TextBox& name_ = titleForm_.text("名稱", &SoftwareTitle::名稱);
    ComboBox& function_ = titleForm_.combo("功能", &SoftwareTitle::功能);
    ComboBox& edition_ = titleForm_.combo("使用版別", &SoftwareTitle::版別);
    SpinBox& users_ = titleForm_.tie(make<SpinBox>("使用者數", 0, 1000), &SoftwareTitle::使數);
    ComboBox& hardware_ = titleForm_.combo("硬體", &SoftwareTitle::硬體);
    ComboBox& environment_ = titleForm_.combo("作業環境", &SoftwareTitle::環境);
    Grid& titleList_ = make<Grid>("", 8).named("titles");

    // Together with number_ this identifies an item, so it comes from nextSerial or from the
    // stored row and is not typed.
    TextBox& serial_ = itemForm_.text("序號", &SoftwareItem::序).readOnly();
    TextBox& version_ = itemForm_.text("版本", &SoftwareItem::版本);
    NumberBox& quantity_ = itemForm_.number("數量", &SoftwareItem::數量, "######");
    NumberBox& rent_ = itemForm_.number("月租金", &SoftwareItem::租金, "###,###,###");
    NumberBox& total_ = itemForm_.number("總金額", &SoftwareItem::總價, "###,###,###");
    DateBox& started_ = itemForm_.date("啟用日期", &SoftwareItem::啟用);
    // The caption speaks of the day the form was filled in, but the value is kept in 購置. A new
    // item starts with today.
    DateBox& entered_ = itemForm_.date("填表日期", &SoftwareItem::購置);
    DateBox& disposed_ = itemForm_.date("處理日期", &SoftwareItem::減日);
    ComboBox& source_ = itemForm_.combo("來源", &SoftwareItem::來源);
    ComboBox& sourceUnit_ = itemForm_.combo("來源單位", &SoftwareItem::來單);
    ComboBox& medium_ =
        itemForm_.pick("存放媒體", &SoftwareItem::媒體, {"光碟片", "磁碟片", "磁帶", "磁碟", "其他"});
    SpinBox& media_ = itemForm_.tie(make<SpinBox>("媒體數量", 0, 999), &SoftwareItem::媒數);
    // The empty first text lets an item stand without a reduction.
    ComboBox& reason_ =
        itemForm_.pick("減損原因", &SoftwareItem::減損, {"", "毀損", "不適用", "已更新版本", "合約到期"});
    ComboBox& disposal_ = itemForm_.combo("處理方式", &SoftwareItem::處理);
    ComboBox& receiver_ = itemForm_.combo("轉贈單位", &SoftwareItem::轉贈);
    ComboBox& custodianUnit_ = itemForm_.combo("保管單位", &SoftwareItem::保管單位);
    ComboBox& custodian_ = itemForm_.combo("保管人", &SoftwareItem::保管人);
    // The asterisk belongs to the caption alone; the name is given without it.
    ComboBox& usingUnit_ = itemForm_.combo("*使用單位", &SoftwareItem::使用單位).named("使用單位");
    ComboBox& user_ = itemForm_.combo("使用人", &SoftwareItem::使用人);
    ComboBox& funding_ = itemForm_.combo("經費補助", &SoftwareItem::補助);
    // Stands beside funding_ without a caption of its own, so the name and the hint say what it
    // is. Leaving funding_ fills it when it is 0.
    NumberBox& subsidy_ =
        itemForm_.number("", &SoftwareItem::補金, "###,###,###").named("補金").hint("補助金額");
    ComboBox& account_ = itemForm_.combo("會計科目", &SoftwareItem::會計);
    ComboBox& voucherWord_ = itemForm_.combo("傳票用字", &SoftwareItem::傳字);
    TextBox& voucherNumber_ = itemForm_.text("傳票用號", &SoftwareItem::傳號);
    TextBox& increaseNumber_ = itemForm_.text("增加單號", &SoftwareItem::新號);
    MemoBox& documents_ = itemForm_.memo("相關文件", &SoftwareItem::文件, 2);
    Grid& itemList_ = make<Grid>("", 6).named("items");
    // This button and the two after it stay disabled until startItem has put an item on screen.
    Button& saveItem_ = make<Button>("正確存檔", [this] { saveItem(); }).named("存檔細目").disabled();
    Button& deleteItem_ =
        make<Button>("刪除本筆", [this] { deleteItem(); }).named("刪除細目").passedByEnter().disabled();
    Button& printCard_ = make<Button>("列印保管單", [this] { printCard(); }).disabled();

    BatchChange& batchChange_ = make<BatchChange>();
    // Also serves printCard, which takes the signers and the seal from it.
    PrintArea& printArea_ = make<PrintArea>();
    /// What was typed into each entry since it was shown or saved.
    TypedInput& typedTitle_ = *new TypedInput(*this, titleForm_.widgets());
    // The widgets are asked for when this member is set up, so an item widget declared further
    // down would not be among them yet.
    TypedInput& typedItem_ = *new TypedInput(*this, itemForm_.widgets());
};

}  // namespace vurevidi::old_software
