/*
 * Declares a screen that keeps its own RealTables and one file path, with boxes for the file kind,
 * the path and a date. The path box is read-only, and the import button starts disabled, so it
 * must be enabled before a click can reach import().
 */
#pragma once

#include "common/forms/forms.h"
#include "records/real.h"
#include "register/real/land_value_file.h"

namespace vurevidi::real {

/// Imports announced land values into the land register of the current work area.
class ImportScreen : public WorkScreen {
public:
    explicit ImportScreen(Session& session);

private:
    LandValueFormat format() const;
    void browse();
    bool clerkAgrees();
    void import();
    void reviewLastImport();

    RealTables tables_;
    Path file_;

    Options& format_ =
        make<Options>("檔案種類", std::vector<Words>{"文字檔", "Excel"}).starting(1).named("choice");
    TextBox& path_ = make<TextBox>("匯入檔位置", 50).readOnly().named("path");
    DateBox& date_ = make<DateBox>("日期").sized(11).named("日期");
    Button& import_ = make<Button>("匯入", [this] { import(); }).primary().named("更新").disabled();
};

}  // namespace vurevidi::real
