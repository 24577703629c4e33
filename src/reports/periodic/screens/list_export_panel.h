#pragma once

#include "common/forms/forms.h"
#include "common/forms/path_box.h"
#include "reports/periodic/headings.h"

namespace vurevidi::periodic {

/// Writes the last increase/decrease list as an upload file or as the postings of a private school. Its
/// controls are never shown: clerks get both files from the depreciation and private-school screens.
class ListExportPanel : public Panel {
public:
    enum class Target { Upload, Accounting };

    /// The period is read from the screen's own controls.
    ListExportPanel(Panel& parent, const Options& periodKind, const DateBox& start);

    void enable() { export_.setEnabled(true); }
    void setTarget(Target target);

private:
    void pickFolder();
    /// Asks for the export folder when there is none.
    bool requireFolder();
    void upload();
    void post();

    const Options& periodKind_;
    const DateBox& start_;

    ComboBox& authority_ = make<ComboBox>("上屬單位").hidden().onLeave([this] { export_.setFocus(); });
    ComboBox& dataKind_ = make<ComboBox>("資料別").hidden().onLeave([this] { export_.setFocus(); });
    PathBox& folder_ =
        make<PathBox>("指定路徑").hidden().onClick("按一下以選擇資料夾", [this] { pickFolder(); });
    Button& export_ = make<Button>("").named("export").hidden().disabled();
};

}  // namespace vurevidi::periodic
