/*
 * Runs the legacy printing programs on a small register worked out by hand and compares their
 * rows, order included, as text. The base fixture plants nine ranges in the combined table;
 * derived fixtures add land with its ledger, more catalogue items, or a copy of the table under a
 * second data root for the conversion. A test calls one program, flattens the chosen columns
 * through printedLines and matches them against literal lines. Some programs write back to the
 * tables, so statements within a test build on each other, and positions in the planted table
 * matter to the expectations.
 */
#include "common/report/document.h"
#include "legacy/catalogues.h"
#include "legacy/change_lists.h"
#include "legacy/conversion.h"
#include "legacy/handover_list.h"
#include "legacy/ledgers.h"
#include "legacy/scrapped_lists.h"
#include "legacy/vouchers.h"
#include "records/catalogue.h"
#include "records/installed.h"
#include "records/real.h"
#include "reports/periodic/change_list.h"
#include "shell/maintenance/combined_rebuild.h"
#include "shell/register_rows.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using namespace legacy;

constexpr WorkArea general = WorkArea::General;
// January of 114 is the period of nearly every test here. Both ends belong to it: the scrapped
// list, for instance, takes a range reduced on jan31 itself.
const Date jan1 = Date::roc(114, 1, 1), jan31 = Date::roc(114, 1, 31);

/// The named fields of each printed row, set apart by "|".
std::vector<std::string> printedLines(const RowSet& rows, const std::vector<std::string>& fields) {
    // One string per row is set up before the fields are walked, so a result without rows gives an
    // empty vector, which ElementsAre() with no arguments matches.
    std::vector<std::string> lines(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The separator is left out for the first field by comparing addresses, which works
        // because field is a reference into fields. Taken by value, the copy would have an address
        // of its own and each line would begin with "|". Comparing the names instead would go
        // wrong for a column asked for twice.
        for (const std::string& field : fields)
            lines[row] += (&field == &fields.front() ? "" : "|") + rows.at(row, field).text().utf8();
    }
    return lines;
}

/// Nine ranges whose January of 114 is worked out by hand in each test: three entered (one raised in value),
/// one of an earlier entry raised, one transferred out, one scrapped, one reduced without a kind, one moved
/// to another custodian and a book. 501010603 and 501010603A share a prefix and a first serial.
class LegacyPrograms : public Installed {
protected:
    LegacyPrograms() {
        // The catalogue is first written with no items, so the names, units and lives that the
        // tests expect come from the six items below and from what a derived fixture appends.
        catalogueTable.write(root, general, {});
        // The lives, in years, decide when a range can be scrapped: 5 for 3140101 means 60 months
        // after its purchase. The two chairs share a life of 6 that no other item has, which the
        // ledger test uses to pick them out through its condition.
        auto& catalogue = catalogueTable(root, general);
        for (const auto& [number, name, unit, life] :
             std::vector<std::tuple<const char*, const char*, const char*, int>>{
                 {"3140101", "電腦", "台", 5},
                 {"4010101", "汽車", "輛", 10},
                 {"5010101", "桌子", "張", 8},
                 {"501010603", "椅子", "張", 6},
                 {"501010603A", "折椅", "張", 6},
                 {"5030101", "圖書", "冊", 2}})
            catalogue.append({.編號 = number, .品名 = name, .年限 = life, .單位 = unit});

        // The order of these appends is part of the expectations. column("d1/a3", ...) lists one
        // value for each record in table order, so position 0 is 3140101 00001, position 3 is
        // 501010603 and position 8 is the book. The conversion also derives its keys from record
        // numbers. Further ranges belong behind the nine, as the derived fixtures and tests do it.
        auto& a3 = combinedTable(root, general);
        // Entry and purchase lie five days apart so that a printed date tells which of the two it
        // came from: 0114/01/10 is the entry, 0114/01/05 the purchase.
        const Date entered = Date::roc(114, 1, 10), bought = Date::roc(114, 1, 5),
                   old = Date::roc(111, 12, 1);
        // 總價 is the value of the whole range, not of one item: 60,000 over serials 1 to 2 makes
        // 30,000 each, the unit price that the conversion test expects.
        a3.append(onRange<CombinedRow>(0, "3140101", {1, 2},
                                       {.數量 = 2,
                                        .總價 = 60000,
                                        .型式 = "X1",
                                        .新日 = entered,
                                        .購日 = bought,
                                        .使用 = "總務處",
                                        .保管 = "王"}));
        // The value already contains the raise: 31,000 is 30,000 at entry plus 1,000 on 114/01/21.
        // Entry and raise both fall in January, so this range tests whether a program counts the
        // raise inside the entry or apart from it.
        a3.append(onRange<CombinedRow>(0, "3140101", {3, 3},
                                       {.數量 = 1,
                                        .總價 = 31000,
                                        .增值 = 1000,
                                        .新日 = entered,
                                        .購日 = bought,
                                        .使用 = "教務處",
                                        .保管 = "李",
                                        .增日 = Date::roc(114, 1, 21)}));
        // 501010603A stands in the table before 501010603 and has the same first serial. A search
        // for 501010603 that accepted a longer number beginning with it would stop at this record,
        // so the order of the two should stay as it is.
        a3.append(onRange<CombinedRow>(0, "501010603A", {1, 1},
                                       {.數量 = 1,
                                        .總價 = 1000,
                                        .新日 = Date::roc(114, 1, 12),
                                        .購日 = Date::roc(114, 1, 12),
                                        .使用 = "總務處",
                                        .保管 = "王"}));
        // Entered in 113 and raised in January, so for the month it is a value change and no
        // entry. 3,300 less 300 over three items gives 1,000 each before the raise, and the raise
        // comes to 100 each. It has a unit but no custodian, which puts it ahead of 王 wherever
        // rows are sorted by custodian.
        a3.append(onRange<CombinedRow>(0, "501010603", {1, 3},
                                       {.數量 = 3,
                                        .總價 = 3300,
                                        .增值 = 300,
                                        .新日 = Date::roc(113, 5, 1),
                                        .購日 = Date::roc(113, 4, 1),
                                        .使用 = "總務處",
                                        .增日 = Date::roc(114, 1, 20)}));
        // The one range with a place of destination, which the transfer-out voucher prints. It has
        // no unit, so the ledger by unit puts it in the group of the empty unit.
        a3.append(onRange<CombinedRow>(0, "4010101", {1, 1},
                                       {.數量 = 1,
                                        .總價 = 500000,
                                        .新日 = old,
                                        .購日 = old,
                                        .地點 = "某國小",
                                        .減日 = Date::roc(114, 1, 25),
                                        .減因 = "撥出",
                                        .減損 = "撥交"}));
        // Scrapped with the kind written out; the scrapped list takes this range and leaves the
        // other reductions of January aside.
        a3.append(onRange<CombinedRow>(0, "5010101", {1, 2},
                                       {.數量 = 2,
                                        .總價 = 2000,
                                        .新日 = old,
                                        .購日 = old,
                                        .減日 = Date::roc(114, 1, 26),
                                        .減因 = "報廢"}));
        // Reduced with a date but without a kind. The date makes it a reduction in the ledger and
        // the change list, while the reduction voucher and the scrapped list, which go by the
        // kind, pass it over.
        a3.append(onRange<CombinedRow>(
            0, "5010101", {3, 3},
            {.數量 = 1, .總價 = 900, .新日 = old, .購日 = old, .減日 = Date::roc(114, 1, 27)}));
        // Moved within the school on 01/28: 保管 holds the present custodian 李 and 原保 the former one
        // 張. Quantity and value are untouched, so the change lists leave this range out and the
        // ledger shows it under its present unit.
        a3.append(onRange<CombinedRow>(0, "5010101", {4, 4},
                                       {.數量 = 1,
                                        .總價 = 1000,
                                        .新日 = old,
                                        .購日 = old,
                                        .使用 = "教務處",
                                        .保管 = "李",
                                        .移日 = Date::roc(114, 1, 28),
                                        .原保 = "張"}));
        a3.append(onRange<CombinedRow>(
            0, "5030101", {1, 1},
            {.數量 = 1, .總價 = 500, .新日 = Date::roc(114, 1, 3), .購日 = Date::roc(114, 1, 3)}));
    }

