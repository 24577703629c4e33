#pragma once

#include "common/forms/forms.h"
#include "common/forms/path_box.h"
#include "depreciation/schoolfund/upload.h"

namespace vurevidi::schoolfund {

/// Writes the upload file from the list that was printed last.
class UploadPanel : public Panel {
public:
    explicit UploadPanel(Panel& parent);

    /// Without a list the button is disabled.
    void offer(std::optional<StagedList> list);

private:
    void showFolder();
    void pickFolder();
    void upload();

    std::optional<StagedList> list_;

    ComboBox& authority_ = make<ComboBox>("上屬單位").named("Combo1");
    PathBox& folder_ =
        make<PathBox>("指定路徑").named("Text20").onClick("按一下以選擇資料夾", [this] { pickFolder(); });
    Label& status_ = make<Label>().named("uploadStatus");
    Button& upload_ = make<Button>("產生「國有財產增減上傳檔案」", [this] { upload(); }).named("Command7");
};

}  // namespace vurevidi::schoolfund
