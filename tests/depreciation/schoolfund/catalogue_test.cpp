/*
 * Checks the catalogue and summary a school prints of its property at the end of a year or on a
 * handover day. The first group fills a register in memory, computes it with yearEndOf or
 * handoverOf and compares the lines catalogueOf gives for one fund. The second stores a register,
 * works the screen as a user would and reads back the tables, the exported sheet and the printed
 * text. The fixtures' helpers change the item added last, so the order of calls within a test
 * decides which item a change applies to.
 */
#include "depreciation/schoolfund/screens/year_screen.h"
#include "depreciation/schoolfund/stored_register.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

// In each row expected below, 上 + 增 - 減 = 結: "3|0|3|1|2|1200|1000" is 0 + 3 - 1 = 2, with two
// units at 600 making 1,200.
const std::vector<std::string> lineFields{"編號", "上", "增", "減", "結", "總價", "本月"};

struct YearCatalogue : WorksheetRegister {
    YearCatalogue() {
        // Real property acquired before this day and without a remark is expected in the custodial
        // fund, later property in the school fund; the tests pick the years 100 and 111 for the
        // two sides.
        policy.基準日 = day("110/01/01");
        for (const char* code : {"1", "111", "2", "3", "8", "9"}) catalogue.push_back({code});
    }

    /// A further item of a number that `acquire` has just registered.
    void acquireAs(const Text& serial, const Text& number, const char* date, const Text& remark = {}) {
        // The serial is set afterwards on the last record of the ledger and of the matching
        // property table, so nothing may be added between these lines. Every item costs 6,000
        // unless the test changes its line.
        acquire(number, date, 6000, remark);
        ledger.back().序 = serial;
        if (isLand(number)) land.back().序 = serial;
        if (isLandImprovement(number)) improvements.back().序 = serial;
        if (isBuilding(number)) buildings.back().序 = serial;
    }
    /// Of the item that was booked last.
    void remove(const char* date) {
        // Taken as a copy because book adds a line, after which ledger.back() is the decrease.
        // Only the number, the negated amount and the serial carry over; a source set on the
        // acquisition does not.
        const LedgerLine acquisition = ledger.back();
        book(acquisition.編號, date, "減損", -acquisition.s4);
        ledger.back().序 = acquisition.序;
    }
    std::vector<std::string> counts(const YearEnd& yearEnd, Fund fund) const {
        return shown(catalogueOf(assets(), yearEnd, fund), {"編號", "上", "增", "減", "結"});
    }
    // Computes the whole of 114 afresh from the register as it stands at the call.
    std::vector<std::string> counts(Fund fund) const { return counts(yearEndOf(assets(), 114), fund); }
};

TEST_F(YearCatalogue, EachMovableCountsUnderOneOwner) {
    // Each source has its own power of two, bought in the year; the first two also lose one unit.
    for (int first = 1; const char* source : {"代管其他", "自籌", "軍訓連絡", "教育部", "代管資產"}) {
        buy(machine, first, "114/02/10", 600);
        // Serials first to 2 * first - 1 are exactly `first` units: 1, 2, 4, 8 and 16 in turn. A
        // sum in the result therefore shows which sources it includes.
        hold({first, 2 * first - 1}, source);
        if (first <= 2) {
            // The unit that leaves is an extra one, far above the other serials, so the first two
            // sources gain 2 and 3 units and lose one each.
            hold({100 + first, 100 + first}, source);
            reduce({100 + first, 100 + first}, "114/05/10");
        }
        first *= 2;
    }
    // Only 自籌 is counted: 2 + 1 in, 1 out. The two units left cost 1,200 and have lost 10 a month
    // each over the ten months from 114/03, which leaves 1,000.
    EXPECT_THAT(shown(catalogueOf(assets(), yearEndOf(assets(), 114), Fund::SchoolFund), lineFields),
                ElementsAre("3|0|3|1|2|1200|1000", "9|0|3|1|2|1200|1000"));
    // 代管其他 with its extra unit, 軍訓連絡, 教育部 and 代管資產: 2 + 4 + 8 + 16 = 30.
    EXPECT_THAT(counts(Fund::Custodial), ElementsAre("3|0|30|1|29", "9|0|30|1|29"));
    // 20 can only be 4 + 16, so 軍訓連絡 and 代管資產 appear here as well as under custody, and 教育部 does
    // not.
    EXPECT_THAT(counts(Fund::PublicBudget), ElementsAre("3|0|20|0|20", "9|0|20|0|20"));
}

