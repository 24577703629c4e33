/*
 * Stores a small register, runs a month end and checks the tables and report variables that each
 * statement option produces. Cases fill the register first, then call close(), which sets the
 * period and the rows that make() passes on; the helpers make their option before they read its
 * table. Options 1, 5, 7, 10 and 14 are balance statements of different funds, and the option
 * after each gives the list of changes. Summaries and accounts are drawn from the same rows.
 */
#include "depreciation/schoolfund/statements.h"

#include "depreciation/schoolfund/month_end.h"
#include "depreciation/schoolfund/stored_register.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;

struct Statements : StoredRegister {
    /// Runs the month end of the month that the date lies in.
    void close(const char* date) {
        // The month end works on the data root, so what a case has entered must be stored there
        // first. Lines entered after close() do not reach its rows.
        store();
        const auto month = worksheet::ChosenMonth::of(std::to_string(day(date).rocYear()), day(date).month());
        period = month.period;
        rows = runMonthEnd(root, month);
    }
    // std::get throws if the option yields something other than a report, which fails the case at
    // once.
    Report make(int option) { return std::get<Report>(makeStatement(root, rows, {option, period})); }

    /// Cells of the option's balance statement.
    std::string balance(int option, const std::vector<std::string>& names) {
        make(option);
        return stored("dbf/結存", names).at(0);
    }
    std::vector<std::string> list(int option) {
        make(option);
        return stored("sql/增減表", {"q", "編號", "數量", "總價", "減數", "減值"});
    }
    std::vector<std::string> summary(int option, const std::vector<std::string>& columns) {
        make(option);
        return stored("sql/折總", columns);
    }

    // Both are set by close() and stay empty until then, so no statement can be made before it.
    Period period;
    worksheet::Rows rows;
};

TEST_F(Statements, EachFundKeepsItsOwnRows) {
    buy(machine, 1, "110/01/15", 600);
    // One unit for each source text, so that every text can be followed to the option that claims
    // it. Plain 代管 stays with the school fund, while 代管資產 and 代管其他 are custodial.
    for (int serial = 1; const char* source : {"", "代管", "代管資產", "代管其他", "軍訓連絡", "教育部",
                                               "教育部補助", "遞延資產"}) {
        hold({serial, serial}, source);
        ++serial;
    }
    // Land and buildings are sorted by their funding text too: the ministry's parcel appears under
    // option 5 but not under 7, and the office of another public body under 14 alone.
    acquire(parcel, "100/01/01", 100, "教育部");
    acquire(office, "100/01/01", 100, "其他公有");
    close("110/06/01");
    // Only 教育部 itself is the ministry's: a longer source such as 教育部補助 is the school fund's.
    const std::map<int, std::vector<std::string>> expected{
        {1, {"", "代管", "教育部補助"}},
        {5, {"代管其他", "代管資產", "代管資產", "軍訓連絡", "教育部"}},
        {7, {"代管資產", "軍訓連絡"}},
        {10, {"遞延資產"}},
        {14, {"自籌"}},
    };
    for (const auto& [option, sources] : expected) {
        make(option);
        EXPECT_THAT(stored("sql/xx1", {"源"}), testing::UnorderedElementsAreArray(sources)) << option;
    }
}

TEST_F(Statements, BuildingsAndTransportHaveLinesOfTheirOwnAndOneTotal) {
    for (const char* number : {"2010401", "2010601", "2010701"}) {
        catalogue.push_back({number, "屋", 5});
        acquire(number, "110/01/15", 600);
        // The areas 1, 2 and 3 differ so that the cells g212, g222 and g232 show which building
        // each one took.
        ledger.back().s3 = ledger.size();
    }
    for (BatchKey inx = 1; const char* number : {"4020101", "4030201", "4010705", "4050101"}) {
        catalogue.push_back({number, "車", 5});
        buy(number, inx, "110/01/15", 60);
        // The batches hold 1, 2, 3 and 4 units, which tells their cells apart: the 401 number
        // comes third, after 402 and 403. Ten units at 60 cost 600 and lose 10 a month together.
        hold({1, inx++});
    }
    close("110/02/01");
    EXPECT_EQ(balance(1, {"g212", "g222", "g232", "b2", "J2", "h2"}), "1|2|3|1800|30|1770");
    EXPECT_EQ(balance(1, {"a41", "a42", "a43", "a44", "b4", "J4", "h4"}), "1|2|3|4|600|10|590");

    // Any other statement clears the category table, but for its depreciation, and leaves the print record.
    make(13);
    // 結值 has been cleared to 0, while 折值 keeps the 10 that the dormitory lost in the month.
    EXPECT_THAT(stored("dbf/增減結存", {"inx", "結值", "折值"}), testing::Contains("20106|0|10"));
    EXPECT_THAT(stored("dbf/結存", {"h2"}), ElementsAre("1770"));
}

