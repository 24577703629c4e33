#include "depreciation/government/screens/depreciation_screen.h"

#include "depreciation/schoolfund/stored_register.h"
#include "register/real/building_sources.h"

namespace vurevidi::government {
namespace {

using depreciation::day;
using testing::ElementsAre;
using testing::HasSubstr;

/// A parcel, an office building and two batches of computers, under a government regime with a residual of
/// a tenth of the cost. The building (1,200,000 over fifty years) and the first two computers (6,000 each
/// over five) came in on 113/12/20 and 113/12/10 and depreciate from January 114: 1,800 and 180 a month. A
/// third computer of 3,000 comes in on 114/11/05 and depreciates 45 a month from December.
struct GovernmentScreen : schoolfund::StoredRegister {
    GovernmentScreen() {
        // The worksheet takes a building's life from the catalogue, the snapshots from the building.
        catalogue[5].年限 = 50;
        acquire(parcel, "110/01/05", 500000);
        acquire(office, "113/12/20", 1200000);
        buildings.back().年限 = 50;
        buy(machine, 1, "113/12/10", 6000);
        hold({1, 2});
        buy(machine, 2, "114/11/05", 3000);
        hold({3, 3});
        store();
        govern(Regime::Local);
    }

    /// Gives each holding a unit of its own, A, B and C, with a share for C.
    void holdInUnits() {
        buy(share, 3, "114/01/05", 50);
        hold({1, 1});
        for (std::size_t at = 0; const char* unit : {"A", "B", "C"}) holdings.at(at++).使用 = unit;
        store();
    }
    void govern(Regime regime) {
        updateSettings(root, [&](Settings& unit) { setRegime(unit, regime); });
    }
    void run(const char* kind, const char* year, const char* month) {
        if (!isOpen()) open<DepreciationScreen>();
        click(kind);
        type("年別：", year);
        pick("月份：", month);
        click("個別財產折舊計算");
    }