    // Runs a voucher for the general area and gives its lines. The request is taken by value
    // because today is filled in here, which keeps the result independent of the day the test
    // runs. With a base number and a period the call also writes voucher numbers into the combined
    // table, so a call can change what the next one finds.
    std::vector<std::string> voucherLines(VoucherRequest request, const std::vector<std::string>& fields) {
        request.today = jan31;
        const std::optional<Report> report = voucherReport(root, general, request);
        EXPECT_TRUE(report);
        // EXPECT_TRUE does not end the function, so an absent report is turned into an empty list
        // here instead of being dereferenced; the caller's own comparison then fails as well.
        return report ? printedLines(report->rows, fields) : std::vector<std::string>{};
    }
};

// First numbers the January entries by date, then finds them again by the numbers stored. The
// later calls therefore depend on the first one having written its numbers.
TEST_F(LegacyPrograms, TheIncreaseVoucherNumbersEachUnitAndCustodianAndFindsItsGroupsByTheBase) {
    const std::vector<std::string> fields{"編號", "序1", "新號", "品名", "型式"};
    // The book has no unit and custodian: its group is 000. 教務處 sorts before 總務處, whose custodian 王
    // holds two numbers in one group.
    EXPECT_THAT(voucherLines({.firstDay = jan1, .baseNumber = "A11"}, fields),
                ElementsAre("5030101|00001|A11-000|圖書|", "3140101|00003|A11-001|電腦|",
                            "3140101|00001|A11-002|電腦|X1", "501010603A|00001|A11-002|折椅|"));
    // The numbers are stored in the table's own order, not in the order printed. Just the four
    // ranges entered in January have one; 501010603 at position 3, entered in 113, stays empty
    // although it was raised in January.
    EXPECT_THAT(column("d1/a3", "新號"),
                ElementsAre("A11-002", "A11-001", "A11-002", "", "", "", "", "", "A11-000"));

    // A bare A11 reaches all three groups, A11-000 to A11-002. Without item names 品名 is empty and
    // the name moves into 型式, unless that column has a model of its own: 3140101 00001 keeps X1.
    EXPECT_THAT(voucherLines({.firstNumber = "A11", .withoutItemNames = true}, fields),
                ElementsAre("5030101|00001|A11-000||圖書", "3140101|00003|A11-001||電腦",
                            "3140101|00001|A11-002||X1", "501010603A|00001|A11-002||折椅"));
    // A full number with its suffix narrows the voucher to that one group. The base number B given
    // beside it has no effect on rows chosen by their stored number, neither on the line printed
    // here nor in the table, as the next check shows.
    EXPECT_THAT(voucherLines({.firstNumber = "A11-001", .baseNumber = "B"}, {"序1", "新號"}),
                ElementsAre("00003|A11-001"));
    EXPECT_EQ(column("d1/a3", "新號")[1], "A11-001");
}

// Each kind selects by a date of its own and writes into a number column of its own: 增號 for value
// changes, 減號 for reductions, 移號 for transfers. In the value change voucher the column 新日 shows
// the purchase date, hence 0114/01/05 for a range entered on 0114/01/10.
TEST_F(LegacyPrograms, EachOtherVoucherTakesItsKindAndNumbersTheVeryRowsSelected) {
    // The raise of 501010603 goes into its own row, not into 501010603A's of the same first serial.
    EXPECT_THAT(
        voucherLines({.kind = VoucherKind::valueChange, .firstDay = jan1, .baseNumber = "Z9"},
                     {"編號", "序1", "總價", "增值", "增號", "新日"}),
        ElementsAre("3140101|00003|31000|1000|Z9|0114/01/05", "501010603|00001|3300|300|Z9|0113/04/01"));
    EXPECT_THAT(column("d1/a3", "增號"), ElementsAre("", "Z9", "", "Z9", "", "", "", "", ""));
    // The voucher prints the value before the change: 31,000 less 1,000 and 3,300 less 300.
    const std::optional<Report> raised =
        voucherReport(root, general, {.kind = VoucherKind::valueChange, .firstNumber = "Z9"});
    // Stops the test here if there is no report, since the lines below dereference it. The call
    // finds its rows by the number Z9 that the call above has stored.
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->layout, "證_增減值單");
    EXPECT_EQ(raised->rows.at(0, "原價").number(), 30000);
    EXPECT_EQ(raised->rows.at(1, "原價").number(), 3000);

    // A range reduced without a kind goes on the transfer-out voucher only; 撥出 on both.
    EXPECT_THAT(voucherLines({.kind = VoucherKind::reduction, .firstDay = jan1, .baseNumber = "R1"},
                             {"編號", "序1", "減號", "單位", "年限"}),
                ElementsAre("4010101|00001|R1|輛|10", "5010101|00001|R1|張|8"));
    // Both reduced ranges carry R1 from the reduction voucher just run, as the two vouchers share
    // 減號. The scrapped 5010101 00001 is inside the span R1 to R2 all the same, and its kind keeps
    // it off this voucher.
    EXPECT_THAT(voucherLines({.kind = VoucherKind::transferOut, .firstNumber = "R1", .lastNumber = "R2"},
                             {"編號", "序1", "地點"}),
                ElementsAre("4010101|00001|某國小"));
    // Chosen by date, the range without a kind joins in. It stands before 4010101 although its
    // number is higher, so these rows are not ordered by number. No base number is given, and
    // nothing is written: the last check of the test finds 減號 still empty for 5010101 00003.
    EXPECT_THAT(voucherLines({.kind = VoucherKind::transferOut, .firstDay = jan1}, {"編號", "序1", "地點"}),
                ElementsAre("5010101|00003|", "4010101|00001|某國小"));

    // 原使 is empty because the fixture records a former custodian but no former unit for this
    // range.
    EXPECT_THAT(voucherLines({.kind = VoucherKind::transfer, .firstDay = jan1, .baseNumber = "M7"},
                             {"編號", "序1", "移號", "保管", "原保", "原使"}),
                ElementsAre("5010101|00004|M7|李|張|"));
    EXPECT_THAT(column("d1/a3", "移號"), ElementsAre("", "", "", "", "", "", "", "M7", ""));
    EXPECT_THAT(column("d1/a3", "減號"), ElementsAre("", "", "", "", "R1", "R1", "", "", ""));
}

TEST_F(LegacyPrograms, AVoucherWithoutSelectionOrWithANumberTooLongWritesNothing) {
    // With neither a first day nor a first number nothing is selected, and the result is an empty
    // optional, not a report without rows.
    EXPECT_FALSE(voucherReport(root, general, {.kind = VoucherKind::reduction}));
    // The base number has nine letters, one more than the eight that the message names. The call
    // is wrapped in a lambda because failsWith has to run it to see the exception.
    EXPECT_THAT([&] { voucherLines({.firstDay = jan1, .baseNumber = "ABCDEFGHI"}, {"新號"}); },
                failsWith("8 碼"));
    // The four January entries would have been numbered by that call. That each is still empty
    // shows that the length is checked before the first record is written.
    EXPECT_THAT(column("d1/a3", "新號"), ElementsAre("", "", "", "", "", "", "", "", ""));
}

