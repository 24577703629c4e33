/*
 * Carries out what a screen asks of the world outside its window: message boxes, passing notices,
 * file and folder pickers, previews, printing, and opening files or links in other programs.
 * Callers get it from makeDesktop and see just the Desktop interface. Message boxes and pickers
 * run modally, so the clerk's answer is the method's return value. A picker's path goes through
 * picked, which turns an empty string into no value. showWorkbook writes a file and hands it to
 * viewFile, which shares open with openLink; when no program takes the target, open falls back to
 * show.
 */
#include "common/forms/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "common/forms/file_dialogs.h"
#include "common/forms/preview.h"
#include "common/forms/window_guard.h"
#include "common/forms/work_screen.h"
#include "common/sheet/workbook.h"

namespace vurevidi {
namespace {

// While a modal dialog is open, the next one has to be its child: a child of the work screen could
// be blocked by that dialog or come up behind it.
QWidget* frontWindow() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : WorkScreen::front();
}

QMessageBox::Icon iconOf(Message::Icon icon) {
    switch (icon) {
        case Message::Icon::Information: return QMessageBox::Information;
        case Message::Icon::Question: return QMessageBox::Question;
        case Message::Icon::Exclamation: return QMessageBox::Warning;
        case Message::Icon::Stop: return QMessageBox::Critical;
        case Message::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Message::Buttons buttons) {
    switch (buttons) {
        case Message::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Message::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Message::Buttons::SaveDiscardCancel:
            return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        case Message::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

/// A message of many lines keeps its first, and the others scroll below it, so that it always fits the
/// display.
void scrollLongText(QMessageBox& box) {
    constexpr int mostLines = 16;
    constexpr QSize listSize{520, 340};
    const QString text = box.text();
    // This counts line breaks, not lines. A text of 16 lines has 15 breaks and stays as it is; one
    // of 17 lines has 16, so its first line stays and the other 16 move into the list.
    if (text.count('\n') < mostLines) return;
    box.setText(text.section('\n', 0, 0));
    auto* list = new QPlainTextEdit(text.section('\n', 1));
    list->setReadOnly(true);
    list->setMinimumSize(listSize);
    // The cast relies on QMessageBox laying itself out in a grid. The last column is the one with
    // the text, so the list lines up under the first line and not under the icon. Adding the list
    // to the layout also makes the box its owner.
    auto* grid = static_cast<QGridLayout*>(box.layout());
    grid->addWidget(list, 1, grid->columnCount() - 1);
}

std::optional<Path> picked(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional<Path>(path.toStdString());
}

std::optional<Path> chosen(QFileDialog& dialog) {
    speakChinese(dialog);
    // `value(0)` gives an empty string for an empty list, so a cancelled dialog and an accepted
    // one without a selection both end as no path.
    return picked(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
}

/// The folder picker. A folder typed into its name box is the one chosen, or is refused with a message when
/// there is no such folder, and the clerk corrects it; with the box empty, the folder browsed to is chosen.
class FolderPicker final : public QFileDialog {
public:
    FolderPicker(QWidget* parent, const QString& start) : QFileDialog(parent, "選擇資料夾", start) {
        // Has to come before the name box is looked up: it turns the native dialog off, and only
        // Qt's own dialog has child widgets to find.
        pickingFolders(*this);
        if (QLineEdit* name = nameBox()) {
            // The dialog would highlight each folder that a typed path passes on its way, and then write the
            // highlighted names over the path; and it would disable 選擇 for a folder that does not exist,
            // leaving the clerk without a word. What is typed stays as typed, and 選擇 always answers.
            disconnect(name, &QLineEdit::textChanged, this, nullptr);
            // Connected after the disconnect above, which removes whatever is received by this
            // dialog and would take this connection with it.
            connect(name, &QLineEdit::textChanged, this, [this] {
                if (QPushButton* choose = chooseButton()) choose->setEnabled(true);
            });
        }
    }

    const QString& chosen() const { return chosen_; }

    // Decides by itself what was chosen and ends in QDialog::accept, passing over
    // QFileDialog::accept, which would judge the name box again by its own rules. While /home/a is
    // browsed, the entry "b/../c" is tested as /home/a/b/../c and kept as /home/a/c. An absolute
    // entry does not depend on the folder browsed to.
    void accept() override {
        QLineEdit* name = nameBox();
        const QString typed = name ? name->text().trimmed() : QString();
        const QString folder = typed.isEmpty()
                                   ? directory().absolutePath()
                                   : directory().absoluteFilePath(QDir::fromNativeSeparators(typed));
        // A path that leads to a plain file is refused as well as a missing one. The dialog stays
        // open with the entry selected, so the next typing replaces it.
        if (!QFileInfo(folder).isDir()) {
            QMessageBox::warning(this, windowTitle(),
                                 "找不到資料夾「" + typed + "」，請確認路徑後重新輸入。");
            if (name) {
                name->setFocus();
                name->selectAll();
            }
            return;
        }
        chosen_ = QDir::cleanPath(folder);
        QDialog::accept();
    }

private:
    // The object name is the one Qt gives the box inside its own dialog. Both lookups can come
    // back null, so their callers check before use.
    QLineEdit* nameBox() const { return findChild<QLineEdit*>("fileNameEdit"); }
    QPushButton* chooseButton() const {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (!buttons) return nullptr;
        for (QAbstractButton* button : buttons->buttons()) {
            // Found by its role, since the button's caption depends on the language and on the
            // dialog's mode.
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return qobject_cast<QPushButton*>(button);
        }
        return nullptr;
    }

    // Stays empty until accept has found an existing folder, and is then absolute and without "."
    // or ".." parts.
    QString chosen_;
};

/// A dialog ends the wait cursor of the work that opened it, for as long as it shows.
struct PlainCursor {
    // Qt stacks override cursors. The destructor takes off just this one, which brings back the
    // wait cursor beneath it on every way out, an exception included.
    PlainCursor() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~PlainCursor() { QApplication::restoreOverrideCursor(); }
};

class QtDesktop final : public Desktop {
public:
    Answer show(const Message& message) override {
        const PlainCursor cursor;
        QMessageBox box(iconOf(message.icon), message.title, message.text, buttonsOf(message.buttons),
                        frontWindow());
        // Without this Qt guesses whether the text is markup, and a message that quotes something
        // like "<b>" could lose those characters.
        box.setTextFormat(Qt::PlainText);
        scrollLongText(box);
        const bool asksYesOrNo = message.buttons == Message::Buttons::YesNoCancel;
        const bool asksToSave = message.buttons == Message::Buttons::SaveDiscardCancel;
        if (asksToSave) {
            box.button(QMessageBox::Save)->setText("存檔");
            box.button(QMessageBox::Discard)->setText("放棄");
            box.button(QMessageBox::Cancel)->setText("取消");
        }
        // This is the button that a bare Enter presses. Both Ok and OkCancel reach the last
        // branch.
        box.setDefaultButton(message.cancelPreselected ? QMessageBox::Cancel
                             : asksYesOrNo             ? QMessageBox::Yes
                             : asksToSave              ? QMessageBox::Save
                                                       : QMessageBox::Ok);
        switch (box.exec()) {
            case QMessageBox::Ok: return Answer::Ok;
            case QMessageBox::Yes:
            case QMessageBox::Save: return Answer::Yes;
            case QMessageBox::No:
            case QMessageBox::Discard: return Answer::No;
            // Besides a press on Cancel this covers Escape and the closing of a box that has a
            // Cancel button, for which Qt reports that button.
            default: return Answer::Cancel;
        }
    }

    void notify(const Words& text, int milliseconds) override {
        // There is at most one notice at a time. The QPointer turns null when the label is
        // destroyed, by its timer or along with its window, so deleting it here is harmless when
        // it has already gone. It happens before the window is looked up, so the old notice goes
        // even when no new one can be shown.
        delete notice_;
        QWidget* window = WorkScreen::front();
        if (!window) return;
        notice_ = new QLabel(window);
        notice_->setObjectName("notice");
        notice_->setTextFormat(Qt::PlainText);
        notice_->setText(text);
        // Clicks pass through to the controls that the notice covers.
        notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice_->adjustSize();
        // Needs the size that adjustSize has just worked out. In a window of 1000 by 700, a label
        // of 200 by 30 goes to x 400 and y 606, centred and 64 pixels above the bottom edge.
        notice_->move((window->width() - notice_->width()) / 2, window->height() - notice_->height() - 64);
        notice_->show();
        // The label is the timer's context, so a label deleted early takes its pending call with
        // it. A notice that replaces another after one second is therefore not cut short by the
        // first one's timer.
        QTimer::singleShot(milliseconds, notice_, &QObject::deleteLater);
    }

    void beep() override { QApplication::beep(); }

    std::optional<Path> pickFolder(const Path& start) override {
        const PlainCursor cursor;
        FolderPicker picker(frontWindow(), Words(start.string()));
        return picked(picker.exec() == QDialog::Accepted ? picker.chosen() : QString());
    }

    std::optional<Path> pickFile(const Words& filter) override {
        QFileDialog dialog(frontWindow(), "選擇檔案", {}, filter + ";;所有檔案 (*)");
        dialog.setFileMode(QFileDialog::ExistingFile);
        return chosen(dialog);
    }

    std::optional<Path> pickFileWorded(const PickerTexts& texts, const Words& filter) override {
        QFileDialog dialog(frontWindow(), texts.title, {}, filter);
        // Runs before the captions are set, so that they go to the widgets of Qt's own dialog,
        // which is the one that exec shows.
        speakChinese(dialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::FileName, texts.nameCaption);
        dialog.setLabelText(QFileDialog::Accept, texts.acceptCaption);
        return picked(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
    }

    std::optional<Path> pickFileToSave(const Path& proposed, const Words& filter) override {
        QFileDialog dialog(frontWindow(), "另存新檔", Words(proposed.string()), filter);
        // In this mode Qt asks for confirmation before an existing file is picked.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        return chosen(dialog);
    }

    void preview(const Document& document) override {
        const PlainCursor cursor;
        showPreview(document, frontWindow());
    }

    bool print(const Document& document, bool withDialog) override {
        const PlainCursor cursor;
        return printDocument(document, frontWindow(), withDialog);
    }

    void showWorkbook(const Workbook& book, const Words& name) override {
        // A private folder for each: the clerk may still have an earlier one open.
        QTemporaryDir folder;
        if (!folder.isValid())
            throw Error("無法在「" + QDir::tempPath().toStdString() + "」建立暫存資料夾。");
        // A slash in the name would be read as a folder that does not exist: "5/6" becomes
        // "5_6.xlsx".
        const Path file = folder.filePath(QString(name).replace('/', '_') + ".xlsx").toStdString();
        disk().write(file, xlsxBytes(book));
        // Called only after the file is written. If writing throws, the destructor still removes
        // the folder; from here on it must stay, because the spreadsheet program reads the file
        // after this method has returned.
        folder.setAutoRemove(false);
        viewFile(file);
    }

    /// The file was written: where no program opens it, the clerk learns where it is.
    void viewFile(const Path& file) override {
        // The message should tell the clerk a full path, and the other program need not share our
        // working directory, so a relative path is resolved first.
        const Words path = std::filesystem::absolute(file).string();
        open(QUrl::fromLocalFile(path), {"檔案位於：\n" + path, Message::Icon::Information});
    }

    void openLink(const std::string& address) override {
        // `fromUserInput` adds a missing scheme, so an address written without one can still be
        // opened.
        open(QUrl::fromUserInput(Words(address)),
             {"找不到可以開啟網頁的程式。網址是：\n" + Words(address), Message::Icon::Exclamation});
    }

private:
    void open(const QUrl& target, const Message& otherwise) {
        // Holds its own copy of the message: on Linux it may be called after this method has
        // returned and the caller's message is gone.
        const auto failed = [this, otherwise] { show(otherwise); };
#ifdef Q_OS_LINUX
        // Qt would start the same opener, but without waiting to hear whether it found a program.
        // The process has no parent, so that the viewer outlives us.
        auto* opener = new QProcess;
        // Runs from the event loop once the opener has exited, so this method returns without
        // knowing the outcome. A status other than 0 brings up the message then.
        QObject::connect(opener, &QProcess::finished, opener, [=](int status) {
            if (status != 0) failed();
            opener->deleteLater();
        });
        // Otherwise these would be pipes to this program, and a viewer that inherits them could
        // fail when it writes after we have closed.
        opener->setStandardInputFile(QProcess::nullDevice());
        opener->setStandardOutputFile(QProcess::nullDevice());
        opener->setStandardErrorFile(QProcess::nullDevice());
        opener->start("xdg-open", {target.isLocalFile() ? target.toLocalFile() : target.toString()});
        // A process that never started sends no finished signal, so in that case the cleanup and
        // the message have to happen here.
        if (opener->waitForStarted()) return;
        opener->deleteLater();
#else
        if (QDesktopServices::openUrl(target)) return;
#endif
        failed();
    }

    QPointer<QLabel> notice_;
    WindowGuard guard_;
};

}  // namespace

std::unique_ptr<Desktop> makeDesktop() {
    return std::make_unique<QtDesktop>();
}

}  // namespace vurevidi
