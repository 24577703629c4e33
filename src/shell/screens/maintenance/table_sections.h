#pragma once

#include "common/forms/forms.h"
#include "common/forms/path_box.h"
#include "records/work_area.h"

/// The sections that export, rebuild and convert whole tables.
namespace vurevidi::shell {

/// 轉換財產資料成 XLS 格式
class ExportSection : public Panel {
public:
    ExportSection(Panel& parent, WorkArea area);

private:
    void pickFolder();
    void run();

    WorkArea area_;
    PathBox& folder_ = make<PathBox>("轉換後目錄設定");
    Button& run_ = make<Button>("確認執行轉換", [this] { run(); }).disabled();
};

/// The rebuild of the combined table, the air-conditioner change, and the conversion behind its access code.
class ToolsSection : public Panel {
public:
    /// `leaveScreen` runs after a tool that has changed every work area.
    ToolsSection(Panel& parent, WorkArea area, Action leaveScreen);

private:
    void rebuild();
    void changeAirConditioners();
    void checkAccessCode();
    void convert();

    WorkArea area_;
    Action leaveScreen_;
    TextBox& accessCode_ =
        make<TextBox>("系統維護", 30).password().sized(12).onLeave([this] { checkAccessCode(); });
    Button& convert_ = make<Button>("系統轉換", [this] { convert(); }).hidden();
};

}  // namespace vurevidi::shell