// Puts a 6 before a stored number that does not begin with one: 3140101 is printed as 63140101,
// while 6140101 stays as it is.
TEST_F(LegacyPrograms, TheNonConsumablesArePrintedUnderSix) {
    combinedTable(root, WorkArea::NonConsumables)
        .append(onRange<CombinedRow>(0, "3140101", {1, 1}, {.數量 = 1, .新日 = jan1}));
    combinedTable(root, WorkArea::NonConsumables)
        .append(onRange<CombinedRow>(0, "6140101", {1, 1}, {.數量 = 1, .新日 = jan1}));
    for (const char* number : {"3140101", "6140101"})
        catalogueTable(root, WorkArea::NonConsumables).append({.編號 = number, .品名 = "電腦"});
    // Calls voucherReport directly, as voucherLines is tied to the general area, and so has to set
    // today itself.
    const std::optional<Report> report =
        voucherReport(root, WorkArea::NonConsumables, {.firstDay = jan1, .today = jan31});
    ASSERT_TRUE(report);
    // As text 6140101 sorts before 63140101, since 1 comes before 3 in the second place. The
    // voucher has them the other way round, in the order of the stored numbers; the ledger in the
    // next test follows the printed ones.
    EXPECT_THAT(printedLines(report->rows, {"編號"}), ElementsAre("63140101", "6140101"));
}

TEST_F(LegacyPrograms, TheNonConsumablesLedgerIsUnderSixWhileTheHandoverListKeepsTheStoredNumbers) {
    constexpr WorkArea nonConsumables = WorkArea::NonConsumables;
    // Entered and reduced within January, so the ledger shows a line of 1 and one of -1 with the
    // balance back at 0, and the handover list shows one added, one reduced and none at the close.
    combinedTable(root, nonConsumables)
        .append(onRange<CombinedRow>(0, "3140101", {1, 1},
                                     {.數量 = 1, .總價 = 800, .新日 = jan1, .減日 = Date::roc(114, 1, 20)}));
    combinedTable(root, nonConsumables)
        .append(onRange<CombinedRow>(0, "6140101", {1, 1}, {.數量 = 1, .總價 = 900, .新日 = jan1}));
    for (const char* number : {"3140101", "6140101"})
        catalogueTable(root, nonConsumables).append({.編號 = number, .品名 = "電腦"});
    // The ledger is ordered and grouped by the printed number.
    EXPECT_THAT(printedLines(movementLedgerLines(root, nonConsumables, {}), {"編號", "數量_a", "數量_b"}),
                ElementsAre("6140101|1|1", "63140101|1|1", "63140101|-1|0"));
    EXPECT_THAT(printedLines(handoverList(root, nonConsumables, {.term = {jan1, jan31}}).rows,
                             {"編號", "增數", "減數", "本數"}),
                ElementsAre("3140101|1|1|0", "6140101|1|0|1"));
}

// The comparison is not symmetric: the first text has to begin with the second. 總務處王 matches 總務處
// but not the reverse. Blanks at either end are ignored under both comparisons. An empty second
// text is the beginning of any text, so under the leading comparison it matches 總務處, while the
// exact one takes it just for another empty text.
TEST(LegacyComparison, TheLeadingComparisonTakesWhatBeginsWithTheOtherText) {
    struct Case {
        const char *text, *other;
        bool leading, exact;
    };
    for (const Case& c : std::vector<Case>{{"總務處王", "總務處", true, false},
                                           {"總務處", "總務處王", false, false},
                                           {"總務處 ", " 總務處", true, true},
                                           {"", "", true, true},
                                           {"總務處", "", true, false},
                                           {"", "總務處", false, false}}) {
        EXPECT_EQ(equalUnder(Comparison::leading, c.text, c.other), c.leading) << c.text << " / " << c.other;
        EXPECT_EQ(equalUnder(Comparison::exact, c.text, c.other), c.exact) << c.text << " / " << c.other;
    }
}

// Adds one parcel of land to the nine ranges, with an entry of 50 m2 at 100,000 in 110 and a split
// in January that takes off 20.5 m2 and 300. It leaves 99,700, the value that the catalogue and
// handover tests start from.
class LegacyLists : public LegacyPrograms {
protected:
    LegacyLists() {
        // The date given here is one day later than that of the first ledger line, so that a
        // printed date gives away its source: the plain change list shows 0110/01/01 from the
        // ledger, the A3 list 0110/01/02 from the land record.
        landTable(root, general)
            .append({.編號 = "1010101",
                     .序 = "0001",
                     .品名 = "校地",
                     .a04段 = "學府段",
                     .a05本 = "12",
                     .a05子 = "3",
                     .a10 = Date::roc(110, 1, 2)});
        auto& ledger = ledgerTable(root, general);
        ledger.append({.編號 = "1010101",
                       .序 = "0001",
                       .s1 = Date::roc(110, 1, 1),
                       .s3 = 50,
                       .s4 = 100000,
                       .s6 = "增加"});
        // The kind 增減 stands for a change in either direction, and the sign of the figures tells
        // which. Here both are negative, so the lists treat the line as a decrease.
        ledger.append({.編號 = "1010101",
                       .序 = "0001",
                       .s1 = Date::roc(114, 1, 15),
                       .s2 = "分割",
                       .s3 = -20.5_dec,
                       .s4 = -300,
                       .s5 = "府核1",
                       .s6 = "增減"});
    }

    // Gives the chosen columns of a change list, for January unless the caller passes other days.
    std::vector<std::string> listLines(ChangeListKind kind, const std::vector<std::string>& fields,
                                       Date first = jan1, Date last = jan31) {
        return printedLines(
            changeListReport(root, general, {.kind = kind, .firstDay = first, .lastDay = last})->report.rows,
            fields);
    }
};

// The land's decrease of -300 and -20.5 m2 is printed as positive amounts, with quantity 0 and *
// for its reason. Within group 5 the rows follow the entry date: 111/12/01 twice, 113/05/01,
// 114/01/03, 114/01/12. The desk 5010101 00004 was merely moved and is not among them.
TEST_F(LegacyLists, TheListHasOneRowPerChangedRangeAndLedgerLineByGroupAndDate) {
    const std::vector<std::string> fields{"編號", "序1",  "總價", "數量", "新日",
                                          "減日", "減因", "增值", "q",    "減面"};
    EXPECT_THAT(
        listLines(ChangeListKind::plain, fields),
        ElementsAre("1010101|0001|300|0|0110/01/01|0114/01/15|*|0|1|20.5",
                    "3140101|00001|60000|2|0114/01/10|||0|3|0", "3140101|00003|31000|1|0114/01/10|||1000|3|0",
                    "4010101|00001|500000|1|0111/12/01|0114/01/25|撥出|0|4|0",
                    "5010101|00001|2000|2|0111/12/01|0114/01/26|報廢|0|5|0",
                    "5010101|00003|900|1|0111/12/01|0114/01/27||0|5|0",
                    "501010603|00001|3300|3|0113/05/01|||300|5|0", "5030101|00001|500|1|0114/01/03|||0|5|0",
                    "501010603A|00001|1000|1|0114/01/12|||0|5|0"));
}

