#include "shell/screens/maintenance/backup_section.h"

#include "common/forms/with_progress.h"
#include "records/folders.h"
#include "shell/backup.h"

namespace vurevidi::shell {

BackupSection::BackupSection(Panel& parent, Action resetScreen)
    : Panel(parent), resetScreen_(std::move(resetScreen)) {
    folder_.setPath(storedFolder(root(), &Settings::back));
    setContent(ui::Grow{ui::Group{"檔案備份還原", ui::Column{task_, folder_, ui::Row{ui::Stretch{}, run_}}}});
}

void BackupSection::pickFolder() {
    storePickedFolder(root(), &Settings::back, desktop().pickFolder(folder_.path().value_or(Path())));
    folder_.setPath(storedFolder(root(), &Settings::back));
}

void BackupSection::run() {
    if (!folder_.path()) return refuse("請先設定「備份路徑」!!");
    guarded(*this, [this] {
        if (task_.choice() == Backup) backUpInto(*folder_.path());
        if (task_.choice() == Restore) restoreFrom(*folder_.path());
    });
    resetScreen_();
}

void BackupSection::backUpInto(const Path& folder) {
    withProgress(*this, "備份中…", [&] { backUp(root(), folder, session().clock()); });
    inform("財產檔案「備份」完成!!");
}

void BackupSection::restoreFrom(const Path& folder) {
    if (!holdsBackup(root(), folder)) return refuse("指定路徑無「財產備份檔 reg.RAR」請確認!!");
    const RestoreOutcome outcome = [&] {
        Progress progress(*this, "還原中…");
        return restore(root(), folder,
                       [&](std::size_t done, std::size_t total) { progress.step(done, total); });
    }();
    std::string missing;
    for (const std::string& archive : outcome.missing)
        missing += "\n找不到「" + archive + "」，這部分的資料維持原狀。";
    if (outcome.failedUpgrade) {
        return refuse("財產檔案已還原，但未能轉成目前的格式：\n" + *outcome.failedUpgrade + missing);
    }
    inform("財產檔案「還原」完成!!" + missing);
}

}  // namespace vurevidi::shell
