#include "shell/screens/maintenance/table_sections.h"

#include "common/forms/with_progress.h"
#include "records/configuration.h"
#include "shell/maintenance/air_conditioners.h"
#include "shell/maintenance/combined_rebuild.h"
#include "shell/maintenance/table_conversion.h"
#include "shell/maintenance/table_export.h"

namespace vurevidi::shell {

ExportSection::ExportSection(Panel& parent, WorkArea area) : Panel(parent), area_(area) {
    const ui::Cells contents{{
        {make<Label>("內容區分").heading(), make<Label>("檔案名稱").heading()},
        {"土地", "A2"},
        {"土地改良物", "A4"},
        {"建築物", "A5"},
        {"一二類帳務", "A2A"},
        {"動產", "A3"},
        {"財產編號名稱", "PM"},
    }};
    Button& pick = make<Button>("...", [this] { pickFolder(); });
    Label& note =
        make<Label>("確認後，即將上列檔案轉換至指定目錄中，取相同檔名而成 XLS 檔案格式").note().wrapping();
    setContent(
        ui::Grow{ui::Group{"轉換財產資料成 XLS 格式", ui::Column{contents, ui::Row{ui::Grow{folder_}, pick},
                                                                 note, ui::Row{ui::Stretch{}, run_}}}});
}

void ExportSection::pickFolder() {
    folder_.setPath(desktop().pickFolder(root().folder().root_path()));
    run_.setEnabled(folder_.path().has_value());
}

void ExportSection::run() {
    withProgress(*this, "轉換中…", [&] { exportTables(root(), area_, folder_.path().value()); });
    desktop().beep();
    inform("資料檔轉換完畢!!");
}

ToolsSection::ToolsSection(Panel& parent, WorkArea area, Action leaveScreen)
    : Panel(parent), area_(area), leaveScreen_(std::move(leaveScreen)) {
    const ui::Cells tools{{
        {make<Button>("動產資料彙整入 A3", [this] { rebuild(); }),
         make<Label>("以現有動產重建 A3，供上列轉換使用。").note()},
        {make<Button>("更改冷氣機年限", [this] { changeAirConditioners(); }),
         make<Label>("已登錄者改列 501010603A，此後登錄者年限為 9 年。").note()},
    }};
    setContent(ui::Grow{ui::Group{"資料整理", ui::Column{ui::Row{tools, ui::Stretch{}},
                                                         ui::Row{accessCode_, convert_, ui::Stretch{}}}}});
}

void ToolsSection::rebuild() {
    withProgress(*this, "彙整中…", [&] { rebuildCombinedTable(root(), area_); });
    desktop().beep();
    inform("動產資料彙整完畢!!");
}

void ToolsSection::changeAirConditioners() {
    if (!confirm("確認「更改冷氣機年限」??")) return;
    std::string skipped;
    for (const WorkArea area :
         withProgress(*this, "更改中…", [&] { return changeAirConditionerCode(root()); }))
        skipped += "「" + nameOf(area) + "」";
    if (skipped.empty()) {
        warn("「更改冷氣機年限」完畢!!");
    } else {
        refuse(skipped + "的冷氣機序號與 501010603A 既有的序號重疊，其財產編號未予更改!!\n其餘部分已更改。");
    }
    leaveScreen_();
}

void ToolsSection::checkAccessCode() {
    const Text entry = accessCode_.text().trimmed();
    accessCode_.clear();
    if (entry == loadConfiguration(root()).accessCode) convert_.show();
}

void ToolsSection::convert() {
    if (!confirm("確認執行 Ver 3.0 系統轉換??")) return convert_.hide();
    withProgress(*this, "轉換中…", [&] { convertCombinedTables(root()); });
    warn("Ver 3.0 轉檔完畢!!");
    leaveScreen_();
}

}  // namespace vurevidi::shell