TEST_F(YearCatalogue, AProjectInCustodyComesWhereItsUnitsAreHeld) {
    buy(machine, 1, "114/02/10", 600);
    hold({1, 2}, "代管計畫");
    EXPECT_THAT(counts(Fund::SchoolFund), ElementsAre("3|0|2|0|2", "9|0|2|0|2"));
    // A fund that holds nothing still gets its total line.
    EXPECT_THAT(counts(Fund::Custodial), ElementsAre("9|0|0|0|0"));
}

TEST_F(YearCatalogue, EquipmentHasTheLinesOfWhatTheFundHolds) {
    // The machine's longer number is counted under this seven-digit item, which gets a line of its
    // own because the catalogue now has it.
    catalogue.push_back({"3140101"});
    // The worksheet keeps this source as it is, so no carried row of the custodial fund has its number.
    buy(machine, 1, "113/02/10", 600);
    hold({1, 2}, "代管");
    EXPECT_THAT(counts(Fund::Custodial), ElementsAre("3|2|0|0|2", "3140101|2|0|0|2", "9|2|0|0|2"));
}

TEST_F(YearCatalogue, RealPropertyComesAndGoesInItsOwnFundAndOnlyOnce) {
    acquireAs("0001", parcel, "114/03/01");
    acquireAs("0002", parcel, "114/03/01");
    ledger.back().s5 = "代管資產";
    acquireAs("0003", parcel, "111/03/01");
    remove("114/12/31");
    acquireAs("0004", parcel, "100/03/01");
    remove("114/04/01");
    acquireAs("0005", parcel, "114/03/01");
    remove("114/04/01");
    acquireAs("0006", parcel, "114/03/01", "其他公有");
    // 0003 opens the year; 0001 and 0005 come in; 0003 leaves on the last day, which still counts,
    // and 0005 leaves in the year it came. 0001 remains.
    EXPECT_THAT(counts(Fund::SchoolFund), ElementsAre("1|1|2|2|1", "1010101|1|2|2|1", "9|1|2|2|1"));
    // 0004 is custodial by its date and 0002 by its line's source: one opens and leaves, the other
    // comes in and stays. 0006 belongs to another body and is in neither list.
    EXPECT_THAT(counts(Fund::Custodial), ElementsAre("1|1|1|1|1", "1010101|1|1|1|1", "9|1|1|1|1"));
}

TEST_F(YearCatalogue, RealPropertyOpensWithLastYearsCountWhereWorksheetAndEngineDisagreeOnItsFund) {
    for (const char* number : {parcel, fence, office}) acquireAs("0001", number, "111/03/01");
    acquireAs("0002", parcel, "114/03/01", "教育部撥入");
    // Its line names a custodian, but it is the school fund's to the engine, and so to the worksheet.
    acquireAs("0002", fence, "114/03/01");
    ledger.back().s5 = "縣府代管";
    // Another body's building, which the worksheet marks and the engine does not, is in no fund.
    acquireAs("0002", office, "114/03/01", "其他公有（縣有）");
    acquireAs("0003", office, "100/03/01", "其他公有");
    remove("114/04/01");
    acquireAs("0004", office, "100/03/01");
    // The catalogue has no item for this one.
    acquireAs("0001", "2010399", "111/03/01");
    remove("114/04/01");
    // Category 2 opens with office 0001 and the uncatalogued building, which leaves: 2 - 1 = 1.
    // That building counts in the category without a line of its own, so the category can exceed
    // the sum of its items.
    EXPECT_THAT(counts(Fund::SchoolFund),
                IsSupersetOf({"1010101|1|0|0|1", "1110101|1|1|0|2", "2010301|1|0|0|1", "2|2|0|1|1"}));
    // Only office 0004 is left here, since 0003 carries another body's remark.
    EXPECT_THAT(counts(Fund::Custodial), IsSupersetOf({"2|1|0|0|1", "2010301|1|0|0|1"}));
    EXPECT_THAT(counts(Fund::Custodial), testing::Not(testing::Contains(testing::StartsWith("111"))));
}

TEST_F(YearCatalogue, ACustodialBuildingsCostAndBookValueComeFromTheSameLines) {
    // Held for others since 112/01: 6,000 at 100 a month from 112/02, 35 months by the end of 114. What the
    // school spent on it in 113 from its own funds is deferred, in the engine and on the worksheet alike, so
    // the custodial line has neither its cost nor its book value.
    acquire(office, "112/01/10", 6000);
    buildings.back().年限 = 5;
    // The source is set line by line, so it must follow the booking it belongs to. The building
    // ends up with a custodial line and a school fund line.
    ledger.back().s5 = "代管資產";
    book(office, "113/01/10", "增減", 1200);
    ledger.back().s5 = "校務基金";
    const YearEnd yearEnd = yearEndOf(assets(), 114);
    // 6,000 - 35 x 100 = 2,500. Were the 1,200 included, the cost would be 7,200.
    EXPECT_THAT(shown(catalogueOf(assets(), yearEnd, Fund::Custodial), {"編號", "總價", "本月"}),
                testing::Contains("2010301|6000|2500"));
}

