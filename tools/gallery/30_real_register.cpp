#include "gallery.h"
#include "register/real/screens/registration_screen.h"

namespace vurevidi::test {
namespace {

struct KindTour {
    const char *kind, *name;
    /// The item's row in the list of its kind.
    int row;
    /// The captions of the page's sections, each with the name of its picture.
    std::vector<std::pair<const char*, std::string>> sections;
};

TEST_F(Gallery, RealRegister) {
    open<real::RegistrationScreen>();
    click("房屋建築及設備");
    pick("項目", entries("項目").front());
    pick("財產", entries("財產").front());
    shoot("selection");

    const std::vector<KindTour> tours{
        {"土地", "land", 1, {{"管理與異動", "management"}, {"地上物", "objects"}}},
        {"土地改良物", "improvement", 3, {}},
        {"房屋建築及設備", "building", 0, {{"管理與報廢", "management"}, {"基地", "site"}}},
    };
    for (const KindTour& tour : tours) {
        click(tour.kind);
        click("既有不動產查詢");
        shoot(std::string(tour.name) + "-list");
        clickCell("編號-序號", tour.row);
        shoot(tour.name);
        for (const auto& [caption, picture] : tour.sections) {
            click(caption);
            shoot(std::string(tour.name) + "-" + picture);
        }

        click("印");
        for (const bool newStyle : {false, true}) {
            updateSettings(root, [&](Settings& unit) { unit.新 = unit.國有 = newStyle; });
            expect("本筆財產卡", Answer::Yes);
            click("列印財產卡");
        }
        click("Excel");
        expect("處理完畢");
        click("列印財產卡");
        click("選擇不動產項目");
    }

    click("房屋建築及設備登錄");
    click("建物資料");
    click("閱覽權狀");
    shoot("building-picture");
}

TEST_F(Gallery, RealLandValueImport) {
    open<real::RegistrationScreen>();
    click("土地");
    click("公告地價匯入");
    desktop.expectPicker("D:\\地政事務所\\114年公告地價.txt");
    click("瀏覽");
    shoot();

    // Without a line to import, the log workbook lists every parcel and the register stays as it is.
    const Path empty = root.pathOf("地價.txt");
    disk().write(empty, "");
    desktop.expectPicker(empty);
    click("瀏覽");
    for (const char* message : {"請做好備份工作後", "為了安全起見", "更新完畢"}) expect(message);
    click("匯入");
    disk().write(folder / "workbooks" / "公告地價匯入記錄.xls", disk().read(desktop.viewed.at(0)));
}

}  // namespace
}  // namespace vurevidi::test
