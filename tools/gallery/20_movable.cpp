/*
 * Drives the registration, change and voucher screens for movables as a clerk would and pictures
 * the pages. Helpers bring up the list of computers and work out from the tables which of its rows
 * suit a step, so those steps need no fixed row numbers. Questions and file choices are answered
 * in advance, before the click that raises them. Settings and options stay as the last step left
 * them, so the order of steps decides what each print shows.
 */
#include <QImage>
#include <QPainter>

#include "gallery.h"
#include "register/movable/screens/change_screen.h"
#include "register/movable/screens/registration_screen.h"
#include "register/movable/screens/voucher_screen.h"

namespace vurevidi::test {
namespace {

using namespace movable;

const char* const computer = "314010103";

/// A drawing of a computer, in place of a photograph.
void drawPicture(const Path& file) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(0xe9, 0xed, 0xf1));
    QPainter painter(&picture);
    const QColor casing(0x33, 0x40, 0x4d);
    for (const QRect part : {QRect(40, 50, 230, 160), QRect(140, 210, 30, 30), QRect(100, 240, 110, 10),
                             QRect(290, 70, 70, 180)}) {
        painter.fillRect(part, casing);
    }
    painter.fillRect(50, 60, 210, 140, QColor(0x6d, 0xb3, 0xf2));
    picture.save(Words(file.string()));
}

void listComputers(Driver& clerk) {
    clerk.open<RegistrationScreen>();
    clerk.click("編號查詢");
    clerk.type("txt編號", computer);
    clerk.click("既有查詢");
}

/// The rows of that list whose holding passes the test.
template <class Test>
std::vector<int> listedRows(const Movables& movables, Test test) {
    // A position in this vector is used as a row of the screen's list, so it must hold the same
    // holdings in the same order as the search in listComputers shows.
    const std::vector<RowId> listed = movables.existing(movables.holdingRanges.of(computer));
    std::vector<int> rows;
    for (int row = 0; row < std::ssize(listed); ++row) {
        if (test(movables.holdings[listed[row]])) rows.push_back(row);
    }
    return rows;
}

void preview(Driver& clerk, const char* button) {
    clerk.expect("預覽列印", Answer::Yes);
    clerk.click(button);
}

TEST_F(Gallery, MovableCatalogue) {
    open<RegistrationScreen>();
    click("機械及設備");
    pick("項", "電腦設備");
    pick("目", "電腦系統");
    pick("節", "一般用途電腦系統");
    pick("財產", "個人電腦");
    shoot("tree");
    click("關鍵字查詢");
    type("輸入欲查詢財產名稱中之關鍵字：", "機");
    pick("查詢結果", "磁碟機");
    shoot("keyword");
}

TEST_F(Gallery, MovableEntry) {
    listComputers(*this);
    const Movables movables(root, WorkArea::General);
    const auto wasChanged = [&](const Holding& holding) {
        return !movables.changeRanges.covering(computer, rangeOf(holding)).empty();
    };
    // at(0) throws if no listed computer has a change on its range, so the sample must keep one.
    clickCell("編號-起始", listedRows(movables, wasChanged).at(0));

    // Outside the gallery's folder, whose path may be too long to store. It lasts until the cards are saved.
    static const ScratchFolder pictures;
    drawPicture(pictures / "computer.png");
    desktop.expectPicker(pictures / "computer.png");
    click("開啟圖片");
    expect("確認正確存檔??");
    click("正確存檔");
    type("字第", "114012");
    type("借用人職別", "教師");
    type("姓名", "陳志明");
    click("物品借據");
    shoot("entry");

    click("用印");
    for (const bool newStyle : {false, true}) {
        // Stored between prints so that the same card comes out in both styles; the new one stays
        // set.
        updateSettings(root, [&](Settings& unit) { unit.新 = newStyle; });
        preview(*this, "列印甲式財產卡");
    }
}