// The raise of 501010603 puts its date, 0114/01/20, in 減日 and has quantity 0 and no reason. A date
// in that column thus does not by itself mark a reduction in this list. Inside a group the rows
// run by purchase date, so 113/04/01 comes behind the three of 111/12/01.
TEST_F(LegacyLists, ThePrivateSchoolListRegroupsAndListsAnEarlierRangesRaiseAsThatRaise) {
    const std::vector<std::string> fields{"編號", "序1", "總價", "數量", "購日", "減日", "減因", "q"};
    // The range entered in January and raised in January stays an entry; 501010603, entered before, is
    // listed as its raise of 300 dated by it. The vehicle goes to group 5, the book to group 4.
    EXPECT_THAT(listLines(ChangeListKind::privateSchool, fields),
                ElementsAre("1010101|0001|300|0||0114/01/15|*|1", "3140101|00001|60000|2|0114/01/05|||3",
                            "3140101|00003|31000|1|0114/01/05|||3", "5030101|00001|500|1|0114/01/03|||4",
                            "4010101|00001|500000|1|0111/12/01|0114/01/25|撥出|5",
                            "5010101|00001|2000|2|0111/12/01|0114/01/26|報廢|5",
                            "5010101|00003|900|1|0111/12/01|0114/01/27||5",
                            "501010603|00001|300|0|0113/04/01|0114/01/20||5",
                            "501010603A|00001|1000|1|0114/01/12|||5"));
}

TEST_F(LegacyLists, TheA3ListNamesTheLedgerDecreaseAndAnEmptyPeriodHasItsPlaceholder) {
    // Only the first row matters here, the land's. Its negative ledger amount becomes 減值 in 減損,
    // and the split's own text goes into 註.
    EXPECT_THAT(listLines(ChangeListKind::a3, {"編號", "減損", "註", "新日"}).front(),
                "1010101|減值|分割|0110/01/02");
    // January of 90 lies before the earliest date planted, 110/01/01, so no range or ledger line
    // can fall into it. The plain and A3 lists then consist of a single row numbered 9999, while
    // the private school list has no row at all.
    const auto empty = [&](ChangeListKind kind) {
        return listLines(kind, {"編號"}, Date::roc(90, 1, 1), Date::roc(90, 1, 31));
    };
    EXPECT_THAT(empty(ChangeListKind::plain), ElementsAre("9999"));
    EXPECT_THAT(empty(ChangeListKind::a3), ElementsAre("9999"));
    EXPECT_THAT(empty(ChangeListKind::privateSchool), ElementsAre());
}

// Deleting a DBF record sets a mark and leaves its data in place, so whether the record counts
// depends on how the table is read. The list reads two tables, and the reading option has to reach
// both of them.
TEST_F(LegacyLists, ADeletedRangeAndADeletedLedgerLineAreSeenOrHiddenTogether) {
    combinedTable(root, general).setMarked(0, true);  // 3140101 00001-00002, entered in January
    ledgerTable(root, general).setMarked(1, true);    // the land's split of 114/01/15
    const auto listed = [&](Marked marked) {
        return printedLines(
            changeListReport(root, general,
                             {.firstDay = jan1, .lastDay = jan31, .reading = {.marked = marked}})
                ->report.rows,
            {"編號", "序1"});
    };
    EXPECT_THAT(listed(Marked::Shown), testing::IsSupersetOf({"1010101|0001", "3140101|00001"}));
    // With the split hidden, the land's other ledger line is from 110 and gives January nothing,
    // so the parcel drops out altogether. Of 3140101 just the marked record goes: serial 00003 is
    // a record of its own and stays.
    const std::vector<std::string> hidden = listed(Marked::Hidden);
    EXPECT_THAT(hidden, testing::Not(testing::Contains("1010101|0001")));
    EXPECT_THAT(hidden, testing::Not(testing::Contains("3140101|00001")));
    EXPECT_THAT(hidden, testing::Contains("3140101|00003"));
}

/// "name C(10)", "name N(20,6)", "name D" for each named column.
std::vector<std::string> columnTypes(const RowSet& rows, const std::vector<std::string>& names) {
    std::vector<std::string> types;
    for (const std::string& name : names) {
        // Each name has to be a column of the rows, as the index found is used directly.
        const FieldSpec& spec = rows.fields().at(*findField(rows.fields(), name));
        std::string type = name + " " + spec.type;
        // Width is shown for character and numeric columns alone, so a date reads "廢日 D". Decimals
        // follow when there are some: N(5) for whole numbers, N(20,6) for areas.
        if (spec.type == 'C' || spec.type == 'N')
            type += "(" + std::to_string(spec.width) +
                    (spec.decimals ? "," + std::to_string(spec.decimals) : "") + ")";
        types.push_back(type);
    }
    return types;
}

TEST_F(LegacyLists, AWorkTableKeepsTheWidthsOfItsSourcesButWhereItsProgramAltersThem) {
    // pm gives 品名 C(30), 單位 C(10) and 年限 N(2); a3 gives 數量 N(5), 總價 N(15) and 減損 C(16).
    const std::vector<std::string> sourced{"品名", "單位", "年限", "數量", "總價", "減損"};
    // Gives the column types of one kind of change list for January. The widths come from the rows
    // that the report hands over, so they are those of the finished table.
    const auto list = [&](ChangeListKind kind, std::vector<std::string> names) {
        return columnTypes(
            changeListReport(root, general, {.kind = kind, .firstDay = jan1, .lastDay = jan31})->report.rows,
            names);
    };
    const std::vector<std::string> voucherColumns{"品名", "單位", "年限", "數量", "總價"};
    EXPECT_THAT(
        columnTypes(voucherReport(root, general, {.firstDay = jan1, .lastDay = jan31, .today = jan31})->rows,
                    voucherColumns),
        ElementsAre("品名 C(30)", "單位 C(10)", "年限 N(2)", "數量 N(5)", "總價 N(15)"));
    // Against its sources this list widens 品名 from 30 to 60 and 減損 from 16 to 40, and narrows 總價
    // from 15 to 12 places. The areas have six decimals.
    EXPECT_THAT(list(ChangeListKind::plain, {"品名", "單位", "年限", "數量", "總價", "減損", "q", "增面"}),
                ElementsAre("品名 C(60)", "單位 C(10)", "年限 N(2)", "數量 N(5)", "總價 N(12)", "減損 C(40)",
                            "q C(3)", "增面 N(20,6)"));
    // The private school list differs from the plain one in two widths: 品名 has 50 places, and 減損
    // keeps the 16 of its source. 總價 is narrowed to 12 in both.
    EXPECT_THAT(
        list(ChangeListKind::privateSchool, sourced),
        ElementsAre("品名 C(50)", "單位 C(10)", "年限 N(2)", "數量 N(5)", "總價 N(12)", "減損 C(16)"));
    EXPECT_THAT(list(ChangeListKind::a3, {"品名", "減損", "註"}),
                ElementsAre("品名 C(60)", "減損 C(40)", "註 C(40)"));
    EXPECT_THAT(columnTypes(scrappableReport(root, general, {.lastDay = jan31})->report.rows,
                            {"品名", "單位", "年限", "數量", "總價", "廢日"}),
                ElementsAre("品名 C(30)", "單位 C(10)", "年限 N(2)", "數量 N(5)", "總價 N(15)", "廢日 D"));
    EXPECT_THAT(columnTypes(scrappedReport(root, general, {.firstDay = jan1, .lastDay = jan31})->report.rows,
                            {"類", "數量", "總價", "減日"}),
                ElementsAre("類 C(1)", "數量 N(5)", "總價 N(15)", "減日 D"));
}

