/*
 * Opens the desktop's modal message boxes and folder picker and checks what they show and what the
 * call returns. The calls block until the dialog closes, so each test first queues a zero-delay
 * timer; its callback runs inside the dialog's event loop, finds the dialog as the active modal
 * widget, copies texts and sizes into locals and closes it. The expectations after the call read
 * those locals.
 */
#include "common/forms/desktop.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "common/forms/work_screen.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

TEST(Messages, ManyLinesScrollInABoxThatFitsTheDisplay) {
    QString text = "標題";
    for (int line = 1; line <= 500; ++line)
        text += QString("\n314010103　00001-%1：已於 0114/06/01 減損").arg(line, 5, 10, QChar('0'));
    QString shown;
    QSize size;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const auto* list = box->findChild<QPlainTextEdit*>();
        // The message is split between the box's own text and the list, so both joined by a line
        // break must give it back whole; without a visible list shown stays empty and the
        // comparison fails.
        if (list && list->isVisible()) shown = box->text() + "\n" + list->toPlainText();
        size = box->size();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(makeDesktop()->show({text, Message::Icon::Exclamation}), Answer::Ok);
    EXPECT_EQ(shown, text);
    // boundedTo takes the smaller of each dimension, so it returns size unchanged just when
    // neither side exceeds the limit.
    EXPECT_EQ(size.boundedTo(WorkScreen::largest), size);
}

TEST(Messages, AnUnsavedEntryIsSavedDiscardedOrKept) {
    for (const auto& [button, answer] : std::vector<std::pair<QString, Answer>>{
             {"存檔", Answer::Yes}, {"放棄", Answer::No}, {"取消", Answer::Cancel}}) {
        QStringList captions;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QAbstractButton* shown : box->buttons()) captions << shown->text();
            for (QAbstractButton* shown : box->buttons()) {
                if (shown->text() == button) shown->click();
            }
        });
        EXPECT_EQ(makeDesktop()->show(WorkScreen::unsavedQuestion), answer) << button.toStdString();
        // The platform's style decides the order of the buttons, so the captions are compared
        // sorted.
        captions.sort();
        EXPECT_EQ(captions, (QStringList{"取消", "存檔", "放棄"}));
    }
}

/// The folder picker is Qt's own dialog, which speaks the translation that is loaded, and its date column
/// holds the whole date.
TEST(Pickers, TheFolderPickerSpeaksChineseAndShowsWholeDates) {
    const ScratchFolder folder;
    disk().makeFolder(folder.path() / "上傳");
    QStringList buttons;
    int dateWidth = 0, dateNeeds = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const QPushButton* button : dialog->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
            buttons << button->text();
        auto* details = dialog->findChild<QTreeView*>("treeView");
        // The file model fills in the background; without a row the index asked for below would be
        // invalid.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) > 0; }, 3000));
        QStyleOptionViewItem look;
        look.initFrom(details);
        dateNeeds = details->itemDelegate()
                        ->sizeHint(look, details->model()->index(0, 3, details->rootIndex()))
                        .width();
        dateWidth = details->columnWidth(3);
        dialog->reject();
    });
    EXPECT_EQ(makeDesktop()->pickFolder(folder.path()), std::nullopt);
    EXPECT_TRUE(buttons.contains("取消")) << buttons.join(",").toStdString();
    // A need of zero would let the next comparison pass for nothing.
    EXPECT_GT(dateNeeds, 0);
    EXPECT_GE(dateWidth, dateNeeds);
}

}  // namespace
}  // namespace vurevidi::test
