/*
 * Prints ledgers, cards, lists, screening lists and approval papers from their screens, with
 * options switched between prints so that one screen yields several layouts. Messages are
 * announced before the click that raises them. One tour prints to a PDF file and cancels on the
 * way, which needs timers because the print dialog and the printing both hold up the test.
 */
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/forms/preview.h"
#include "documents/screens/approval_screen.h"
#include "documents/screens/card_screen.h"
#include "documents/screens/ledger_screen.h"
#include "documents/screens/list_screen.h"
#include "documents/screens/screening_screen.h"
#include "gallery.h"
#include "records/real.h"

namespace vurevidi::test {
namespace {

using namespace documents;

/// A holding whose value was changed, so that its papers have a history.
Holding changedHolding(DataRoot& root) {
    const Movables movables(root, WorkArea::General);
    const ValueChange& change = movables.valueChanges[0];
    // The holding is looked up by number and serial; value() throws if the first value change has
    // no holding left.
    return movables.holdings[movables.holdingAt(change.編號, change.序1.toInt()).value()];
}

void typeSealNames(Driver& driver, int box) {
    // Fills four boxes in a row: starting at 11 these are Text11 to Text14, starting at 1 they are
    // Text1 to Text4.
    for (const char* name : {"財產管理員", "事務組長", "總務主任", "校長"})
        driver.type("Text" + std::to_string(box++), name);
}

TEST_F(Gallery, DocumentsLedger) {
    open<LedgerScreen>();
    type("輸入編號", changedHolding(root).編號);
    click("機械及設備");
    pick("目", "31401");
    click("全部選入");
    type("開始日期", "0105/01/01");
    // Each click flips one box. Two boxes clicked in turn, twice over, give four prints with four
    // different combinations and leave both as they were.
    for (const char* box : {"折舊", "單位分頁", "折舊", "單位分頁"}) {
        click(box);
        click("開始列印");
    }
    click("財產明細清冊");
    typeSealNames(*this, 11);
    click("開始列印");
    click("單位分頁");
    click("開始列印");
    shoot();
}

TEST_F(Gallery, DocumentsCards) {
    open<CardScreen>();
    pick("單位選項1", changedHolding(root).使用);
    for (const char* box :
         {"用印", "加印頁碼", "保管(丁式)卡", "開始列印", "分戶(丙式)卡", "依財產項目", "開始列印"})
        click(box);
    shoot();
}

TEST_F(Gallery, DocumentsCardsPrintedToAFile) {
    open<CardScreen>();
    for (const char* box : {"甲式財產卡", "全部列印", "開始列印"}) click(box);
    const ScratchFolder output;
    const Path file = output.path() / "cards.pdf";
    bool shot = false;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        const auto* bar = screen().findChild<QProgressBar*>();
        // The bar is there only while printing. Waiting for a value other than 0 means that the
        // job is cut off after it has begun, not before.
        if (!bar || !bar->isVisible() || bar->value() == 0) return;
        // The timer may fire again before the printing stops; exchange lets the picture be taken
        // once, while the cancel click may repeat.
        if (!std::exchange(shot, true)) shoot("printing");
        for (QPushButton* button : screen().findChildren<QPushButton*>())
            if (button->text() == "取消") QTest::mouseClick(button, Qt::LeftButton);
    });
    // Queued before printDocument, whose modal dialog would otherwise wait for good. The output
    // file is set before the dialog is accepted, and the repeating timer starts only then.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        dialog->printer()->setOutputFileName(QString::fromStdString(file));
        dialog->done(QDialog::Accepted);
        clerk.start(100);
    });
    // False because of the cancel, after which no partial file may remain.
    EXPECT_FALSE(printDocument(printed(), &screen(), true));
    EXPECT_TRUE(shot);
    EXPECT_FALSE(disk().exists(file));
}

TEST_F(Gallery, DocumentsLists) {
    open<ListScreen>();
    typeSealNames(*this, 1);
    const auto printFirstValues = [this] {
        const std::vector<std::string> values = entries("List2");
        // Picks the second and third entries, so each grouping must offer at least three; at()
        // throws otherwise.
        for (const int at : {1, 2}) pick("List2", values.at(at));
        click("開始列印");
    };
    click("明細表");
    type("開始", "0114/01/01");
    click("開始列印");
    click("全部日期範圍");
    click("經費來源");
    printFirstValues();
    click("檢查單");
    click("存放地點");
    printFirstValues();
    for (const char* step : {"依保管分頁", "開始列印", "自設標題", "保管人"}) click(step);
    printFirstValues();
    for (const char* step :
         {"保管內依單位", "開始列印", "保管內依地點", "開始列印", "盤點", "使用單位", "單位內依保管"})
        click(step);
    printFirstValues();
    click("條碼");
    click("開始列印");
    shoot();
    click("財產標籤");
    shoot("labels");
    click("回主畫面");
}

TEST_F(Gallery, DocumentsScreening) {
    open<ScreeningScreen>();
    type("開始日期", "0113/01/01");
    for (const char* step :
         {"首長財產移交清冊", "已報廢財產清冊", "依「保管人」分頁", "已報廢財產清冊", "Excel"})
        click(step);
    expect("處理完畢");
    click("已報廢財產清冊");
    for (const char* step :
         {"不分頁", "可報廢財產清冊", "不分頁", "使用單位", "依「使用單位」篩取可報廢項目"})
        click(step);
    pick("篩選結果", "教務處");
    click("可報廢財產清冊");
    for (int row = 0; row < 4; ++row) clickCell("呈核", row);
    clickCell("印", 1);
    // The save click below raises both messages, the question and then the notice.
    expect("確認正確存檔??");
    expect("處理完成!!");
    click("呈核 or 報廢存檔");
    shoot();
}

TEST_F(Gallery, DocumentsApproval) {
    open<ApprovalScreen>();
    const auto saveEntry = [this](const char* reason) {
        type("報損原因", reason);
        type("處理意見", "擬予報廢後變賣");
        expect("確認正確存檔??");
        click("正確存檔");
    };
    type("編號", improvementTable(root, WorkArea::General)[0].編號);
    clickCell("序號", 0);
    saveEntry("年久失修");
    type("關鍵字", "電腦");
    pick("關鍵字結果", "電腦");
    clickCell("序號", 0);
    // The first five characters of the range shown are its first serial.
    type("異動序號", text("序號").substr(0, 5));
    click("毀損報廢");
    saveEntry("主機板燒毀");
    clickCell("印", 0);
    clickCell("印", 1);
    for (const char* step :
         {"不分聯", "列印毀損報廢單", "依保管人分頁", "列印毀損報廢單", "列印殘值處理清冊"})
        click(step);
    shoot();
    click("展開視窗");
    type("繳存地點", "總務處倉庫");
    type("核准文號", "總字第1140012345號");
    clickCell("入異動", 2);
    shoot("move");
}

}  // namespace
}  // namespace vurevidi::test
