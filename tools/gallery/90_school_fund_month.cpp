#include "depreciation/schoolfund/screens/month_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// The last tour, so that the data root is left with the files of the month end of 0114/12.
TEST_F(Gallery, SchoolFundMonth) {
    open<schoolfund::MonthScreen>();
    shoot("opened");
    type("年別：", "114");
    pick("月份：", "12");
    click("個別財產折舊計算");

    const auto printOption = [&](int number) {
        find<Options>("Optiongroup2").option(number).click();
        click("報表列印");
    };
    for (const schoolfund::StatementOption& option : schoolfund::statementOptions())
        printOption(option.number);

    EXPECT_EQ(desktop.prints.front().document.pageCount(), 1) << "A balance statement is one sheet.";

    click("結存表");
    click("Excel");
    for (const int number : {1, 2}) {
        expect("處理完畢");
        printOption(number);
    }

    const Path exportFolder = root.pathOf("upload");
    files.makeFolder(exportFolder);
    desktop.expectPicker(exportFolder);
    click("指定路徑");
    pick("上屬單位", "教育部國教署");
    expect("上傳檔案製作完");
    click("產生「國有財產增減上傳檔案」");
    click("調整");
    shoot();
}

}  // namespace
}  // namespace vurevidi::test