TEST_F(YearCatalogue, AHandoverTakesTheRealIncreasesFromJanuaryByFund) {
    acquireAs("0001", parcel, "114/03/01");
    acquireAs("0002", parcel, "114/06/01");
    // The worksheet's row of a line without an amount is no increase, but the ledger's line is.
    acquireAs("0003", parcel, "114/06/01");
    // Clears the amount on the ledger line only, after acquireAs has registered the parcel.
    ledger.back().s4 = 0;
    acquireAs("0004", parcel, "114/05/01");
    ledger.back().s5 = "代管資產";
    // Only its month's worksheet knows this one, as an increase.
    acquireAs("0001", fence, "114/06/05");
    const YearEnd handover = handoverOf(assets(), day("114/06/15"));
    // The parcels 0001, 0002 and 0003 make three, and the fence makes four in category 1.
    EXPECT_THAT(counts(handover, Fund::SchoolFund),
                IsSupersetOf({"1|0|4|0|4", "1010101|0|3|0|3", "1110101|0|1|0|1"}));
    EXPECT_EQ(counts(handover, Fund::Custodial).front(), "1|0|1|0|1");
}

TEST_F(YearCatalogue, CustodialStructuresCountTheirOwnDecreasesUpToTheDay) {
    acquireAs("0001", fence, "100/03/01");
    acquireAs("0002", fence, "100/03/01");
    remove("114/02/01");
    acquireAs("0003", fence, "100/03/01");
    remove("114/08/01");
    acquireAs("0004", fence, "111/03/01");
    remove("114/02/01");
    acquireAs("0001", office, "100/03/01");
    acquireAs("0002", office, "100/03/01", "教育部撥入");
    remove("114/02/01");
    acquireAs("0003", office, "111/03/01");
    ledger.back().s5 = "代管資產";
    remove("114/02/01");
    acquireAs("0004", office, "111/03/01");
    remove("114/02/01");
    const YearEnd handover = handoverOf(assets(), day("114/06/15"));
    // Fence 0003 leaves after the handover day, so it still counts as held, and fence 0004 is the
    // school fund's. Of the offices, 0001 to 0003 are custodial and two have left. The total adds
    // categories 1 and 2 only, since 111 is already within 1: 3 + 3 = 6.
    EXPECT_THAT(counts(handover, Fund::Custodial), ElementsAre("1|3|0|1|2", "111|3|0|1|2", "1110101|3|0|1|2",
                                                               "2|3|0|2|1", "2010301|3|0|2|1", "9|6|0|3|3"));
    // One of the two custodial offices that left is not in the public budget, so category 2 opens
    // at 2 and the total at 3 + 2 = 5.
    EXPECT_THAT(counts(handover, Fund::PublicBudget), IsSupersetOf({"2|2|0|1|1", "9|5|0|2|3"}));
}

TEST_F(YearCatalogue, SecuritiesAndRightsHaveOneLineEachBeforeTheTotal) {
    EXPECT_THAT(counts(Fund::SchoolFund), ElementsAre("9|0|0|0|0"));
    buy("8", 1, "113/02/10", 10);
    hold({1, 5});
    hold({6, 7});
    reduce({6, 7}, "114/06/10");
    buy("9", 2, "114/06/10", 10);
    hold({1, 1});
    for (const YearEnd& computed : {yearEndOf(assets(), 114), handoverOf(assets(), day("114/06/15"))}) {
        // Both periods start in January and include the decrease of 114/06/10, so they agree: 5 +
        // 2 held before, 2 gone.
        EXPECT_EQ(counts(computed, Fund::SchoolFund).front(), "8|7|0|2|5");
    }
    // Two lines bear the number 9: first the item's own, then the total, 7 + 1 - 2 = 6. Tests that
    // look for "9" must tell them apart by position or figures.
    EXPECT_THAT(counts(Fund::SchoolFund), ElementsAre("8|7|0|2|5", "9|0|1|0|1", "9|7|1|2|6"));
}

