#include "shell/screens/checks_screen.h"

#include <functional>

#include "common/forms/with_progress.h"
#include "records/work_area.h"
#include "shell/checks/catalogue_names.h"
#include "shell/checks/consistency.h"
#include "shell/checks/municipalities.h"

namespace vurevidi::shell {

ChecksScreen::ChecksScreen(Session& session, bool passwordAccepted)
    : WorkScreen(session, "異常偵測", "異常偵測") {
    setSubtitle(nameOf(WorkArea::General));
    findings_.column("異常原因", 84, std::identity());
    check_.tip("列出找不到所屬資料的紀錄，不會更動任何資料");
    convert_.tip("將土地、土地改良物及房屋的縣、鄉鎮市改為直轄市的市、區");
    browse_.tip("選擇只有編號、品名、年限、單位四個欄位的 dbf 檔");
    setAllEnabled(passwordAccepted, convert_, browse_);

    std::vector<ui::Item> buttons{check_, convert_, returnButton("離         開")};
    if (!passwordAccepted) {
        buttons.insert(buttons.begin(),
                       {make<Label>("輸入密碼後才能轉換或更新資料。").note(), ui::Stretch{}});
    }
    setContent(ui::Column{ui::Grow{findings_},
                          ui::Group{"更新財產名稱作業", ui::Row{ui::Grow{supplied_}, browse_, update_}}},
               buttons);
}

void ChecksScreen::check() {
    findings_.setRows({});
    findings_.setRows(withProgress(*this, "偵測中…", [&] { return consistencyFindings(root()); }));
}

void ChecksScreen::convert() {
    withProgress(*this, "轉換中…", [&] { convertToMunicipalities(root()); });
    say("d1\\a2.dbf,d1\\a4.dbf d1\\a5.dfb\n轉換完畢", "ok");
}

void ChecksScreen::browse() {
    supplied_.setPath(desktop().pickFileWorded(
        {.title = "財產名稱更新", .nameCaption = "選擇dbf檔", .acceptCaption = "選擇"},
        "資料表 (*.dbf *.DBF)"));
    update_.setEnabled(supplied_.path().has_value());
}

void ChecksScreen::updateNames() {
    const auto items = readSuppliedCatalogue(root().files(), supplied_.path().value());
    if (!items) return say("所選dbf有誤", "注意");
    withProgress(*this, "更新中…", [&] { updateCatalogueNames(root(), *items); });
    say("更新完畢", "成功");
}

}  // namespace vurevidi::shell
