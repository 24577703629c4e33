/*
 * Computes March 114 for a small private school and follows the same figures through each
 * statement printed from it. `computeMonth` turns the stored register into worksheet rows, and
 * `print` turns those rows into a report while leaving tables in `root` that the tests read back.
 * The statements share these tables, so the order of printing matters where a test looks at them.
 * The opening entries are written straight from the rows to a folder of their own.
 */
#include "common/report/document.h"
#include "depreciation/schoolfund/stored_register.h"
#include "depreciation/worksheet/export.h"
#include "private/month_run.h"
#include "private/month_statements.h"
#include "support/scratch.h"

namespace vurevidi::private_school {
namespace {

using depreciation::day;
using depreciation::shown;
using testing::ElementsAre;

/// A private school with a residual of one more year's share, in March 114:
/// - two machines of 6,000 bought on 113/01/15, which wear 167 a month down to 1,000 each, and one of which
///   leaves on 20 March;
/// - a machine of 1,500 bought in March;
/// - ten books of 300, carried at cost;
/// - a parcel of 1,000,000, custodial since it came before the base date;
/// - an office building of 1,200,000 from 111/06/10, which wears 16,667 a month down to 200,000.
struct PrivateMarch : schoolfund::StoredRegister {
    static constexpr const char* book = "5030000";

    // The items are gathered in the fixture and reach `root` only with `store()`, so that call has
    // to come last. Each `holdings.back()` refers to the `hold` just before it.
    PrivateMarch() {
        updateSettings(root, [](Settings& school) {
            school.私 = true;
            school.殘 = 1;
        });
        buy(machine, 1, "113/01/15", 6000);
        // Each machine is held separately, since only the second leaves. The one that stays is
        // then alone under 行政管理 in the summaries.
        for (const SerialRange range : {SerialRange{1, 1}, {2, 2}}) {
            hold(range, "行政管理");
            holdings.back().使用 = "總務處";
        }
        reduce({2, 2}, "114/03/20").單價 = 6000;
        buy(machine, 2, "114/03/10", 1500);
        hold({1, 1}, "教學訓輔");
        holdings.back().使用 = "教務處";
        buy(book, 3, "112/05/01", 300);
        hold({1, 10}, "教學訓輔");
        holdings.back().使用 = "圖書館";
        acquire(parcel, "100/01/05", 1000000);
        acquire(office, "111/06/10", 1200000);
        store();
    }

    // Computing also writes the export table and the month's file into `root`.
    worksheet::Rows march() { return computeMonth(root, worksheet::ChosenMonth::of("114", 3)); }

    // Printing has a lasting effect beside the report it returns: the balance cells, the change
    // list and the opening table are stored in `root`, where the tests look for them afterwards.
    Report print(MonthStatement statement, const worksheet::Rows& rows) {
        return *monthStatement(root, rows,
                               {.statement = statement, .period = march_, .today = day("114/04/02")});
    }

    // Gives each row as its source, the using unit if the report has that field, and four figures:
    // cost, the month's depreciation, the accumulated depreciation and the closing value. An empty
    // `code` picks the totals over all classes, while "50" or "20103" picks the columns of one
    // class.
    static std::vector<std::string> line(const Report& summary, const std::string& code) {
        std::vector<std::string> shown;
        for (std::size_t row = 0; row < summary.rows.size(); ++row) {
            std::string text = summary.rows.at(row, "來源").text().trimmed().utf8();
            if (findField(summary.rows.fields(), "使用"))
                text += "/" + summary.rows.at(row, "使用").text().trimmed().utf8();
            for (const char* suffix : {"a", "b", "c", "d"})
                text += "|" + summary.rows.at(row, "b" + code + suffix).text().utf8();
            shown.push_back(text);
        }
        return shown;
    }

