#include "depreciation/government/screens/depreciation_screen.h"
#include "gallery.h"

namespace vurevidi::test {
namespace {

/// A local government, on a register of its own so that the school fund's files stay.
struct GovernmentGallery : Gallery {
    GovernmentGallery() : Gallery(localGovernmentCopy("government")) {}
    explicit GovernmentGallery(const Path& data) : Gallery(data) {}

    void print(const std::vector<const char*>& statements) {
        for (const char* statement : statements) {
            click(statement);
            click("報表列印");
        }
    }
};

/// The month of the base date first, which offers every statement; the quarter of 0114/10 to 0114/12 last, so
/// that the register is left with its files.
TEST_F(GovernmentGallery, GovernmentQuarter) {
    open<government::DepreciationScreen>();
    shoot("opened");
    type("年別：", "105");
    pick("月份：", "01");
    click("個別財產折舊計算");
    shoot("month");
    print({"財產折舊總表", "期初攤提表"});

    click("半年報");
    type("年別：", "114");
    pick("月份：", "12");
    shoot("half-year");
    click("季報");
    type("年別：", "114");
    pick("月份：", "12");
    click("個別財產折舊計算");
    shoot("quarter");
    print({"結存表", "增減表", "分類量值統計表"});
}

struct CentralGovernmentGallery : GovernmentGallery {
    CentralGovernmentGallery() : GovernmentGallery(centralGovernmentCopy("central-government")) {}
};

/// The central regime prints its statements through layouts of its own names.
TEST_F(CentralGovernmentGallery, CentralGovernmentStatements) {
    open<government::DepreciationScreen>();
    type("年別：", "105");
    pick("月份：", "01");
    click("個別財產折舊計算");
    print({"期初攤提表"});
    click("季報");
    type("年別：", "114");
    pick("月份：", "12");
    click("個別財產折舊計算");
    shoot("central");
    print({"結存表", "增減表", "分類量值統計表"});
}

}  // namespace
}  // namespace vurevidi::test