// Each number has a counter of its own that runs on across other numbers between its rows. A with
// 2, 3 and 1 items gets 1-2, 3-5 and 6-6 although B stands in between, and AB is not taken for A.
// The stored 00009 is overwritten. A row of quantity 0 starts at the next free serial and ends one
// before it, 00007 to 00006, and so uses none up.
TEST_F(LegacyPrograms, RenumberingCountsEachNumberOnItsOwnInTableOrder) {
    auto& a3 = combinedTable(root, WorkArea::Precious);
    for (const auto& [number, quantity] : std::vector<std::pair<const char*, int>>{
             {"A", 2}, {"A", 3}, {"B", 1}, {"A", 1}, {"AB", 1}, {"A", 0}})
        a3.append({.編號 = number, .序1 = "00009", .數量 = quantity});
    renumberRanges(root, WorkArea::Precious);
    EXPECT_THAT(linesOf(root, "d3/a3", {"編號", "序1", "序2"}),
                ElementsAre("A|00001|00002", "A|00003|00005", "B|00001|00001", "A|00006|00006",
                            "AB|00001|00001", "A|00007|00006"));

    // B already holds serial 00001, so lastSerial further items would run past the highest serial
    // that the message names. The row's first serial is still empty after the failure.
    a3.append({.編號 = "B", .數量 = lastSerial});
    EXPECT_THAT([&] { renumberRanges(root, WorkArea::Precious); }, failsWith("99999"));
    EXPECT_EQ(column("d3/a3", "序1").back(), "");
}

/// The earlier product line's table: the nine ranges in the layout of 39 fields, and one without quantity.
class EarlierTable : public LegacyPrograms {
protected:
    EarlierTable() {
        std::vector<CombinedRow> rows = combinedTable(root, general).rows();
        // Put in as the third record, the row without quantity shifts the ranges behind it by one.
        // The conversion's keys therefore go 1, 2, 4 and on to 10, which shows that they are
        // record numbers and not a count of the rows converted.
        rows.insert(rows.begin() + 2, CombinedRow{.編號 = "3140101", .總價 = 5});
        combinedTable.write(prev, general, rows);
        // The table is written in the present layout and then cut to its first 39 fields, which
        // gives the earlier layout with the same contents.
        prev.change(earlierCombinedTable, [](Dbf& dbf) {
            dbf.restructure({dbf.fields().begin(), dbf.fields().begin() + 39});
        });
    }

    // The folder has to be declared before the root: members are initialised in the order of
    // declaration, and prev is opened on the folder's path.
    ScratchFolder earlier;
    DataRoot prev{earlier.path()};
};

TEST_F(EarlierTable, TheConversionGivesTheRegisterThatRebuildsTheSameTable) {
    const std::vector<std::string> kept{"編號", "序1",  "序2",  "數量", "總價",
                                        "增值", "新日", "增日", "減日", "減因"};
    EXPECT_EQ(convertEarlierTable(root, prev), "轉檔完畢!!");
    // 31,000 less its raise of 1,000 over one item, and 3,300 less 300 over three; every row its own batch,
    // keyed by its record number, which the row without quantity leaves out.
    EXPECT_THAT(linesOf(root, "d1/a10", {"inx", "編號", "單價"}),
                ElementsAre("1|3140101|30000", "2|3140101|30000", "4|501010603A|1000", "5|501010603|1000",
                            "6|4010101|500000", "7|5010101|1000", "8|5010101|900", "9|5010101|1000",
                            "10|5030101|500"));
    // Raises are stored per item: 1,000 over one item, and 300 over three makes 100.
    EXPECT_THAT(linesOf(root, "d1/a9", {"inx", "增單"}), ElementsAre("2|1000", "5|100"));
    // Reductions are keyed like their entries and priced per item, so the scrapped pair of 2,000
    // gives 1,000. The range without a kind is converted too, with its reason left empty.
    EXPECT_THAT(linesOf(root, "d1/a8", {"inx", "減因", "單價"}),
                ElementsAre("6|撥出|500000", "7|報廢|1000", "8||900"));
    // The conversion changes the earlier table itself: its layout grows from the 39 fields set up
    // by the fixture to 42.
    EXPECT_EQ(prev.read(earlierCombinedTable).fields().size(), 42U);

    // The earlier table is read after the conversion. The rebuild then has to get whole ranges
    // back from the figures per item: for 501010603, 1,000 plus a raise of 100, times three, is
    // 3,300 again.
    const std::vector<std::string> before = linesOf(prev, earlierCombinedTable, kept);
    shell::rebuildCombinedTable(root, general);
    EXPECT_EQ(linesOf(root, "d1/a3", kept), before);
}

/// Adds up one figure of the rows that pass a test.
template <class Row>
Decimal sumOf(const std::vector<Row>& rows, auto test, auto figure) {
    // Starts from zero, so a list in which no row passes adds up to zero. Test and figure are
    // passed separately, which lets the same function serve the row types of both lists.
    Decimal sum;
    for (const Row& row : rows) {
        if (test(row)) sum += figure(row);
    }
    return sum;
}

TEST_F(EarlierTable, TheConvertedRegistersListAgreesWithTheLegacyList) {
    // Has to run before the register is indexed below, since it fills the tables that the periodic
    // list is made from.
    convertEarlierTable(root, prev);
    const auto inJanuary = [](Date day) { return day.isBetween(jan1, jan31); };
    // Both namespaces have a type called ChangeRows, hence the qualified names. The legacy list
    // reads the combined table, the periodic one the converted register, so equal sums mean that
    // two separate sources agree.
    const legacy::ChangeRows legacyRows = changeRows(root, general, {.firstDay = jan1, .lastDay = jan31});
    const depreciation::IndexedRegister assets(root, general);
    const periodic::ChangeRows rows = periodic::changeList(assets, general, {jan1, jan31});
    using Origin = periodic::ChangeRow::Origin;
    // Makes a predicate for one origin. The inner lambda copies origin, because the outer
    // parameter is gone by the time sumOf calls it.
    const auto of = [](Origin origin) {
        return [origin](const periodic::ChangeRow& row) { return row.origin == origin; };
    };

    // Entries: the legacy list gives the current value, 92,500, with the January raise of 1,000 on 3140101
    // 00003 in it; the register lists the cost, 91,500, and that raise on a row of its own.
    EXPECT_EQ(sumOf(
                  legacyRows, [&](const auto& row) { return inJanuary(row.新日); },
                  [](const auto& row) { return row.總價; }),
              92500);
    EXPECT_EQ(sumOf(rows, of(Origin::Registration), [](const auto& row) { return row.總價; }), 91500);
    // Raises, 1,000 and 300, and reductions, 500,000, 2,000 and 900, agree.
    EXPECT_EQ(sumOf(
                  legacyRows, [&](const auto& row) { return inJanuary(row.增日); },
                  [](const auto& row) { return row.增值; }),
              1300);
    // The register's rows keep raises and lowerings in two columns, so their difference is what
    // compares with the signed 增值 of the legacy list.
    EXPECT_EQ(sumOf(rows, of(Origin::ValueChange), [](const auto& row) { return row.增值 - row.減值; }),
              1300);
    EXPECT_EQ(sumOf(
                  legacyRows, [&](const auto& row) { return inJanuary(row.減日); },
                  [](const auto& row) { return row.總價; }),
              502900);
    EXPECT_EQ(sumOf(rows, of(Origin::Reduction), [](const auto& row) { return row.減值; }), 502900);
}

// Three ways for a conversion to fail, each with a message of its own: no table, no row with a
// quantity, and a table without a required field.
TEST_F(EarlierTable, AConversionWithNothingToConvertChangesNothing) {
    const ScratchFolder none;
    DataRoot empty(none.path());
    EXPECT_THAT(convertEarlierTable(root, empty), testing::HasSubstr("找不到"));
    // A marker in the register that a conversion would replace. It is planted after the first call
    // and has to outlast the two that follow.
    holdingTable(root, general).append({.編號 = "9"});
    prev.change(earlierCombinedTable, [](Dbf& dbf) {
        for (std::size_t record = 0; record < dbf.size(); ++record) dbf.set(record, "數量", Value(0));
    });
    EXPECT_THAT(convertEarlierTable(root, prev), testing::HasSubstr("數量大於 0"));
    // Cuts off the first two fields, 編號 among them. The quantities are still 0 from the step
    // before, yet the message is about the field, so the layout is checked before the rows.
    prev.change(earlierCombinedTable, [](Dbf& dbf) {
        dbf.restructure({dbf.fields().begin() + 2, dbf.fields().end()});
    });
    EXPECT_THAT(convertEarlierTable(root, prev), testing::HasSubstr("缺少欄位 編號"));
    EXPECT_THAT(column("d1/a7", "編號"), ElementsAre("9"));
}