TEST_F(Gallery, MovableLabels) {
    listComputers(*this);
    const Movables movables(root, WorkArea::General);
    const auto isSubsidised = [&](const Holding& holding) { return movables.batchOf(holding.inx)->補單 > 0; };
    for (const int row : listedRows(movables, isSubsidised)) clickCell("選印標籤", row);
    shoot("holdings");
    // Counts down so that sheet 1 stays stored for the label prints further below.
    for (const int sheet : {3, 2, 1}) {
        updateSettings(root, [&](Settings& unit) { unit.標 = sheet; });
        preview(*this, "列印財產標籤");
    }

    click("財產標籤指定列印");
    // With fewer than 11 rows, all of them are ticked.
    for (int row = 0; row < std::min(11, int(cells("印").size())); ++row) clickCell("印", row);
    type("起始位置：", "4");
    click("加印條碼");
    shoot("labels");
    preview(*this, "列印財產標籤");
    click("補助款標籤");
    preview(*this, "列印財產標籤");
}

TEST_F(Gallery, MovableChanges) {
    // The area is set before the screen opens. Only the start picture shows non-consumables; the
    // changes below belong to the general area.
    chooseArea(WorkArea::NonConsumables);
    open<ChangeScreen>();
    click("非消耗品");
    shoot("start");
    chooseArea(WorkArea::General);
    click("重新設定");
    click("機械及設備");
    pick("目", "電腦系統");
    pick("財產名稱", "個人電腦");
    for (const auto& [kind, page] :
         {std::pair("移動", "transfer"), {"減值", "value"}, {"報廢", "reduction"}}) {
        clickCell("序號", 3);
        pick("異動項目", kind);
        // The first five characters of the range are its first serial, so the change starts where
        // the holding does.
        type("異動序號", text("序號").substr(0, 5));
        type("異動單號", "11412-021");
        shoot(page);
    }

    // Two of a holding go to the library, and then the second of them is scrapped. Both parts keep the
    // transfer, so the transfer voucher still counts the two.
    const std::vector<std::string> held = cells("序號");
    const auto isLarge = [](const std::string& range) {
        // Two five-digit serials and a separator make 11 characters. 00003 to 00005 differ by 2
        // and so hold three copies: enough to leave one in place and move two.
        return range.size() == 11 && std::stoi(range.substr(6)) - std::stoi(range.substr(0, 5)) >= 2;
    };
    const int row = int(std::ranges::find_if(held, isLarge) - held.begin());
    ASSERT_LT(row, int(held.size()));
    // With 00003 to 00005 this is 4: copies 4 and 5 are transferred, copy 3 stays, and the later
    // scrapping at first + 1 takes copy 5.
    const int first = std::stoi(held[row].substr(0, 5)) + 1;
    const auto post = [&](int at, const char* kind, int serial, const char* quantity, const char* voucher) {
        clickCell("序號", at);
        pick("異動項目", kind);
        type("異動序號", std::to_string(serial));
        type("異動數量", quantity);
        type("異動單號", voucher);
    };
    post(row, "移動", first, "2", "11412-031");
    type("移入單位", "圖書館");
    type("新保管人", "王");
    expect("確認正確存檔??");
    click("正確存檔");
    // The serial before the transfer keeps its row, and the transferred part follows it.
    post(row + 1, "報廢", first + 1, "1", "11412-032");
    type("減損原因", "毀損");
    expect("確認正確存檔??");
    click("正確存檔");
    shoot("posted");
}

TEST_F(Gallery, MovableVouchers) {
    open<VoucherScreen>();
    const auto printSince = [&](const char* kind, const char* day) {
        click(kind);
        click("依「入帳日期」條件列印 ");
        type("開始日期", day);
        click("開始列印");
    };
    printSince("財產增加單", "0114/11/01");
    click("不分聯");
    for (const char* kind : {"財產減損單", "財產移動單", "財產增減值單", "財產撥出單"})
        printSince(kind, "0114/07/01");
    // Clicked after the other prints, so these two options affect only the last increase voucher.
    click("首長用印");
    click("有第四聯");
    printSince("財產增加單", "0114/12/01");
    shoot();
}

}  // namespace
}  // namespace vurevidi::test
