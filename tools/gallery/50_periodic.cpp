/*
 * Prints the periodic statements by option number, for a quarter and for a year, then writes
 * export files and fills in the change plan. The screen keeps what was typed and clicked, so later
 * statements are printed with the period and options set before them. Where a tour needs another
 * work area, it chooses the area before opening the screen.
 */
#include <array>
#include <string>
#include <vector>

#include "gallery.h"
#include "reports/periodic/screens/change_plan_screen.h"
#include "reports/periodic/screens/statement_screen.h"

namespace vurevidi::test {
namespace {

using namespace periodic;

std::string optionName(int number) {
    return "option" + std::to_string(number);
}

void printOptions(Driver& clerk, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        clerk.click(optionName(number));
        clerk.click("開始列印");
    }
}

/// The period boxes open once a statement is chosen.
void choosePeriod(Driver& clerk, const char* kind, const char* start) {
    clerk.click(optionName(1));
    clerk.click(kind);
    clerk.type("開始", start);
}

TEST_F(Gallery, PeriodicStatements) {
    open<StatementScreen>();
    click("是否預覽");
    click("表頭加印「國有」二字");
    type("Text2", "總保字第1140012號");
    type("w1", "含實習農場用地，本期奉准撥用二筆");
    type("w31", "汰換第二電腦教室之個人電腦及網路交換器");
    type("w44", "公務機車");
    choosePeriod(*this, "季報表", "0114/10/01");
    pick("期", "四");
    printOptions(*this, {1, 2, 4, 21, 18, 10, 11});
    for (const int hidden : {3, 12}) {
        // Built directly instead of through an option on the screen, so the quarter is passed by
        // hand, from October 1 to the current date.
        print(buildStatement(root, {hidden, {Date::roc(114, 10, 1), now.date}, PeriodKind::Quarter}));
    }

    // The screen is still the same one, so this replaces the quarter: the statements below start
    // from January 1.
    choosePeriod(*this, "年報", "0114/01/01");
    printOptions(*this, {5, 6, 7, 8, 22, 9, 19, 24, 13, 14});
    for (const char* paper : {"A3", "基金"}) {
        click(paper);
        click("開始列印");
    }
    printOptions(*this, {15, 16, 17, 20});
    click("A3#2");
    click("開始列印");

    click("季報表");
    click(optionName(5));
    click("PA");
    type("年別：", "114");
    pick("月份：", "12");
    shoot();
}

TEST_F(Gallery, PeriodicStatementsOfTheOtherAreas) {
    chooseArea(WorkArea::NonConsumables);
    open<StatementScreen>();
    choosePeriod(*this, "年報", "0114/01/01");
    click("A4 規格不印「會計、首長」");
    printOptions(*this, {5});
    shoot("non-consumables");
    click("回主畫面");

    chooseArea(WorkArea::Precious);
    open<StatementScreen>();
    choosePeriod(*this, "年報", "0114/01/01");
    printOptions(*this, {23, 15});
}

TEST_F(Gallery, PeriodicExports) {
    open<StatementScreen>();
    for (const char* file : {"PL", "PH", "PA", "PB"}) {
        click(file);
        // The boxes differ from file to file, so each is filled in only when it is shown.
        if (isVisible("年別：")) type("年別：", "114");
        if (isVisible("月份：")) pick("月份：", "12");
        click("確認產出檔案");
    }
    expect("設備現況.xls");
    click("「設備現況調查」資料轉檔");
}

TEST_F(Gallery, PeriodicChangePlan) {
    open<ChangePlanScreen>();
    const std::vector<std::array<const char*, 6>> lines{
        {"房屋建築及設備", "1", "48500000", "1", "1260000", "新建實習工場，拆除舊倉庫"},
        {"雜項設備", "320", "1850000", "210", "940000", "圖書及冷氣機"},
        {"機械及設備", "85", "3400000", "60", "2150000", "汰換第二電腦教室個人電腦"},
    };
    for (const auto& line : lines) {
        pick("lines", line[0]);
        // line[0] is the entry picked above; at runs from 1 to 5 in the order of the boxes. The
        // second line puts 320 in 增數, 1850000 in 增值, 210 in 減數, 940000 in 減值 and the remark in 備註.
        for (int at = 1; const char* box : {"增數", "增值", "減數", "減值", "備註"}) type(box, line[at++]);
    }
    type("year", "115");
    click("開始列印");
    shoot();
}

}  // namespace
}  // namespace vurevidi::test