/// The lines of a ledger, each with its group's balance after it.
std::vector<std::string> ledgerLines(DataRoot& root, const MovementLedgerRequest& request) {
    // The columns ending in _a are the line's own movement, negative for a reduction, and those
    // ending in _b the balance once it is applied: "-1|-500000|0|0" takes the last vehicle off.
    return printedLines(movementLedgerLines(root, general, request),
                        {"使用", "編號", "序1", "新日", "數量_a", "總價_a", "數量_b", "總價_b"});
}

TEST_F(LegacyPrograms, TheLedgerRunsEachNumbersBalanceThroughItsEntriesAndReductions) {
    // By number, date and first serial, each balance starting afresh with its number:
    // | 3140101   | 2 at 60,000, then 1 at 31,000 (its raise in it)       | 2, 60,000 -> 3, 91,000  |
    // | 4010101   | 1 at 500,000 in 111, leaving on 114/01/25             | 1, 500,000 -> 0, 0      |
    // | 5010101   | 2,000 + 900 + 1,000 entered on 111/12/01, by serial;  | 2, 2,000 -> 3, 2,900    |
    // |           |   2 and 1 leave on 01/26 and 01/27                    | -> 4, 3,900 -> 2, 1,900 |
    // |           |                                                       | -> 1, 1,000             |
    // | 501010603 | 3 at 3,300, and 501010603A apart, though one begins   | 3, 3,300; 1, 1,000      |
    // |           |   with the other                                      |                         |
    EXPECT_THAT(
        ledgerLines(root, {}),
        ElementsAre(
            "總務處|3140101|00001|0114/01/10|2|60000|2|60000",
            "教務處|3140101|00003|0114/01/10|1|31000|3|91000", "|4010101|00001|0111/12/01|1|500000|1|500000",
            "|4010101|00001|0114/01/25|-1|-500000|0|0", "|5010101|00001|0111/12/01|2|2000|2|2000",
            "|5010101|00003|0111/12/01|1|900|3|2900", "教務處|5010101|00004|0111/12/01|1|1000|4|3900",
            "|5010101|00001|0114/01/26|-2|-2000|2|1900", "|5010101|00003|0114/01/27|-1|-900|1|1000",
            "總務處|501010603|00001|0113/05/01|3|3300|3|3300",
            "總務處|501010603A|00001|0114/01/12|1|1000|1|1000", "|5030101|00001|0114/01/03|1|500|1|500"));
    // Without the reduced ranges; and only what the caller's condition takes.
    EXPECT_THAT(ledgerLines(root, {.heldOnly = true})[2], "教務處|5010101|00004|0111/12/01|1|1000|1|1000");
    // The condition gets the range together with its catalogue item, and needs both here: 總務處
    // alone would also let in 3140101 00001, whose item has a life of 5.
    EXPECT_THAT(ledgerLines(root, {.condition =
                                       [](const CombinedRow& range, const CatalogueItem& item) {
                                           return range.使用 == Text("總務處") && item.年限 == 6;
                                       }}),
                ElementsAre("總務處|501010603|00001|0113/05/01|3|3300|3|3300",
                            "總務處|501010603A|00001|0114/01/12|1|1000|1|1000"));
}

TEST_F(LegacyPrograms, TheLedgerPutsAnUndatedEntryFirstAndAReductionBehindTheEntryOfItsDay) {
    auto& a3 = combinedTable(root, general);
    // Comes and goes on the same day. Sorted by date and serial alone, its reduction could land
    // ahead of another entry of that day; the ledger lists the day's entries first.
    a3.append(onRange<CombinedRow>(0, "5030101", {2, 2},
                                   {.數量 = 1,
                                    .總價 = 400,
                                    .新日 = Date::roc(114, 1, 3),
                                    .減日 = Date::roc(114, 1, 3),
                                    .減因 = "損失"}));
    // Has no entry date. An empty date sorts before the dated ones, so the balance of the book
    // begins with this range.
    a3.append(onRange<CombinedRow>(0, "5030101", {3, 3}, {.數量 = 1, .總價 = 300}));
    // 300 undated; + 500 and + 400 on 01/03, by serial; the 400 leaves that same day: 1, 300 -> 2, 800 ->
    // 3, 1,200 -> 2, 800, back where it stood before the range.
    const std::vector<std::string> lines = ledgerLines(root, {});
    // 5030101 is the highest number in the table, so its four lines are the last of the ledger.
    EXPECT_THAT(
        std::vector(lines.end() - 4, lines.end()),
        ElementsAre("|5030101|00003||1|300|1|300", "|5030101|00001|0114/01/03|1|500|2|800",
                    "|5030101|00002|0114/01/03|1|400|3|1200", "|5030101|00002|0114/01/03|-1|-400|2|800"));
}

// The unit now sorts and groups ahead of the number, the empty unit first. 5010101 thus appears
// twice: without a unit it runs 2, 3, 1, 0, and under 教務處 it starts again at 1. In the ledger by
// number the same four movements make one balance that ends at 1.
TEST_F(LegacyPrograms, TheLedgerByUnitStartsEachUnitsBalanceOfANumberFromNothing) {
    const std::vector<std::string> lines = ledgerLines(root, {.byUnit = true});
    EXPECT_THAT(
        lines, ElementsAre(
                   "|4010101|00001|0111/12/01|1|500000|1|500000", "|4010101|00001|0114/01/25|-1|-500000|0|0",
                   "|5010101|00001|0111/12/01|2|2000|2|2000", "|5010101|00003|0111/12/01|1|900|3|2900",
                   "|5010101|00001|0114/01/26|-2|-2000|1|900", "|5010101|00003|0114/01/27|-1|-900|0|0",
                   "|5030101|00001|0114/01/03|1|500|1|500", "教務處|3140101|00003|0114/01/10|1|31000|1|31000",
                   "教務處|5010101|00004|0111/12/01|1|1000|1|1000",
                   "總務處|3140101|00001|0114/01/10|2|60000|2|60000",
                   "總務處|501010603|00001|0113/05/01|3|3300|3|3300",
                   "總務處|501010603A|00001|0114/01/12|1|1000|1|1000"));
}

TEST_F(LegacyPrograms, TheScrappableListTakesTheHeldRangesWhoseLifeHasRunOut) {
    // A book bought on 29 February of a leap year, with a life of two years, runs out on 28 February.
    combinedTable(root, general)
        .append(onRange<CombinedRow>(
            0, "5030101", {2, 2},
            {.數量 = 1, .總價 = 400, .新日 = Date::roc(113, 3, 1), .購日 = Date::roc(113, 2, 29)}));
    // Lists what can be scrapped by a given day, with or without books. The rows are sorted by
    // unit, custodian and number, with empty texts first.
    const auto listed = [&](Date lastDay, bool withBooks) {
        return printedLines(scrappableRows(root, general, {.lastDay = lastDay, .withBooks = withBooks}),
                            {"使用", "保管", "編號", "序1", "廢日"});
    };
    // A range is listed from the very day its life ends, and not the day before. 24 months after
    // 113/02/29 comes February of 115, which has no 29th, so the end falls back to the 28th.
    EXPECT_THAT(listed(Date::roc(115, 2, 27), true), ElementsAre());
    EXPECT_THAT(listed(Date::roc(115, 2, 28), true), ElementsAre("||5030101|00002|0115/02/28"));
    // Bought + 12 x life months: 3140101 114/01/05 + 60 = 119/01/05; 501010603 113/04/01 + 72 = 119/04/01,
    // the last day itself; 5030101 00001 114/01/03 + 24 = 116/01/03. The reduced ranges of 5010101 are not
    // listed, nor the held one: 111/12/01 + 96 = 119/12/01.
    EXPECT_THAT(listed(Date::roc(119, 4, 1), true),
                ElementsAre("||5030101|00002|0115/02/28", "||5030101|00001|0116/01/03",
                            "教務處|李|3140101|00003|0119/01/05", "總務處||501010603|00001|0119/04/01",
                            "總務處|王|3140101|00001|0119/01/05"));
    EXPECT_THAT(listed(Date::roc(119, 4, 1), false),
                ElementsAre("教務處|李|3140101|00003|0119/01/05", "總務處||501010603|00001|0119/04/01",
                            "總務處|王|3140101|00001|0119/01/05"));
}

