/*
 * Writes the upload file for the staged list it was last offered, into a folder kept in the
 * settings. offer governs the button: it is enabled only while there is a list, which is why
 * upload can read the list without testing it.
 */
#include "depreciation/schoolfund/screens/upload_panel.h"

#include "records/folders.h"

namespace vurevidi::schoolfund {

UploadPanel::UploadPanel(Panel& parent) : Panel(parent) {
    authority_.setChoices({{"教育部", "A"}, {"教育部國教署", "B"}});
    status_.setAlignment(Qt::AlignCenter);
    setContent(ui::Column{ui::Form{1, {authority_, folder_}}, ui::Stretch{}, status_, upload_});
    showFolder();
    offer(std::nullopt);
}

void UploadPanel::offer(std::optional<StagedList> list) {
    list_ = std::move(list);
    upload_.setEnabled(list_.has_value());
    status_.setText(list_ ? std::string("完成增減表：") + fundName(list_->fund) : "須先完成增減表");
}

void UploadPanel::showFolder() {
    folder_.setPath(storedFolder(root(), &Settings::上傳));
}

void UploadPanel::pickFolder() {
    // The dialog opens at the stored folder, or gets an empty path if none is stored.
    const Path start = storedFolder(root(), &Settings::上傳).value_or(Path());
    storePickedFolder(root(), &Settings::上傳, desktop().pickFolder(start));
    showFolder();
}

void UploadPanel::upload() {
    // A missing authority only moves the focus to its box; a missing folder is also reported.
    if (authority_.key().isBlank()) return authority_.setFocus();
    if (!folder_.path()) {
        folder_.setFocus();
        return refuse("請指定檔案「路徑」");
    }
    const std::optional<Path> file = uploadList(root(), *list_, authority_.key());
    // No file means that the month has no increases or decreases to report.
    if (!file) return inform("本月無增減資料");
    inform("上傳檔案製作完");
    desktop().viewFile(*file);
}

}  // namespace vurevidi::schoolfund
