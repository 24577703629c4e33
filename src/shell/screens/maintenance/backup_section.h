#pragma once

#include "common/forms/forms.h"
#include "common/forms/path_box.h"

namespace vurevidi::shell {

/// 檔案備份還原
class BackupSection : public Panel {
public:
    /// `resetScreen` runs after every backup and restore, whatever came of it.
    BackupSection(Panel& parent, Action resetScreen);

private:
    enum Task { Backup = 1, Restore };

    void pickFolder();
    void run();
    void backUpInto(const Path& folder);
    void restoreFrom(const Path& folder);

    Action resetScreen_;
    Options& task_ =
        make<Options>("", std::vector<Words>{"財產檔案備份作業", "財產檔案還原作業"}).onChoose([this] {
            run_.setFocus();
        });
    PathBox& folder_ = make<PathBox>("備份路徑設定").onClick("按一下以選擇資料夾", [this] { pickFolder(); });
    Button& run_ = make<Button>("確認執行", [this] { run(); });
};

}  // namespace vurevidi::shell
