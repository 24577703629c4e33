#include "gallery.h"
#include "private/screens/month_screen.h"

namespace vurevidi::test {
namespace {

/// On a copy of the sample register made a private school's.
class PrivateSchoolGallery : public Gallery {
protected:
    PrivateSchoolGallery() : Gallery(privateSchoolCopy("private-month")) {}
};

/// The month 0114/12, its five statements and the opening accounting file.
TEST_F(PrivateSchoolGallery, PrivateMonth) {
    open<private_school::MonthScreen>();
    shoot("opened");
    type("年別：", "114");
    pick("月份：", "12");
    click("個別財產折舊計算");
    for (int number = 1; number <= 5; ++number) {
        find<Options>("Optiongroup2").option(number).click();
        click("報表列印");
    }

    const Path exportFolder = root.pathOf("upload");
    files.makeFolder(exportFolder);
    desktop.expectPicker(exportFolder);
    click("指定路徑");
    expect("檔案匯出至「期初攤提.CSV」檔");
    click("匯出「私校會計登帳」檔案");
    click("調整");
    shoot();
}

}  // namespace
}  // namespace vurevidi::test
