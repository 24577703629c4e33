/*
 * Sends the saved increase/decrease list either to the upload file or to the accounting file. One
 * button serves both, and `setTarget` swaps its action and caption together. The list is read at
 * the click, so it has to have been saved by then.
 */
#include "reports/periodic/screens/list_export_panel.h"

#include "records/folders.h"
#include "reports/periodic/accounting_export.h"
#include "reports/periodic/list_upload.h"

namespace vurevidi::periodic {

ListExportPanel::ListExportPanel(Panel& parent, const Options& periodKind, const DateBox& start)
    : Panel(parent), periodKind_(periodKind), start_(start) {
    // The first text of each pair is shown; the letter is the key that `upload` hands on.
    authority_.setChoices({{"教育部", "A"}, {"中部辦公室", "B"}});
    dataKind_.setChoices({{"國有公務預算", "B"},
                          {"國有校務基金", "C"},
                          {"珍貴財產(公務預算)", "D"},
                          {"珍貴財產(校務基金)", "E"}});
    folder_.setPath(storedFolder(root(), &Settings::上傳));
    setTarget(Target::Upload);
    setContent(ui::Column{ui::Row{authority_, dataKind_, folder_, export_}});
}

void ListExportPanel::setTarget(Target target) {
    if (target == Target::Upload) {
        export_.onClick([this] { upload(); }).setText("產生「國有財產增減上傳檔案」");
    } else {
        export_.onClick([this] { post(); }).setText("匯出「私校會計登帳」CSV 檔案");
    }
}

void ListExportPanel::pickFolder() {
    // The pick is stored first and then read back, so the box shows what the settings hold.
    storePickedFolder(root(), &Settings::上傳, desktop().pickFolder(folder_.path().value_or(Path())));
    folder_.setPath(storedFolder(root(), &Settings::上傳));
}

bool ListExportPanel::requireFolder() {
    if (folder_.path()) return true;
    folder_.setFocus();
    refuse("請指定檔案「路徑」");
    return false;
}

void ListExportPanel::upload() {
    if (authority_.key().isBlank()) return authority_.setFocus();
    // `uploadList` takes the folder from the settings, not from this box. The check only makes
    // sure that there is one.
    if (!requireFolder()) return;
    // The position of the chosen option is cast to `PeriodKind`, so the screen's options have to
    // stand in the order of that enum, with 0 for `None`. An `Error` from `uploadList` skips the
    // message and the viewer.
    const Path file =
        uploadList(root(), savedChangeList(root()),
                   {start_.date(), PeriodKind(periodKind_.choice()), dataKind_.key(), authority_.key()});
    inform("上傳檔案製作完");
    desktop().viewFile(file);
}

void ListExportPanel::post() {
    if (!requireFolder()) return;
    // The path may be dereferenced only because `requireFolder` has found one.
    writeAccountingFile(root(), *folder_.path(), postingsOf(savedChangeList(root())));
    inform("「私校會計登帳」檔案製作完畢!!");
}

}  // namespace vurevidi::periodic
