#include "common/forms/preview.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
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
    Document threePages() { return print("extends = '_card'\ntitle = 'card{數量}'", {"", numberedItems(3)}); }

    /// Hands the printer dialog to `clerk` once it is open.
    static void atPrinterDialog(std::function<void(QPrintDialog&)> clerk) {
        QTimer::singleShot(
            0, [clerk] { clerk(*qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())); });
    }

    /// Prints pages 2 and 3 into a file.
    static void printInto(const Path& file, const Document& document) {
        atPrinterDialog([file](QPrintDialog& dialog) {
            dialog.printer()->setOutputFileName(QString::fromStdString(file));
            dialog.printer()->setPrintRange(QPrinter::PageRange);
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
    atPrinterDialog([](QPrintDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(printDocument(threePages(), nullptr, withDialog));
}

TEST_F(Previewing, ContinuousLabelsKeepTheirSizeThroughThePrinterDialog) {
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "would reach the real printer";
    atPrinterDialog([&](QPrintDialog& dialog) {
        dialog.findChild<QLineEdit*>("filename")->setText(QString::fromStdString(folder / "out.pdf"));
        dialog.accept();
    });
    printDocument(print("extends = '_labels_roll'\nlabel.rows = ['{編號}']", {"", numberedItems(1)}), nullptr,
                  true);
    EXPECT_THAT(outputOf("pdfinfo", {folder / "out.pdf"}), HasSubstr("288 x 108 pts"));
}

}  // namespace
}  // namespace vurevidi::test