    Period march_{day("114/03/01"), day("114/03/31")};
    test::ScratchFolder exports;
};

// The 折 row of the two machines carries the month's depreciation but not the departure: 9,829 - 83
// = 9,746. The 減 row then takes off 4,908, which leaves the 4,838 of the machine that stays.
TEST_F(PrivateMarch, ComputesTheMonthAndExportsIt) {
    const worksheet::Rows rows = march();
    // The machines open at 12,000 less 13 months of 167. The one that stays goes by its own figures: a
    // residual of 1,000, 83 a month and 103 in its last, so it opens at 1,000 + 103 + 46 x 83 = 4,921 and
    // closes at 4,838. The other leaves with what is left of the opening, 9,829 - 4,921 = 4,908.
    EXPECT_THAT(shown(rows, {"GG", "編號", "數量", "總價", "上月", "本月"}),
                testing::UnorderedElementsAre(
                    "折|314010103|2|12000|9829|9746", "折|5030000|10|3000|3000|3000",
                    "增|314010103|1|1500|0|1500", "減|314010103|-1|-6000|0|-4908",
                    "折|1010101|1|1000000|1000000|1000000", "折|2010301|1|1200000|666656|649989"));
    EXPECT_EQ(root.read(worksheet::exportTable).size(), rows.size());
    EXPECT_TRUE(root.files().exists(root.pathOf("old/11403.xls")));
}

TEST_F(PrivateMarch, BalanceStatementTakesTheDepreciationAsDecrease) {
    const Report report = print(MonthStatement::Balance, march());
    // Read only after `print`, which is what stores the cells.
    const BalanceCells cells = balanceCells(root).rows().at(0);
    // Machinery: 9,829 + 1,500 - 6,338 = 4,991, the 4,908 that left and the 83 of depreciation; it closes at
    // the 4,838 that stays and the 1,500 bought in March.
    for (const auto& [cell, expected] : std::vector<std::pair<std::pair<char, const char*>, Decimal>>{
             {{'a', "11"}, 1},     {{'b', "1"}, 1000000}, {{'f', "1"}, 0},      {{'h', "1"}, 1000000},
             {{'a', "231"}, 1},    {{'b', "23"}, 666656}, {{'f', "23"}, 16667}, {{'h', "23"}, 649989},
             {{'h', "2"}, 649989}, {{'b', "21"}, 0},      {{'a', "3"}, 2},      {{'b', "3"}, 9829},
             {{'c', "3"}, 1},      {{'d', "3"}, 1500},    {{'e', "3"}, 1},      {{'f', "3"}, 4991},
             {{'g', "3"}, 2},      {{'h', "3"}, 6338},    {{'a', "51"}, 10},    {{'b', "51"}, 3000},
             {{'f', "51"}, 0},     {{'h', "51"}, 3000},   {{'h', "52"}, 0}}) {
        EXPECT_EQ(cells.cell(cell.first, cell.second), expected) << cell.first << cell.second;
    }
    // The printed total is the sum over the classes: 1,000,000 + 666,656 + 9,829 + 3,000 open, and
    // the decrease is 16,667 for the building and 4,991 for the machinery.
    const std::string text = Document(report, root.pathOf("paper")).text();
    // 1,679,485 + 1,500 - 21,658 = 1,659,327.
    EXPECT_THAT(text, testing::HasSubstr("總　值 |  | 1,679,485 |  | 1,500 |  | 21,658 |  | 1,659,327"));
}

// The balance statement goes first so that there are figures to clear. The summary then sets the
// opening and closing values of all categories to 0 but leaves the balance cells, where h23 is
// still 649,989.
TEST_F(PrivateMarch, OtherStatementsClearTheCategoryFiguresAndKeepTheLastBalance) {
    const worksheet::Rows rows = march();
    print(MonthStatement::Balance, rows);
    print(MonthStatement::Summary, rows);
    for (const CategoryBalance& line : categoryBalances(root).rows()) {
        EXPECT_EQ(line.上值, 0) << line.inx.utf8();
        EXPECT_EQ(line.結值, 0) << line.inx.utf8();
    }
    EXPECT_EQ(balanceCells(root).rows().at(0).cell('h', "23"), 649989);
}

// Depreciation has one row for each group, with no quantity and the amount under 減值. The machine
// that leaves counts at its remaining 4,908, with its price of 6,000 beside it. Together 16,667 +
// 83 + 4,908 = 21,658, the same decrease as in the balance statement.
TEST_F(PrivateMarch, ListsTheMovementsAndEachGroupsDepreciation) {
    const Report report = print(MonthStatement::ChangeList, march());
    EXPECT_THAT(
        stored(worksheet::changeListTable, {"q", "編號", "數量", "總價", "減數", "減值", "單價", "新日"}),
        ElementsAre("2|200000|0|0|0|16667|0|", "3|300000|0|0|0|83|0|",
                    "3|314010103|1|1500|0|0|1500|0114/03/10", "3|314010103|0|0|1|4908|6000|0113/01/15"));
    const std::string text = Document(report, root.pathOf("paper")).text();
    EXPECT_THAT(text, testing::HasSubstr("房屋折舊"));
    EXPECT_THAT(text, testing::HasSubstr("合　　計 |  |  |  |  |  | 1 | 1,500 | 1 | 21,658"));
}

// Cost less accumulated depreciation is the closing value: the machine that stays has worn 14 x 83
// = 1,162 by the end of March, and 6,000 - 1,162 = 4,838. The machine that left is in no row. The
// allocation splits 教學訓輔 by using unit into 1,500 and 3,000, which add up to the summary's 4,500.
TEST_F(PrivateMarch, SummarisesBySourceAndByUsingUnit) {
    const worksheet::Rows rows = march();
    const Report summary = print(MonthStatement::Summary, rows);
    EXPECT_THAT(line(summary, ""),
                ElementsAre("代管資產|1000000|0|0|1000000", "自籌|1200000|16667|550011|649989",
                            "行政管理|6000|83|1162|4838", "教學訓輔|4500|0|0|4500"));
    EXPECT_THAT(line(summary, "50"), ElementsAre("代管資產|0|0|0|0", "自籌|0|0|0|0", "行政管理|0|0|0|0",
                                                 "教學訓輔|3000|0|0|3000"));
    EXPECT_THAT(line(summary, "20103"), testing::Contains("自籌|1200000|16667|550011|649989"));

    const Report allocation = print(MonthStatement::Allocation, rows);
    EXPECT_THAT(line(allocation, ""),
                ElementsAre("代管資產/|1000000|0|0|1000000", "自籌/|1200000|16667|550011|649989",
                            "行政管理/總務處|6000|83|1162|4838", "教學訓輔/教務處|1500|0|0|1500",
                            "教學訓輔/圖書館|3000|0|0|3000"));
    EXPECT_EQ(allocation.rows.at(1, "b2tb").text().utf8(), "16667");
}

// The opening is that of 1 March, so the machine bought on the 10th is left out and machinery
// costs 12,000, not 13,500. 累 is the cost less the opening value: 12,000 - 9,829 = 2,171.
TEST_F(PrivateMarch, OpeningStatementAndItsFileAgree) {
    const worksheet::Rows rows = march();
    print(MonthStatement::Opening, rows);
    EXPECT_THAT(
        stored(worksheet::openingTable, {"名", "原", "累", "結"}),
        ElementsAre("土地|1000000|0|1000000", "土地改良物|0|0|0", "房屋建築及設備|1200000|533344|666656",
                    "機械及設備|12000|2171|9829", "圖書及博物|3000|0|3000", "其他設備|0|0|0"));

    // The entries balance: the last line debits 535,515, which is the 533,344 and 2,171 credited
    // above it. Classes with nothing accumulated still get their line, at 0.
    const Path file =
        writeOpeningEntries(root, Text(exports.path().string()), openingEntries(rows, march_.start));
    EXPECT_EQ(file.filename(), "期初攤提.csv");
    EXPECT_EQ(root.files().read(file),
              Text("序,編號,科目,摘要,單位,借,貸\r\n"
                   "1,\"1329\",\"\",\"截至0114/03/01累計折舊\",\"\",0,0\r\n"
                   "2,\"1339\",\"\",\"截至0114/03/01累計折舊\",\"\",0,533344\r\n"
                   "3,\"1349\",\"\",\"截至0114/03/01累計折舊\",\"\",0,2171\r\n"
                   "4,\"1369\",\"\",\"截至0114/03/01累計折舊\",\"\",0,0\r\n"
                   "5,\"3210\",\"\",\"開始直線法折舊沖銷固定資產累計折舊\",\"\",535515,0\r\n")
                  .bytes());
}

// The list of entries is empty in both calls, so it is the folder alone that is refused. A folder
// that is given is named in the message, while an empty one is asked for.
TEST_F(PrivateMarch, RefusesAMissingExportFolderByName) {
    EXPECT_THAT([&] { writeOpeningEntries(root, "A:\\", {}); }, test::failsWith("A:\\"));
    EXPECT_THAT([&] { writeOpeningEntries(root, "", {}); }, test::failsWith("資料夾"));
}

}  // namespace
}  // namespace vurevidi::private_school