/// At the end of 114: eight of ten computers are left at 400 each, a boat stands at 540, a dormitory at 4,800
/// and a parcel at 90,000. The ministry's computer stands at 480.
struct YearEndScreen : StoredRegister {
    YearEndScreen() {
        catalogue.insert(catalogue.end(),
                         {{"1", "土地"}, {"4", "交通"}, {boat, "小艇", 5}, {dormitory, "宿舍", 5}});
        buy(machine, 1, "113/04/15", 600);
        batches.back().補助 = "家長會";
        hold({1, 8});
        hold({9, 10});
        // reduce returns the record it adds, so the unit price can be set on it here.
        reduce({9, 10}, "114/03/10").單價 = 600;
        buy(boat, 2, "114/06/05", 600);
        hold({1, 1});
        buy(machine, 3, "113/12/05", 600);
        hold({11, 11}, "教育部");
        acquire(dormitory, "113/12/20", 6000);
        buildings.back().年限 = 5;
        ledger.back().s3 = 100.5_dec;
        ledger.back().s5 = "校務基金";
        acquire(parcel, "114/03/31", 90000);
        ledger.back().s3 = 12.5_dec;
        // The screen is opened only after the register has been stored; records added later in
        // memory would need another store.
        store();
        open<YearScreen>();
    }

    // The year has to be typed first, because the button is disabled without a valid one. Typing
    // it also clears a handover day.
    void computeYear(const char* year) {
        type("報表年度：", year);
        click(yearButton);
    }

    static constexpr const char *boat = "4020101", *dormitory = "2010601";
    // Both buttons have the same caption, and "#2" picks the second.
    static constexpr const char *yearButton = "個別財產折舊計算", *handoverButton = "個別財產折舊計算#2";
};

TEST_F(YearEndScreen, TheYearAndTheHandoverDayExcludeEachOther) {
    for (const char* control : {yearButton, handoverButton, "固定資產", "財產目錄", "目錄總表"}) {
        EXPECT_FALSE(isEnabled(control)) << control;
    }
    type("報表年度：", "1x");
    EXPECT_FALSE(isEnabled(yearButton));
    type("報表年度：", "99");
    EXPECT_TRUE(hasFocus(yearButton));
    // The click that leaves a spoilt year computes nothing.
    click("報表年度：");
    keys("x");
    click(yearButton);
    EXPECT_FALSE(root.hasTable("old/折舊"));
    type("報表年度：", "99");
    type("交接日期：", "0114/06/15");
    EXPECT_EQ(text("報表年度："), "");
    EXPECT_TRUE(isEnabled(handoverButton) && !isEnabled(yearButton));
    computeYear("114");
    EXPECT_EQ(text("交接日期："), "");
    // Computing enables the choice of fund, but a report stays disabled until a fund has been
    // chosen.
    EXPECT_TRUE(isEnabled("固定資產") && !isEnabled(handoverButton) && !isEnabled("財產目錄"));
}

TEST_F(YearEndScreen, ExportsTheYearAndPrintsItsCatalogue) {
    computeYear("114");
    // The worksheet's 折 row still covers all ten computers: 100 a month for the twenty months from
    // 113/05 is 2,000. The 減 row carries no amounts.
    EXPECT_THAT(stored("old/折舊", {"財產編號", "GG", "原值", "本月折舊", "累計折舊", "補助"}),
                IsSupersetOf({"314010103|折|6000|100|2000|家長會", "314010103|減|0|0|0|",
                              "2010601|折|6000|100|1200|"}));
    EXPECT_EQ(stored("old/新折舊", {"編號"}).size(), 5U);
    // Row 0 holds the headings, so nine rows are eight of data. 新會計 is a field of the stored table
    // but not of the exported sheet.
    EXPECT_EQ(test::python("import sys, xlrd\n"
                           "sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "names = sheet.row_values(0)\n"
                           "print(sheet.nrows, '單價' in names, '新會計' in names, end='')",
                           {root.pathOf("old/折年度.xls").string()}),
              "9 True False");

    // A year that is typed but not computed changes nothing.
    type("報表年度：", "113");
    click("固定資產");
    click("財產目錄");
    // The total adds the category lines, not the item lines beneath them: 90,000 + 4,800 + 3,200 +
    // 540 = 98,540. The ministry's computer is absent because it is not the school fund's.
    EXPECT_THAT(stored("sql/初", lineFields),
                ElementsAre("1|0|1|0|1|90000|90000", "1010101|0|1|0|1|90000|90000", "2|1|0|0|1|6000|4800",
                            "2010601|1|0|0|1|6000|4800", "3|10|0|2|8|4800|3200", "4|0|1|0|1|600|540",
                            "4020101|0|1|0|1|600|540", "9|11|2|2|11|101400|98540"));
    for (const char* line : {"校務基金 - 固定資產", "中華民國 0114/01/01 起至 0114/12/31 止",
                             "合計： | 11 | 2 | 2 | 11 | 101,400 | 98,540"}) {
        EXPECT_THAT(printed().text(), HasSubstr(line));
    }
}

