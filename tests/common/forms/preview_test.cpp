/*
 * Prints small and long documents through the preview and the printer dialog and checks the pages
 * shown, the file written and what is left after a cancel. The print call blocks in the dialog, so
 * a handler is queued before it: it finds the open dialog, names an output file or rejects, and
 * lets the call go on. What the printer would have put on paper is then read back with PDF tools.
 */
#include "common/forms/preview.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "common/report/printing.h"

namespace vurevidi::test {
namespace {

using testing::HasSubstr;

class Previewing : public Printing {
protected:
    // Each item fills one card, and the title takes its 數量, so the pages read card1, card2 and
    // card3.
    Document threePages() { return print("extends = '_card'\ntitle = 'card{數量}'", {"", numberedItems(3)}); }

    /// Hands the printer dialog to `clerk` once it is open.
    static void atPrinterDialog(std::function<void(QPrintDialog&)> clerk) {
        // clerk is captured by value, because the timer fires after this function has returned.
        QTimer::singleShot(
            0, [clerk] { clerk(*qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())); });
    }

    /// Prints pages 2 and 3 into a file.
    static void printInto(const Path& file, const Document& document) {
        atPrinterDialog([file](QPrintDialog& dialog) {
            dialog.printer()->setOutputFileName(QString::fromStdString(file));
            dialog.printer()->setPrintRange(QPrinter::PageRange);
            // Pages count from 1 here, so card1 must be missing from the file.
            dialog.printer()->setFromTo(2, 3);
            dialog.done(QDialog::Accepted);
        });
        printDocument(document, nullptr, true);
    }
};

TEST_F(Previewing, KeysTurnThePageWithinTheDocument) {
    PreviewDialog preview(threePages());
    preview.show();
    auto* view = preview.findChild<QScrollArea*>();
    const QImage first = view->grab().toImage();
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_PageUp, 1},
                                             {Qt::Key_PageDown, 2},
                                             {Qt::Key_End, 3},
                                             {Qt::Key_PageDown, 3},
                                             {Qt::Key_Home, 1}};
    for (const auto& [key, page] : steps) {
        QTest::keyClick(view, key);
        EXPECT_EQ(preview.findChild<QSpinBox*>("page")->value(), page);
        // Comparing with the first picture shows that the view turned along with the number; Page
        // Up on page 1 and Page Down on page 3 change nothing.
        EXPECT_EQ(view->grab().toImage() == first, page == 1);
    }
}

TEST_F(Previewing, ThePrinterDialogSavesTheChosenPagesOrIsCancelled) {
    printInto(folder / "out.pdf", threePages());
    const std::string text = outputOf("pdftotext", {folder / "out.pdf", "-"});
    EXPECT_THAT(text, testing::AllOf(Not(HasSubstr("card1")), HasSubstr("card2"), HasSubstr("card3")));
    EXPECT_THAT([&] { printInto(folder / "absent" / "out.pdf", threePages()); }, failsWith("無法列印"));

    // With no printer set up, even a print that asks for no dialog shows it.
    const bool withDialog = !QPrinterInfo::defaultPrinterName().isEmpty();
    // withDialog is true with a default printer and false without one; the dialog opens both ways,
    // so the queued rejection meets it.
    atPrinterDialog([](QPrintDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(printDocument(threePages(), nullptr, withDialog));
}

TEST_F(Previewing, ALongPrintToAFileShowsItsPagesAndStopsAtCancelWithoutLeavingTheFile) {
    const Document cards = print("extends = '_card'\ntitle = 'card{數量}'", {"", numberedItems(20'000)});
    const Path file = folder / "cards.pdf";
    QWidget screen;
    auto* other = new QPushButton("其他", &screen);
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    screen.resize(800, 600);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    // The clerk watches the bar, tries another button, and cancels once the bar has moved twice.
    std::vector<int> shown;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        const auto* bar = screen.findChild<QProgressBar*>();
        if (!bar || !bar->isVisible()) return;
        // Distinct values are kept, starting with the first one seen; the third entry is therefore
        // the second move, which triggers the cancel.
        if (shown.empty() || shown.back() != bar->value()) shown.push_back(bar->value());
        QTest::mouseClick(other, Qt::LeftButton);
        if (shown.size() == 3) {
            EXPECT_EQ(
                bar->text(),
                QString("第 %1 頁，共 20,000 頁").arg(QLocale(QLocale::English).toString(bar->value())));
            for (QPushButton* button : screen.findChildren<QPushButton*>())
                if (button->text() == "取消") QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    atPrinterDialog([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(QString::fromStdString(file));
        dialog.done(QDialog::Accepted);
        // Starting with the accepted dialog keeps the ticks, 20 ms apart, off the printer dialog.
        clerk.start(20);
    });
    EXPECT_FALSE(printDocument(cards, &screen, true));
    clerk.stop();

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_LT(0, shown[1]);
    EXPECT_LT(shown[1], shown[2]);
    EXPECT_LT(shown[2], 20'000);
    EXPECT_EQ(otherClicks, 0) << "only 取消 takes a click while the pages are printed";
    // Only the layout written by print may remain, neither a half-finished PDF nor a helper file.
    EXPECT_TRUE(disk().list(folder.path()) == std::vector<std::string>{"trial.toml"});
    EXPECT_EQ(screen.findChild<QProgressBar*>(), nullptr);

    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(otherClicks, 1) << "the window answers again";
}

TEST_F(Previewing, ContinuousLabelsKeepTheirSizeThroughThePrinterDialog) {
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "would reach the real printer";
    atPrinterDialog([&](QPrintDialog& dialog) {
        dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(folder / "out.pdf"));
        // accept runs the dialog's own handling, which writes its paper settings to the printer
        // and could replace the label size.
        dialog.accept();
    });
    printDocument(print("extends = '_labels_roll'\nlabel.rows = ['{編號}']", {"", numberedItems(1)}), nullptr,
                  true);
    // At 72 points to the inch this is 4 by 1.5 inches.
    EXPECT_THAT(outputOf("pdfinfo", {folder / "out.pdf"}), HasSubstr("288 x 108 pts"));
}

}  // namespace
}  // namespace vurevidi::test