TEST_F(Statements, TheTotalTakesTheClassesAndTheSecuritiesOnce) {
    for (const char* number : {"2010401", "2010601", "2010701"}) {
        catalogue.push_back({number, "屋", 5});
        acquire(number, "110/01/15", 600);
    }
    for (BatchKey inx = 1; const char* number : {"4020101", "4030201", "4010705", "4050101"}) {
        catalogue.push_back({number, "車", 5});
        buy(number, inx, "110/01/15", 60);
        hold({1, inx++});
    }
    buy(share, 5, "110/01/15", 10);
    // With a life of zero the shares lose nothing and stay at their price.
    batches.back().年限 = 0;
    hold({1, 70});
    // These ten shares are deferred, so they are missing from the 70 of option 1, and option 10
    // does not show them either.
    hold({71, 80}, "遞延資產");
    buy(machine, 6, "110/01/15", 600);
    hold({1, 1}, "遞延資產");
    close("110/02/01");

    // Reads the variables of the report itself, not the stored cells. Each figure is added with a
    // bar in front, and the first bar is cut off at the end.
    const auto figures = [&](int option, std::initializer_list<const char*> names) {
        const Report report = make(option);
        std::string shown;
        for (const char* name : names) shown += "|" + report.variables.at(name).text().utf8();
        return shown.substr(1);
    };
    // Buildings 1800 less 30, transport 600 less 10 in ten pieces, and 70 shares at 10 carried in.
    EXPECT_EQ(figures(1, {"bt", "jt", "ht", "g4t", "h4t", "as", "gs", "hs"}),
              "3100|40|3060|10|590|70|70|700");
    // The deferred statement has no line for its shares.
    EXPECT_EQ(figures(10, {"hs", "ht"}), "0|" + balance(10, {"h3"}));
}

TEST_F(Statements, ASaleOfSecuritiesIsTakenOffOnceAndFromItsOwnFund) {
    buy(share, 1, "110/01/15", 10);
    batches.back().年限 = 0;
    hold({1, 70});
    hold({71, 100});
    hold({101, 105}, "代管資產");
    reduce({71, 100}, "110/06/10").單價 = 10;
    buy(share, 2, "110/06/30", 20);
    hold({106, 107});
    close("110/06/01");
    const auto securities = [&](int option) {
        make(option);
        return stored("dbf/a1", {"m11", "m12", "m21", "m22", "m31", "m32"}).front();
    };
    // The opening of 100 still includes the 30 sold in June, which appear once, as the decrease of
    // 30 x 10 = 300. The purchase on the last day of the month counts as an increase of 2 x 20 =
    // 40.
    EXPECT_EQ(securities(1), "100|1000|2|40|30|300");
    EXPECT_EQ(securities(5), "5|50|0|0|0|0");
}

TEST_F(Statements, CustodialLandComesFromTheSnapshotsAndCountsTheLastDay) {
    acquire(parcel, "100/01/01", 9000);
    // The cells show s3 divided by 10,000: 20,000 and 100 open as 2.01, and 500 comes in as 0.05.
    ledger.back().s3 = 20000;
    book(parcel, "110/06/30", "增減", 1000);
    ledger.back().s3 = 500;
    catalogue.push_back({"1010102", "校地"});
    acquire("1010102", "100/01/01", 700, "教育部");
    ledger.back().s3 = 100;
    close("110/06/01");
    const std::vector<std::string> landCells{"a12a", "b1", "c12a", "d1", "g12a", "h1"};
    EXPECT_EQ(balance(5, landCells), "2.01|9700|0.05|1000|2.06|10700");
    // Option 7 leaves out the ministry's parcel, so it opens 700 and 0.01 lower than option 5.
    EXPECT_EQ(balance(7, landCells), "2|9000|0.05|1000|2.05|10000");
    EXPECT_THAT(summary(9, {"來源", "b1a", "b1d"}), ElementsAre("代管資產|10700|10700", "合計|10700|10700"));
}

TEST_F(Statements, AnotherBodysBuildingIsOnlyInItsOwnStatement) {
    catalogue.push_back({"2010601", "宿舍", 5});
    acquire(office, "109/12/15", 6000);
    acquire("2010601", "109/12/15", 600, "其他公有");
    // The snapshots go by the item's own life, the worksheet by the catalogue's.
    for (Building& building : buildings) building.年限 = 5;
    close("110/06/01");
    // January to May have taken five months off: 6000 - 5 x 100 = 5500 and 600 - 5 x 10 = 550.
    // June takes one more from each.
    const std::vector<std::string> buildingCells{"b2", "f2", "J2", "h2"};
    EXPECT_EQ(balance(5, buildingCells), "5500|0|100|5400");
    EXPECT_EQ(balance(7, buildingCells), "5500|0|100|5400");
    EXPECT_EQ(balance(14, buildingCells), "550|0|10|540");
}

