#pragma once

#include "records/folders.h"
#include "reports/periodic/small_school.h"
#include "support/scratch.h"

namespace vurevidi::private_school {

using periodic::day;
using periodic::secondQuarter;
using periodic::shown;

/// A private school's small register around the second quarter of 111, worked out by hand in the tests.
class PrivateSchool : public periodic::SmallSchool {
protected:
    PrivateSchool() {
        updateSettings(root, [](Settings& stored) { stored.私 = true; });
        storeFolder(root, &Settings::上傳, exports.path());
    }

    void fillRegister() {
        setAccountOnly(WorkArea::General, BalanceClass::Machinery, {2, 30000});

        // Carried, and worth 500 less a unit in the quarter.
        name("3140101", "電腦", "台", 5);
        enter("3140101", "110/03/01", Decimal::scaled(250005, 1),
              {.購日 = day("110/02/20"), .補助 = "校務基金", .廠牌 = "甲牌", .型式 = "X1", .年限 = 5});
        hold({1, 2}, {.使用 = "教務處", .保管 = "林老師", .地點 = "電腦教室"});
        change({1, 2}, "111/05/20", -500, {.增因 = "損壞", .減核 = "核10"});

        // Ten desks worth 50 more each, three of them scrapped before the quarter.
        name("5010101", "課桌椅", "張", 8);
        enter("5010101", "109/01/10", 1000);
        hold({1, 3});
        hold({4, 10});
        change({1, 10}, "110/05/01", 50, {.增因 = "加裝桌墊"});
        reduce({1, 3}, "110/08/01", 1050, {.減損 = "報廢"});

        // Bought in the quarter, and one of them lost in it.
        name("3140102", "印表機", "台", 5);
        enter("3140102", "111/05/01", Decimal::scaled(1001, 1), {.型式 = "LQ\"690\""});
        hold({1, 2}, {.使用 = "總務處"});
        hold({3, 3}, {.使用 = "總務處"});
        reduce({3, 3}, "111/06/10", Decimal::scaled(1001, 1), {.減損 = "遺失"});

        name("8010101", "股票", "張");
        buy("8010101", "111/06/01", 10000, {1, 5});
        name("9010101", "商標權", "件");
        buy("9010101", "110/01/01", 3000);
        buy("3140103", "111/05/02", 500);
        unname("3140103");

        name("1010101", "校地", "平方米");
        own(landTable, {.編號 = "1010101", .序 = "0001", .品名 = "校地"});
        book("100/01/05", "增加", 1000000, 500, "購入", "政府補助");
        book("111/05/05", "增減", -200000, -100, "道路徵收");
        own(landTable, {.編號 = "1010101", .序 = "0002", .品名 = "校地"});
        book("105/01/01", "增加", 5000, 10, "購入");
        book("110/12/01", "減損", -5000, -10, "撥出");

        // Two parcels of one number, bought on one day from two funds; the first is levelled later from a
        // third.
        name("1010102", "操場", "平方米");
        own(landTable, {.編號 = "1010102", .序 = "0001", .品名 = "操場"});
        book("111/04/15", "增加", 300000, 120, "購入", "甲款");
        book("111/08/01", "增減", 20000, 0, "整地", "追加款");
        own(landTable, {.編號 = "1010102", .序 = "0002", .品名 = "操場"});
        book("111/04/15", "增加", 450000, 180, "購入", "乙款");

        name("1110101", "圍牆", "座", 10);
        own(improvementTable, {.編號 = "1110101", .序 = "0001", .品名 = "圍牆", .規格 = "紅磚"});
        book("111/04/20", "增加", 80000);

        name("2010101", "鋼筋混凝土造", "棟", 50);
        own(buildingTable, {.編號 = "2010101", .序 = "0001", .品名 = "校舍", .名稱 = "行政大樓"});
        book("105/08/01", "增加", 12000000, 0, "新建");
        book("111/06/01", "增減", 0, 0, "更名");
    }

    test::ScratchFolder exports;
};

}  // namespace vurevidi::private_school
