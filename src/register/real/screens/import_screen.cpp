#include "register/real/screens/import_screen.h"

#include "records/settings.h"
#include "register/real/land_value_import.h"
#include "register/real/land_value_workbook.h"

namespace vurevidi::real {

ImportScreen::ImportScreen(Session& session)
    : WorkScreen(session, "土地公告地價調整匯入", "土地公告地價調整"), tables_(root(), currentArea(root())) {
    setSubtitle(nameOf(tables_.area));
    date_.setDate(today());
    const ui::Form source{
        1, {format_, ui::Row{ui::Grow{path_}, make<Button>("瀏覽", [this] { browse(); })}, date_}};
    const ui::Group warning{"請注意",
                            make<Label>("本作業會覆寫部份資料庫,請小心使用,作業前務必備份資料庫").wrapping()};
    setContent(ui::Column{ui::Group{"", source}, warning},
               {make<Button>("Excel", [this] { reviewLastImport(); }).named("review").hidden(), import_,
                returnButton("離         開")});
}

LandValueFormat ImportScreen::format() const {
    return format_.choice() == 1 ? LandValueFormat::Text : LandValueFormat::Workbook;
}

void ImportScreen::browse() {
    const bool isText = format() == LandValueFormat::Text;
    const PickerTexts texts{"土地公告地價調整匯入", isText ? "選擇txt檔" : "選擇xls檔", "選擇"};
    file_ = desktop().pickFileWorded(texts, isText ? "文字檔 (*.txt)" : "Excel (*.xls)").value_or(Path());
    // A path is only shown, so it may hold characters that the tables could not.
    path_.QLineEdit::setText(Words(file_.string()));
    import_.setEnabled(!file_.empty());
}

bool ImportScreen::clerkAgrees() {
    const auto agrees = [this](const Words& text) {
        return desktop().show({.text = text, .buttons = Message::Buttons::OkCancel, .title = "注意"}) ==
               Answer::Ok;
    };
    return agrees("請做好備份工作後,按[確定]繼續") && agrees("為了安全起見,按[確定]繼續");
}

void ImportScreen::import() {
    if (date_.date().isEmpty()) return refuse("請先輸入「日期」!!");
    if (!clerkAgrees()) return;
    const Path log = [this] {
        const Progress progress(*this, "匯入中…");
        return importLandValues(tables_, readLandValues(root().files(), file_, format()), date_.date(),
                                session().clock());
    }();
    desktop().viewFile(log);
    say("更新完畢,產生記錄檔於:\n" + log.string(), "成功");
}

void ImportScreen::reviewLastImport() {
    if (!landValueLog.exists(root())) return say("尚未有匯入資料,本功能無法使用", "注意");
    desktop().showWorkbook(landValueWorkbook(tables_, landValueLog(root()).rows(), LandValueSheet::Review),
                           "公告地價匯入記錄");
}

}  // namespace vurevidi::real