    /// 上數 上值 +增數 增值 -減數 減值 -折值 = 結數 結值
    static std::string shownFigures(const BalanceFigures& row) {
        return std::to_string(row.上數) + " " + row.上值.toString() + " +" + std::to_string(row.增數) + " " +
               row.增值.toString() + " -" + std::to_string(row.減數) + " " + row.減值.toString() + " -" +
               row.折值.toString() + " = " + std::to_string(row.結數) + " " + row.結值.toString();
    }
    /// The stored figures of a category, then those of its sub-periods where a sub-period has any.
    std::vector<std::string> balanceOf(const char* key) {
        const Balances balances = categoryBalances(root).rows();
        const CategoryBalance& row = *findBalance(balances, key);
        std::vector<std::string> shown{shownFigures(row)};
        for (const BalanceFigures& third : row.subPeriods) {
            if (third.上數 != 0 || third.增數 != 0) shown.push_back(shownFigures(third));
        }
        return shown;
    }
};

/// The sources that a click gives a unit are the choices of the building page, which has no other list
/// under this regime.
TEST_F(GovernmentScreen, TheSteppedSourcesAreTheBuildingPagesChoices) {
    ASSERT_TRUE(propertySourceChoices(root).empty());
    open<DepreciationScreen>();
    clickCell("財產來源", 0);
    EXPECT_THAT(cells("財產來源"), testing::Contains("行政管理"));
    click("回主畫面");
    EXPECT_THAT(real::buildingSourceChoices(*this), testing::IsSupersetOf({"行政管理", "教學訓輔"}));
}

/// The central regime prints through layouts of its own names, so that a clerk's own one of them is read.
TEST_F(GovernmentScreen, TheCentralRegimeReadsTheClerksLayoutsOfItsOwnNames) {
    govern(Regime::Central);
    files.makeFolder(root.pathOf("paper"));
    struct Layout {
        const char *option, *name, *local;
    };
    const std::vector<Layout> layouts{
        {"結存表", "折央_增減結存", "折地_增減結存"},
        {"增減表", "折央_增減表", "折地_增減表"},
        {"分類量值統計表", "中央_財產分類量值統計報表", "地方_財產分類量值統計報表"}};
    for (const auto& [option, name, local] : layouts) {
        files.write(root.pathOf("paper/" + std::string(name) + ".toml"),
                    "extends = \"" + std::string(local) + "\"\ntitle = \"本校" + name + "\"\n");
    }
    run("月報", "114", "12");
    for (const auto& [option, name, local] : layouts) {
        click(option);
        click("報表列印");
        EXPECT_THAT(printed().text(), HasSubstr(std::string("本校") + name)) << option;
    }
}

TEST_F(GovernmentScreen, RunsAMonthAQuarterAndAHalfYearUnderEitherRegime) {
    struct Case {
        const char *kind, *month, *period;
        std::vector<std::string> building, machinery;
        /// Lines of the balance and classification statements: the building, the computers, the total.
        std::vector<std::string> balanced;
        /// Lines of the increase/decrease list: each category's depreciation, what came in, the total.
        std::vector<std::string> listed;
    };
    const auto depreciation = [](const char* line, const char* amount) {
        return std::string(line) + " |  |  |  |  |  |  |  |  | " + amount + " |  | ";
    };
    const std::vector<Case> cases{
        {"月報",
         "12",
         "0114/12/01-0114/12/31",
         {"1 1180200 +0 0 -0 0 -1800 = 1 1178400"},
         {"3 13020 +0 0 -0 0 -225 = 3 12795"},
         {"辦公房屋 | 棟 | 1 | 1,180,200 |  | 0 |  | 0 | 1,800 | 1 | 1,178,400",
          "機械及設備 | 件 | 3 | 13,020 |  | 0 |  | 0 | 225 | 3 | 12,795",
          "總　值 |  | 1,693,220 |  | 0 |  | 0 | 2,025 |  | 1,691,195"},
         {depreciation("200000 | 房屋建築及設備折舊", "1,800"),
          depreciation("300000 | 機械及設備折舊", "225"), depreciation(" | 合　　計", "2,025")}},
        // One month in each third: October opens at nine instalments down, and November brings the third
        // computer in at cost.
        {"季報",
         "12",
         "0114/10/01-0114/12/31",
         {"1 1183800 +0 0 -0 0 -5400 = 1 1178400", "1 1183800 +0 0 -0 0 -1800 = 1 1182000",
          "1 1182000 +0 0 -0 0 -1800 = 1 1180200", "1 1180200 +0 0 -0 0 -1800 = 1 1178400"},
         {"2 10380 +1 3000 -0 0 -585 = 3 12795", "2 10380 +0 0 -0 0 -180 = 2 10200",
          "2 10200 +1 3000 -0 0 -180 = 3 13020", "3 13020 +0 0 -0 0 -225 = 3 12795"},
         {"辦公房屋 | 棟 | 1 | 1,183,800 |  | 0 |  | 0 | 5,400 | 1 | 1,178,400",
          "機械及設備 | 件 | 2 | 10,380 | 1 | 3,000 |  | 0 | 585 | 3 | 12,795",
          "總　值 |  | 1,694,180 |  | 3,000 |  | 0 | 5,985 |  | 1,691,195"},
         {depreciation("200000 | 房屋建築及設備折舊", "5,400"),
          depreciation("300000 | 機械及設備折舊", "585"),
          "314010103 00003 | 電腦 |  | 台 | 3,000 | 5 | 114/11/05 | 1 | 3,000 |  |  |  | ",
          " | 合　　計 |  |  |  |  |  | 1 | 3,000 |  | 5,985 |  | "}},
        // Two months in each third, from six instalments down at the end of June.
        {"半年報",
         "12",
         "0114/07/01-0114/12/31",
         {"1 1189200 +0 0 -0 0 -10800 = 1 1178400", "1 1189200 +0 0 -0 0 -3600 = 1 1185600",
          "1 1185600 +0 0 -0 0 -3600 = 1 1182000", "1 1182000 +0 0 -0 0 -3600 = 1 1178400"},
         {"2 10920 +1 3000 -0 0 -1125 = 3 12795", "2 10920 +0 0 -0 0 -360 = 2 10560",
          "2 10560 +0 0 -0 0 -360 = 2 10200", "2 10200 +1 3000 -0 0 -405 = 3 12795"},
         {"辦公房屋 | 棟 | 1 | 1,189,200 |  | 0 |  | 0 | 10,800 | 1 | 1,178,400",
          "機械及設備 | 件 | 2 | 10,920 | 1 | 3,000 |  | 0 | 1,125 | 3 | 12,795",
          "總　值 |  | 1,700,120 |  | 3,000 |  | 0 | 11,925 |  | 1,691,195"},
         {depreciation("200000 | 房屋建築及設備折舊", "10,800"),
          depreciation("300000 | 機械及設備折舊", "1,125"),
          " | 合　　計 |  |  |  |  |  | 1 | 3,000 |  | 11,925 |  | "}},
    };
    for (const Regime regime : {Regime::Local, Regime::Central}) {
        govern(regime);
        const std::string title = regime == Regime::Local ? "地方" : "中央";
        open<DepreciationScreen>();
        EXPECT_EQ(text("title"),
                  regime == Regime::Local ? "「地方政府」財產折舊計算作業" : "「中央政府」財產折舊計算作業");
        type("殘值所餘％數", "0.1");
        type("基準日", "0100/01/01");
        for (const Case& each : cases) {
            SCOPED_TRACE(each.kind);
            run(each.kind, "114", each.month);
            EXPECT_EQ(text("自") + "-" + text("至"), each.period);
            // The parcel stays as it is in every third.
            EXPECT_EQ(balanceOf("1"),
                      std::vector<std::string>(each.building.size(), "1 500000 +0 0 -0 0 -0 = 1 500000"));
            EXPECT_EQ(balanceOf("20103"), each.building);
            EXPECT_EQ(balanceOf("3"), each.machinery);
            EXPECT_TRUE(isVisible("結存表"));
            EXPECT_EQ(isVisible("財產折舊總表"), std::string(each.kind) == "月報");
            EXPECT_FALSE(isVisible("期初攤提表"));

            for (const auto& [statement, printedTitle] : {std::pair{"結存表", "政府財產增減結存表"},
                                                          {"分類量值統計表", "政府財產分類量值統計報表"}}) {
                click(statement);
                click("報表列印");
                const std::string balance = printed().text();
                EXPECT_THAT(balance, HasSubstr(title + printedTitle));
                for (const std::string& line : each.balanced)
                    EXPECT_THAT(balance, HasSubstr(line)) << statement;
            }
            click("增減表");
            click("報表列印");
            const std::string list = printed().text();
            EXPECT_THAT(list, HasSubstr(title + "財產增減表"));
            EXPECT_THAT(list,
                        HasSubstr("中華民國 " + std::string(each.period).replace(10, 1, " 起至 ") + " 止"));
            for (const std::string& line : each.listed) EXPECT_THAT(list, HasSubstr(line));
            if (std::string(each.kind) != "月報") continue;

            click("財產折舊總表");
            click("報表列印");
            // The building is an office of its own fund.
            for (const char* line :
                 {"自籌 | 原　　值 |  |  | 1,200,000 |",
                  "合計 | 原　　值 | 500,000 |  | 1,200,000 |  |  | 15,000 |  |  |  |  | 1,715,000",
                  "本期折舊 |  |  | 1,800 |  |  | 225 |  |  |  |  | 2,025",
                  "累計折舊 |  |  | 21,600 |  |  | 2,205 |  |  |  |  | 23,805",
                  "帳面價值 | 500,000 |  | 1,178,400 |  |  | 12,795 |  |  |  |  | 1,691,195"}) {
                EXPECT_THAT(printed().text(), HasSubstr(line));
            }
            EXPECT_THAT(printed().text(), HasSubstr(title + "財產折舊總表"));
        }
        click("回主畫面");
    }
    EXPECT_EQ(settings(root).百分比, 0.1_dec);
}

TEST_F(GovernmentScreen, EachKindOfPeriodEndsWithAMonthOfItsOwn) {
    open<DepreciationScreen>();
    EXPECT_TRUE(find<QRadioButton>("月報").isChecked());
    EXPECT_EQ(entries("月份：").size(), 12U);
    EXPECT_FALSE(isEnabled("個別財產折舊計算"));
    type("年別：", "110");
    pick("月份：", "02");
    EXPECT_EQ(text("自") + "-" + text("至"), "0110/02/01-0110/02/28");

    click("季報");
    EXPECT_THAT(entries("月份："), ElementsAre("03", "06", "09", "12"));
    // A new kind empties the period, and the button keeps its state.
    EXPECT_EQ(text("年別：") + text("月份：") + text("自") + text("至"), "");
    EXPECT_TRUE(isEnabled("個別財產折舊計算"));
    expect("應先設定「提列折舊年月」!!");
    click("個別財產折舊計算");
    type("年別：", "110");
    pick("月份：", "06");
    EXPECT_EQ(text("自") + "-" + text("至"), "0110/04/01-0110/06/30");

    click("半年報");
    EXPECT_THAT(entries("月份："), ElementsAre("06", "12"));
    type("年別：", "110");
    pick("月份：", "06");
    EXPECT_EQ(text("自") + "-" + text("至"), "0110/01/01-0110/06/30");
}

TEST_F(GovernmentScreen, AYearThatFormsNoDateWritesNothing) {
    open<DepreciationScreen>();
    expect("應先執行「個別財產折舊計算」!!");
    click("報表列印");
    click("季報");
    pick("月份：", "03");
    const auto before = test::filesBelow(root.folder());
    for (const char* year : {" ", "0", "11a", "../", "2025"}) {
        type("年別：", year);
        EXPECT_EQ(text("自"), "") << year;
        expect("應先設定「提列折舊年月」!!");
        click("個別財產折舊計算");
    }
    EXPECT_EQ(test::filesBelow(root.folder()), before);
    EXPECT_TRUE(desktop.prints.empty());
}

TEST_F(GovernmentScreen, AnyNewPeriodWithdrawsTheReportChoice) {
    const std::vector<Action> withdrawals{
        [&] { type("至", "0114/12/20"); },
        [&] { type("自", "0114/11/01"); },
        [&] { type("年別：", "113"); },
        [&] { pick("月份：", "11"); },
        [&] { click("季報"); },
    };
    for (const Action& withdraw : withdrawals) {
        run("月報", "114", "12");
        ASSERT_TRUE(isVisible("結存表"));
        withdraw();
        EXPECT_FALSE(isVisible("Optiongroup2"));
        expect("應先執行「個別財產折舊計算」!!");
        click("報表列印");
    }
    EXPECT_TRUE(desktop.prints.empty());
}

TEST_F(GovernmentScreen, OnlyAMonthFromTheBaseDateOffersTheOpeningStatement) {
    updateSettings(root, [](Settings& unit) {
        unit.基日 = day("114/12/01");
        unit.百分比 = 0.1_dec;
    });
    run("月報", "114", "12");
    EXPECT_TRUE(isVisible("期初攤提表"));
    click("期初攤提表");
    click("報表列印");
    click("預覽");
    click("用印");
    click("報表列印");
    ASSERT_EQ(desktop.prints.size(), 2U);
    // The snapshot on the eve of the base date holds no depreciation, so the building and the computers
    // open at cost. The building's eleven instalments of 1,800 are the worksheet's; the computers' eleven
    // of 180 are December's closing snapshot's, less December's 180 and 45.
    EXPECT_THAT(stored("sql/初", {"名", "原", "累", "結"}),
                ElementsAre("土地|500000|0|500000", "土地改良物|0|0|0",
                            "房屋建築及設備|1200000|19800|1180200", "機械及設備|15000|1980|13020",
                            "交通及運輸設備|0|0|0", "什項設備|0|0|0", "有價證券|0|0|0", "權利|0|0|0"));
    for (const bool previewed : {true, false}) {
        const auto& printout = desktop.prints[previewed ? 0 : 1];
        EXPECT_EQ(printout.previewed, previewed);
        EXPECT_EQ(printout.withDialog, !previewed);
        const Report& report = printout.document.report();
        EXPECT_EQ(report.layout, "折地_攤提");
        EXPECT_EQ(report.variables.at("印"), Value(Decimal(previewed ? 1 : 0)));
        EXPECT_EQ(report.variables.at("public_mode"), Value(Text("地方")));
        EXPECT_EQ(report.variables.at("結計"), Value(Decimal(500000 + 1180200 + 13020)));
    }

    run("月報", "114", "11");
    EXPECT_FALSE(isVisible("期初攤提表"));
    expect("應先選擇要列印的報表!!");
    click("報表列印");
    run("季報", "114", "12");
    EXPECT_FALSE(isVisible("期初攤提表"));
}

TEST_F(GovernmentScreen, AClickStepsAUnitsSourceAndATypedOneIsKept) {
    holdInUnits();
    unitSources.write(root, {{"A", ""}, {"B", "自籌"}, {"C", "教學訓輔中心"}});
    open<DepreciationScreen>();
    const auto sources = [&] { return stored("old/對照", {"使用", "來源"}); };

    for (const char* after : {"行政管理", "教學訓輔", ""}) {
        clickCell("財產來源", 0);
        EXPECT_EQ(sources().front(), std::string("A|") + after);
    }
    // Texts outside the cycle stay, even one that begins like a step.
    clickCell("財產來源", 1);
    clickCell("財產來源", 2);
    // A click lands on the cell and steps it once more; F2 then opens it for typing.
    clickCell("財產來源", 0);
    press(Qt::Key_F2);
    // The screen has no focus highlight, its cells' boxes included.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(QApplication::focusWidget()->property("highlight").toBool());
    keys("補助");
    press(Qt::Key_Return);
    EXPECT_THAT(sources(), ElementsAre("A|補助", "B|自籌", "C|教學訓輔中心"));
    EXPECT_THAT(cells("財產來源"), ElementsAre("補助", "自籌", "教學訓輔中心"));
}

TEST_F(GovernmentScreen, TheCheckFiltersTheGridAndMarksNoRow) {
    holdInUnits();
    unitSources.write(root, {{"A", "行政管理"}, {"B", ""}, {"C", "自籌"}});
    open<DepreciationScreen>();
    click("檢查");
    EXPECT_THAT(cells("使用單位"), ElementsAre("B"));
    const Dbf& map = root.read("old/對照");
    for (std::size_t record = 0; record < map.size(); ++record) EXPECT_FALSE(map.isMarked(record));

    // Left while it is ticked, the map keeps every source.
    click("回主畫面");
    open<DepreciationScreen>();
    EXPECT_THAT(cells("財產來源"), ElementsAre("行政管理", "", "自籌"));
}

}  // namespace
}  // namespace vurevidi::government