TEST_F(Statements, TheMonthOfTheBaseDateShowsWhatIsTakenOver) {
    // Three computers at 600 have lost 10 months by the base date, and one custodial computer too.
    buy(machine, 1, "109/02/15", 600);
    hold({1, 3});
    hold({4, 4}, "代管資產");
    acquire(fence, "109/02/15", 6000);
    acquire(office, "109/02/15", 1200, "其他公有");
    close("110/01/01");
    // What is taken over comes in at cost, and what it had lost before the base date is a decrease beside
    // the month's own depreciation, so that the line foots: three computers at 600 less ten months of 10
    // each, 1,800 - 300 - 30 = 1,470; the custodial one 600 - 100 - 10 = 490; the fence at 6,000 less ten
    // months of 100, 6,000 - 1,000 - 100 = 4,900.
    const std::vector<std::string> machinery{"a3", "b3", "c3", "d3", "f3", "J3", "h3"};
    EXPECT_EQ(balance(1, machinery), "0|0|3|1800|300|30|1470");
    EXPECT_EQ(balance(5, machinery), "0|0|1|600|100|10|490");
    EXPECT_EQ(balance(5, {"a111", "b111", "c111", "d111", "f111", "J1", "h111"}), "0|0|1|6000|1000|100|4900");
    // Here the computer is carried in at cost instead of arriving as an increase, yet the line
    // closes at the same 490.
    EXPECT_EQ(balance(7, machinery), "1|600|0|0|100|10|490");
    // This statement opens at what is left, 1200 - 10 x 20 = 1000, whereas its list, option 15,
    // shows the cost and the loss before the base date as separate lines.
    EXPECT_EQ(balance(14, {"a211", "b2", "d2"}), "1|1000|0");

    // One category takes up to three lines: what came in, what was lost before the base date and
    // the month's depreciation. Categories without holdings are listed with zeros in this month.
    const auto reported = list(2);
    EXPECT_EQ(reported.size(), 14U);
    EXPECT_THAT(std::span(reported).first(4), ElementsAre("3|300000|3|1800|0|0", "3|300000|0|0|0|300",
                                                          "3|300000|0|0|0|30", "4|402010|0|0|0|0"));
    // The upload file has the period's own rows after all that is taken over.
    EXPECT_EQ(stored("sql/上傳", {"品名", "減核"}).back(), "機械折舊|");
    EXPECT_THAT(list(15),
                ElementsAre("1|100000|0|0|0|0", "111|111000|0|0|0|0", "111|111000|0|0|0|0",
                            "2|201030|1|1200|0|0", "2|201030|0|0|0|200", "2|201060|0|0|0|0",
                            "2|201060|0|0|0|0", "2|201070|0|0|0|0", "2|201070|0|0|0|0", "2|200000|0|0|0|20"));
}

TEST_F(Statements, CustodialMovablesOpenAtCostInFebruary105) {
    buy(machine, 1, "104/03/15", 600);
    hold({1, 1}, "代管資產");
    hold({2, 2});
    close("105/02/01");
    // The school fund's computer has lost April 104 to January 105, ten months of 10, while the
    // custodial one opens at its full 600.
    EXPECT_EQ(balance(1, {"b3"}), "500");
    EXPECT_EQ(balance(5, {"b3"}), "600");
    EXPECT_EQ(balance(7, {"b3"}), "600");
}

TEST_F(Statements, TheListsShowEachChangeAndTheDepreciationByCategory) {
    buy(machine, 1, "110/01/15", 600);
    hold({1, 2});
    // The change adds 56 to each unit, and 56 of the 60 months are left from June on. Each unit
    // therefore loses 10 + 1, which gives the 22 in the list for the two.
    change({1, 2}, "110/05/10", 56);
    // Its own start lies after that of the period, and it has not begun to lose value.
    buy(machine, 2, "110/06/20", 6000);
    batches.back().新日 = day("110/05/20");
    hold({3, 3});
    // A change that lowers the value is listed under 減值 with its amount turned positive.
    change({3, 3}, "110/06/25", -40);
    buy(volume, 3, "110/01/15", 300);
    hold({1, 1});
    reduce({1, 1}, "110/06/10").單價 = 300;
    acquire(fence, "110/01/15", 6000);
    catalogue.push_back({"1110102", "跑道", 5});
    acquire("1110102", "109/01/15", 6000);
    book("1110102", "110/05/15", "增減", 440);
    close("110/06/01");
    EXPECT_THAT(list(2), ElementsAre("111|111000|0|0|0|100", "3|300000|0|0|0|22", "3|314010103|0|0|0|40",
                                     "5|5030000|0|0|1|300"));
    // The deferred 440 is spread over the 44 months left of the track's life, 10 a month.
    EXPECT_THAT(list(11), ElementsAre("111|11100000|0|0|0|10"));
    // A list without changes still has one line, numbered 9999 with zeros.
    EXPECT_THAT(list(15), ElementsAre("|9999|0|0|0|0"));

    make(6);
    make(2);
    // The row of list 6 comes first and the four of list 2 follow. List 2 was made earlier in this
    // case as well, and its rows are not doubled. A new month end empties the table.
    EXPECT_THAT(stored("sql/上傳", {"區"}), ElementsAre("6", "2", "2", "2", "2"));
    close("110/06/01");
    EXPECT_THAT(stored("sql/上傳", {"區"}), ElementsAre());
}

