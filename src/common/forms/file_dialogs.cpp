/*
 * Gives Qt's file dialog a fixed look: the detail view, set column widths, and kinds and dates
 * written the clerk's way whatever the system's language. `speakChinese` does the work, and
 * `pickingFolders` sets the folder mode before calling it. A delegate on the dialog's tree view
 * changes the texts just for display, so the file model's own data stays as it is.
 */
#include "common/forms/file_dialogs.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace vurevidi {
namespace {

constexpr int kindColumn = 2, dateColumn = 3;

/// The file model writes kinds and dates in the system's language, which need not be the program's.
class ChineseDetails : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void initStyleOption(QStyleOptionViewItem* look, const QModelIndex& entry) const override {
        QStyledItemDelegate::initStyleOption(look, entry);
        const auto* files = qobject_cast<const QFileSystemModel*>(entry.model());
        // Entries of another model, such as a proxy, keep Qt's text.
        if (!files) return;
        if (entry.column() == dateColumn) {
            look->text = QLocale().toString(files->lastModified(entry), "yyyy/MM/dd HH:mm");
        } else if (entry.column() == kindColumn) {
            const QString suffix = files->fileInfo(entry).suffix().toUpper();
            // "a.txt" reads "TXT 檔案". Folders are tested first, so a folder named "a.b" is not
            // taken for a file of kind B.
            look->text = files->isDir(entry) ? "資料夾" : suffix.isEmpty() ? "檔案" : suffix + " 檔案";
        }
    }
};

}  // namespace

void speakChinese(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(860, 500);
    auto* details = dialog.findChild<QTreeView*>("treeView");
    // A second call on the same dialog stops here and keeps the column widths the clerk may have
    // dragged.
    if (!details || dynamic_cast<ChineseDetails*>(details->itemDelegate())) return;
    details->setItemDelegate(new ChineseDetails(details));
    QHeaderView& heads = *details->header();
    heads.setStretchLastSection(false);
    heads.setSectionResizeMode(0, QHeaderView::Stretch);
    // The 0 is never applied: column 0 takes the room the others leave.
    constexpr int widths[] = {0, 90, 110, 150};
    for (int column = 1; column <= dateColumn; ++column) {
        heads.setSectionResizeMode(column, QHeaderView::Interactive);
        heads.resizeSection(column, widths[column]);
    }
}

void pickingFolders(QFileDialog& dialog) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    speakChinese(dialog);
}

}  // namespace vurevidi