TEST_F(YearEndScreen, TheSummaryAgreesWithTheCatalogueAndLeavesTheWorksheetsSums) {
    computeYear("114");
    click("固定資產");
    click("目錄總表");
    // The parcel's 12.5 square metres print as 0.001250 hectares, while the dormitory's area stays
    // in square metres.
    for (const char* line :
         {"中華民國 0114/12/31 止", "筆 | 1 | 90,000", "公頃 | 0.001250", "平方公尺 | 100.50",
          "機械及設備 | 件 | 8 | 3,200", "船 | 艘 | 1 | 540", "總　值 |  | 98,540"}) {
        EXPECT_THAT(printed().text(), HasSubstr(line));
    }
    // These sums keep the worksheet's ten computers at 4,000 where the catalogue has eight at
    // 3,200. 減值 is 上值 - 結值, hence negative for what came in: 0 - 540 = -540, but 4,900 - 4,800 =
    // 100 for the dormitory.
    EXPECT_THAT(stored("dbf/增減結存", {"inx", "上數", "上值", "減值", "結數", "結值"}),
                IsSupersetOf({"1|0|0|-90000|1|90000", "20106|1|4900|100|1|4800", "3|0|0|-4000|10|4000",
                              "40201|0|0|-540|1|540", "4|0|0|0|0|0"}));
    EXPECT_THAT(stored("dbf/結存", {"h2", "h4", "g222"}), ElementsAre("4800|540|100.5"));

    click("代管資產");
    click("目錄總表");
    // The ministry's computer after twelve months at 10: 600 - 120 = 480. It is outside the public
    // budget, whose total below is therefore 0.
    EXPECT_THAT(printed().text(), HasSubstr("總　值 |  | 480"));
    click("公務預算");
    click("目錄總表");
    EXPECT_THAT(printed().text(), HasSubstr("校務基金 - 代管資產 (公務預算)"));
    EXPECT_THAT(printed().text(), HasSubstr("總　值 |  | 0"));
}

TEST_F(YearEndScreen, AHandoverHeadsBothReportsWithItsDay) {
    type("交接日期：", "0114/06/15");
    // Here the two computers that left in March are already out of the 折 row: eight cost 4,800 and
    // lose 8 x 10 x 13 = 1,040.
    click(handoverButton);
    // Thirteen months are charged, and nothing for the half of June.
    EXPECT_THAT(stored("old/折舊", {"inx", "GG", "原值", "本月折舊", "累計折舊", "新會計"}),
                IsSupersetOf({"1|折|4800|0|1040|", "2|增|600|0|0|", "3|折|600|0|0|"}));
    click("固定資產");
    for (const char* report : {"財產目錄", "目錄總表"}) {
        click(report);
        EXPECT_THAT(printed().text(), HasSubstr("中華民國 0114/06/15 止"));
    }
    EXPECT_THAT(printed().text(), HasSubstr("計至交接前一個月底止"));
}

TEST_F(YearEndScreen, TheExportsAndTheSnapshotAreReplacedTogetherOrNotAtAll) {
    computeYear("113");
    const auto before = test::filesBelow(root.pathOf("old"));
    // Computed once, before any fault is set, so that only the saving can fail.
    const YearEnd next = yearEndOf(depreciation::IndexedRegister(root, WorkArea::General), 114);
    // The fault moves one file operation further each round, and the loop ends with the first save
    // that succeeds. Every failed round must leave the files of 113 unchanged, which also gives
    // the next round the same start.
    for (int operations = 0;; ++operations) {
        files.failAfter(operations, test::FailingFiles::Fault::Once);
        try {
            saveYearEnd(root, next);
            break;
        } catch (const Error&) {
            // Healed before the comparison, so that the fault cannot outlast the save it was meant
            // for.
            files.heal();
            ASSERT_TRUE(test::filesBelow(root.pathOf("old")) == before) << operations;
        }
    }
    // The last round's fault may still be pending when the save succeeds, and would otherwise hit
    // the reading below.
    files.heal();
    EXPECT_EQ(stored("old/新折舊", {"編號"}).size(), 5U);
}

}  // namespace
}  // namespace vurevidi::schoolfund