TEST_F(Statements, TheSummariesGoBySourceAndUnit) {
    buy(machine, 1, "110/01/15", 600);
    hold({1, 2}, "A");
    hold({3, 3}, "A");
    reduce({3, 3}, "110/06/10").單價 = 600;
    // Reaches just the three computers held so far. The volume is held afterwards and gets a unit
    // of its own, which is what splits source A in the summary by unit.
    for (Holding& holding : holdings) holding.使用 = "一";
    buy(volume, 2, "110/01/15", 300);
    hold({1, 1}, "A");
    holdings.back().使用 = "二";
    buy(share, 3, "110/01/15", 10);
    batches.back().年限 = 0;
    hold({1, 5}, "B");
    acquire(office, "110/01/15", 6000);
    acquire(fence, "110/01/15", 1200);
    book(fence, "110/06/15", "減損", -1200);
    close("110/06/01");

    // Unit 3 and the fence left in June and are no longer counted, so A has 2 x 600 in machinery.
    // The shares of B stand in b8a but not in ba, which covers the other categories.
    EXPECT_THAT(
        summary(3, {"來源", "b111a", "b20103b", "b3a", "b3b", "b3c", "b3d", "b5d", "b8a", "ba", "bb", "bd"}),
        ElementsAre("A|0|0|1200|20|100|1100|300|0|1500|20|1400", "B|0|0|0|0|0|0|0|50|0|0|0",
                    "自籌|0|100|0|0|0|0|0|0|6000|100|5500",
                    "合計|0|100|1200|20|100|1100|300|50|7500|120|6900"));
    // Source B holds nothing but shares and gets no line here.
    EXPECT_THAT(summary(4, {"來源", "使用", "ba", "bb", "bc", "bd"}),
                ElementsAre("A|一|1200|20|100|1100", "A|二|300|0|0|300", "自籌||6000|100|500|5500"));
    const RowSet allocation = make(4).rows;
    EXPECT_EQ(allocation.at(2, "b2tb").number(), 100) << "the office building, among all buildings";

    make(13);
    // The accounts chain within a line. For machinery, cost goes 1800 - 600 = 1200 and accumulated
    // depreciation 120 - 40 + 20 = 100, which leaves a book value of 1100.
    EXPECT_THAT(stored("sql/acc", {"財產", "上_原", "上_累", "上_帳", "上_數", "減_原", "減_累", "減_帳",
                                   "減_數", "減_計", "本_原", "本_累", "本_帳", "本_數"}),
                testing::IsSupersetOf({"土地改良物|1200|80|1120|1|1200|80|1120|1|0|0|0|0|0",
                                       "機械及設備|1800|120|1680|3|600|40|560|1|20|1200|100|1100|2"}));
}

TEST_F(Statements, TheAmortisationSummarySetsOutsideSubsidiesApart) {
    acquire(fence, "106/04/10", 6000);
    book(fence, "110/04/10", "增減", 2400);
    book(fence, "110/04/10", "增減", 240, "其他補助及民間補助");
    book(fence, "110/06/10", "增減", 24, "民間補助");
    close("110/06/01");
    // The 240 names both kinds of subsidy and is shown under each, so 民間補助 has 240 + 24 = 264. The
    // total counts it once, 2400 + 240 + 24 = 2664, and is therefore not the sum of the lines
    // above it. The 24 entered in June has not lost anything yet.
    EXPECT_THAT(summary(12, {"來源", "ba", "bb", "bc", "bd"}),
                ElementsAre("自籌|2400|100|200|2200", "其他補助|240|10|20|220", "民間補助|264|10|20|244",
                            "合計|2664|110|220|2444"));
}

}  // namespace
}  // namespace vurevidi::schoolfund
