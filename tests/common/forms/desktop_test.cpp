#include "common/forms/desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "common/forms/work_screen.h"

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
        if (list && list->isVisible()) shown = box->text() + "\n" + list->toPlainText();
        size = box->size();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(makeDesktop()->show({text, Message::Icon::Exclamation}), Answer::Ok);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(size.boundedTo(WorkScreen::largest), size);
}

}  // namespace
}  // namespace vurevidi::test