TEST_F(LegacyPrograms, TheScrappedListTakesOnlyWhatWasScrappedInThePeriod) {
    // Scrapped on the last day; 4010101 was transferred out and 5010101 00003 has no kind.
    combinedTable(root, general)
        .append(onRange<CombinedRow>(0, "3140101", {4, 4},
                                     {.數量 = 1,
                                      .總價 = 30000,
                                      .新日 = Date::roc(110, 1, 1),
                                      .保管 = "王",
                                      .減日 = jan31,
                                      .減因 = " 報廢"}));
    const auto listed = [&](bool byCustodian) {
        return printedLines(
            scrappedRows(root, general, {.firstDay = jan1, .lastDay = jan31, .byCustodian = byCustodian}),
            {"類", "保管", "編號", "序1", "減日"});
    };
    // Both days fit the period, including its last. The added range has a blank before 報廢 in its
    // reason and is taken all the same, so the kind is compared without outer blanks.
    EXPECT_THAT(listed(false), ElementsAre("3|王|3140101|00004|0114/01/31", "5||5010101|00001|0114/01/26"));
    // By custodian the row without one comes before 王, which turns the order by number around.
    EXPECT_THAT(listed(true), ElementsAre("5||5010101|00001|0114/01/26", "3|王|3140101|00004|0114/01/31"));
    // The vehicle was reduced on 01/25, inside this shorter period, but as a transfer out. The
    // scrapping of 01/26 falls one day behind it, so nothing is left.
    EXPECT_TRUE(scrappedRows(root, general, {.firstDay = jan1, .lastDay = Date::roc(114, 1, 25)}).empty());
}

// Adds to the land and the nine ranges what the catalogues need: names for the land and for
// category 3, and a range that comes and goes within January. Categories 4 and 5 stay without a
// name, which is why their subtotals print an empty one.
class LegacyCatalogues : public LegacyLists {
protected:
    LegacyCatalogues() {
        auto& catalogue = catalogueTable(root, general);
        catalogue.append({.編號 = "1010101", .品名 = "校地", .單位 = "平方公尺"});
        catalogue.append({.編號 = "3", .品名 = "機械及設備"});
        // Entered and reduced in January: added and reduced, so it was never in the opening.
        combinedTable(root, general)
            .append(onRange<CombinedRow>(0, "3140101", {4, 4},
                                         {.數量 = 1,
                                          .總價 = 500,
                                          .新日 = Date::roc(114, 1, 11),
                                          .減日 = Date::roc(114, 1, 30),
                                          .減因 = "報廢"}));
    }

    // Gives one kind of catalogue for January. In each line the opening and the additions less the
    // reductions make the closing, as in 0 + 4 - 1 = 3 for 3140101. The value is that of the
    // closing. The call is to the function catalogue, a name that the constructor above uses for a
    // local table.
    std::vector<std::string> catalogueLines(CatalogueKind kind) {
        return printedLines(catalogue(root, general, {.kind = kind, .period = {jan1, jan31}}).rows,
                            {"編號", "品名", "單位", "上年", "本增", "本減", "本結", "總值"});
    }
};

TEST_F(LegacyCatalogues, TheFlatCatalogueClosesEachCategoryWithItsSubtotal) {
    // Land: held since 110 and lowered by 300 in January. 3140101: four entered, one of them reduced.
    // 5010101: four held at the start, three reduced. 501010603 entered before January.
    EXPECT_THAT(catalogueLines(CatalogueKind::byNumber),
                ElementsAre("1010101|　校地|筆|1|0|0|1|99700", "10A|土地(小計)||1|0|0|1|99700",
                            "3140101|　電腦|台|0|4|1|3|91000", "3A|機械及設備||0|4|1|3|91000",
                            "4010101|　汽車|輛|1|0|1|0|0", "4A|||1|0|1|0|0", "5010101|　桌子|張|4|0|3|1|1000",
                            "501010603|　椅子|張|3|0|0|3|3300", "501010603A|　折椅|張|0|1|0|1|1000",
                            "5030101|　圖書|冊|0|1|0|1|500", "5A|||7|2|3|6|5800", "9A|||9|6|5|10|196500"));
    const Catalogue flat =
        catalogue(root, general, {.kind = CatalogueKind::byNumber, .period = {jan1, jan31}});
    // The figures agree with the lines above when subtotals are counted in: 2 for the land and its
    // 10A, and 5 for the four numbers of category 5 with their 5A.
    EXPECT_EQ(flat.counters.at("a1").number(), 2);
    EXPECT_EQ(flat.counters.at("a11").number(), 0);
    EXPECT_EQ(flat.counters.at("a5").number(), 5);

    // Printed, each catalogue ends in its total and its seals.
    for (const auto& [kind, seal] :
         std::vector<std::pair<CatalogueKind, const char*>>{{CatalogueKind::byLevel, "財產管理單位主管"},
                                                            {CatalogueKind::byNumber, "財產管理單位主管"},
                                                            {CatalogueKind::inventory, "盤點人"}}) {
        const std::string pages =
            Document(catalogueReport(root, general, {.kind = kind, .period = {jan1, jan31}})->report, {})
                .text();
        EXPECT_THAT(pages, testing::HasSubstr("合　計"));
        EXPECT_THAT(pages, testing::HasSubstr(seal));
    }
}

// Numbers longer than seven digits have no line of their own here: both chairs are gathered under
// their first seven digits, 5010106, with 3 held, 1 added and 4 at the close, worth 3,300 + 1,000.
TEST_F(LegacyCatalogues, TheCatalogueByLevelFeedsEveryLevelAboveTheNumber) {
    // Books feed their group and category only; every other number its subclass, class, group and category.
    const std::vector<std::string> lines = catalogueLines(CatalogueKind::byLevel);
    std::vector<std::string> codes;
    // Keeps the text before the first separator, the code, so that the levels can be checked apart
    // from their figures.
    for (const std::string& line : lines) codes.push_back(line.substr(0, line.find('|')));
    EXPECT_THAT(codes,
                ElementsAre("1", "101", "10101", "1010101", "3", "314", "31401", "3140101", "4", "401",
                            "40101", "4010101", "5", "501", "50101", "5010101", "5010106", "503", "9"));
    EXPECT_EQ(lines[4], "3|機械及設備||0|4|1|3|91000");
    EXPECT_EQ(lines[7], "3140101|　　　電腦||0|4|1|3|91000");
    // Class 501 holds the desks and both chairs: 4 + 3 at the start, 1 added, 3 reduced, 5 left at
    // 1,000 + 3,300 + 1,000. The book belongs to 503 and is not in it.
    EXPECT_EQ(lines[13], "501|　||7|1|3|5|5300");
    EXPECT_EQ(lines[16], "5010106|　　　||3|1|0|4|4300");
    EXPECT_EQ(lines.back(), "9|||9|6|5|10|196500");
}

