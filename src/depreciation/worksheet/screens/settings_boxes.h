#pragma once

#include "common/forms/row_form.h"
#include "records/settings.h"

namespace vurevidi::worksheet {

/// Boxes on the settings that store each edit at once. Call `load` when all are made.
class SettingsBoxes : public RowForm<Settings> {
public:
    explicit SettingsBoxes(Panel& panel) : RowForm(panel), panel_(panel) {
        bind([this](const Edit& edit) { updateSettings(panel_.root(), edit); });
    }

    void load() { show(settings(panel_.root())); }

    DateBox& baseDate() { return date("基準日", &Settings::基日).named("txt基日"); }
    TextBox& fundName() { return text("基金名稱", &Settings::基金).sized(20); }
    Options& residualOption() {
        return tie(panel_.make<Options>("殘值所餘年數", std::vector<Words>{"1", "無"}), &Settings::殘);
    }

private:
    Panel& panel_;
};

}  // namespace vurevidi::worksheet