TEST_F(LegacyCatalogues, ARightSharesItsCategoryCodeWithTheTotalAndBothArePrinted) {
    // The category of the rights has the code 9, the same that the grand total uses, so the two
    // lines can be told apart by name and place but not by code.
    catalogueTable(root, general).append({.編號 = "9", .品名 = "權利"});
    catalogueTable(root, general).append({.編號 = "9010101", .品名 = "專利權", .單位 = "件"});
    combinedTable(root, general)
        .append(onRange<CombinedRow>(0, "9010101", {1, 1},
                                     {.數量 = 1, .總價 = 100, .新日 = Date::roc(114, 1, 5)}));
    // The rights' subtotal comes first, then the total with the right in it: 196,500 + 100.
    const std::vector<std::string> lines = catalogueLines(CatalogueKind::byNumber);
    EXPECT_THAT(
        std::vector(lines.end() - 3, lines.end()),
        ElementsAre("9010101|　專利權|件|0|1|0|1|100", "9A|權利||0|1|0|1|100", "9A|||9|7|5|11|196600"));
    // By level the right feeds its class and group, which sort behind the category "9"; the total still
    // closes the catalogue.
    const std::vector<std::string> levels = catalogueLines(CatalogueKind::byLevel);
    // The total is the last line although "901" and "90101" would sort behind its code "9", so its
    // place cannot come from sorting by code.
    EXPECT_THAT(std::vector(levels.end() - 4, levels.end()),
                ElementsAre("9|權利||0|1|0|1|100", "901|　||0|1|0|1|100", "90101|　　||0|1|0|1|100",
                            "9|||9|7|5|11|196600"));
    // Checks the printed pages as well, since a layout that groups by code could merge the two
    // lines. By level the category prints its code and name, by number its subtotal label.
    for (const CatalogueKind kind : {CatalogueKind::byLevel, CatalogueKind::byNumber}) {
        const std::string pages =
            Document(catalogueReport(root, general, {.kind = kind, .period = {jan1, jan31}})->report, {})
                .text();
        EXPECT_THAT(pages, testing::HasSubstr(kind == CatalogueKind::byLevel ? "9 | 權利" : "權利(小計)"));
        EXPECT_THAT(pages, testing::HasSubstr("合　計 | 9 | 7 | 5 | 11 | 196,600"));
    }
}

TEST_F(LegacyCatalogues, TheHandoverListKeepsAValueBesideEachQuantity) {
    // The buildings exist as ledger lines alone, with no catalogue item, so their name and unit
    // are empty in the list.
    auto& ledger = ledgerTable(root, general);
    // A building that came and went in January.
    ledger.append({.編號 = "2010101", .s1 = Date::roc(114, 1, 5), .s4 = 5000, .s6 = "增加"});
    ledger.append({.編號 = "2010101", .s1 = Date::roc(114, 1, 28), .s4 = -5000, .s6 = "減損"});
    // A building of 1,000 raised by 300 in January.
    ledger.append({.編號 = "2010102", .s1 = Date::roc(110, 1, 1), .s4 = 1000, .s6 = "增加"});
    ledger.append({.編號 = "2010102", .s1 = Date::roc(114, 1, 10), .s4 = 300, .s6 = "增減"});
    auto& a3 = combinedTable(root, general);
    // A desk of 1,000 held since 113, lowered by 200 in January.
    a3.append(onRange<CombinedRow>(
        0, "5010101", {5, 5},
        {.數量 = 1, .總價 = 800, .增值 = -200, .新日 = Date::roc(113, 1, 1), .增日 = Date::roc(114, 1, 15)}));
    // A right entered in January: listed, but in no counter.
    a3.append(
        onRange<CombinedRow>(0, "9010101", {1, 1}, {.數量 = 1, .總價 = 100, .新日 = Date::roc(114, 1, 5)}));
    // Gone before January: counted, not listed.
    a3.append(onRange<CombinedRow>(
        0, "6010101", {1, 1},
        {.數量 = 1, .總價 = 70, .新日 = Date::roc(100, 1, 1), .減日 = Date::roc(113, 1, 1)}));
    const HandoverList list = handoverList(root, general, {.term = {jan1, jan31}});
    // Worked by hand, in items and 元; a value change of the term moves the value only, by its sign, so each
    // changed number opens at its value before the change (opening = closing + reduced - added):
    // | number     | added                        | reduced                       | closing   | opening    |
    // | 1010101    | -                            | 300 (增減 -300)               | 1, 99,700 | 1, 100,000 |
    // | 2010101    | 1, 5,000                     | 1, 5,000                      | 0, 0      | 0, 0       |
    // | 2010102    | 300 (增減 +300)              | -                             | 1, 1,300  | 1, 1,000   |
    // | 3140101    | 4, 60,000 + 31,000 + 500     | 1, 500 (entered in January)   | 3, 91,000 | 0, 0       |
    // | 4010101    | -                            | 1, 500,000                    | 0, 0      | 1, 500,000 |
    // | 5010101    | -                            | 3, 2,000 + 900, and 200 lower | 2, 1,800  | 5, 4,900   |
    // | 501010603  | 300 (raised, entered in 113) | -                             | 3, 3,300  | 3, 3,000   |
    // | 501010603A | 1, 1,000                     | -                             | 1, 1,000  | 0, 0       |
    // | 5030101    | 1, 500                       | -                             | 1, 500    | 0, 0       |
    // | 9010101    | 1, 100                       | -                             | 1, 100    | 0, 0       |
    EXPECT_THAT(
        printedLines(list.rows, {"編號", "品名", "單位", "上數", "上值", "增數", "增值", "減數", "減值",
                                 "本數", "本值"}),
        ElementsAre("1010101|校地|平方公尺|1|100000|0|0|0|300|1|99700", "2010101|||0|0|1|5000|1|5000|0|0",
                    "2010102|||1|1000|0|300|0|0|1|1300", "3140101|電腦|台|0|0|4|91500|1|500|3|91000",
                    "4010101|汽車|輛|1|500000|0|0|1|500000|0|0", "5010101|桌子|張|5|4900|0|0|3|3100|2|1800",
                    "501010603|椅子|張|3|3000|0|300|0|0|3|3300", "501010603A|折椅|張|0|0|1|1000|0|0|1|1000",
                    "5030101|圖書|冊|0|0|1|500|0|0|1|500", "9010101|||0|0|1|100|0|0|1|100"));
    // These agree with the numbers of the table above: four in category 5, here without a subtotal
    // line, and one for 6010101, which left in 113 and has no line of its own.
    EXPECT_EQ(list.counters.at("a5").number(), 4);
    EXPECT_EQ(list.counters.at("a6").number(), 1);
    // The printed list is the one worked out, and the register's work table of that name is left alone.
    const std::optional<Printout> preview = handoverReport(root, general, {.term = {jan1, jan31}});
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->preview);
    EXPECT_EQ(preview->report.rows.size(), list.rows.size());
    EXPECT_FALSE(std::filesystem::exists(root.pathOf("sql/移交清冊.dbf")));
    // 0 prints after the printer prompt, and any other value prints nothing.
    const std::optional<Printout> printed = handoverReport(root, general, {.term = {jan1, jan31}, .y = 0});
    ASSERT_TRUE(printed);
    EXPECT_FALSE(printed->preview);
    EXPECT_FALSE(handoverReport(root, general, {.term = {jan1, jan31}, .y = 2}));
}

}  // namespace
}  // namespace vurevidi::test
