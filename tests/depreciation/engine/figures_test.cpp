/*
 * Checks the totals drawn from a small register, from saved snapshots, from the ledger and from
 * plain asset entries. The fixture collects batches, holdings, changes and reductions in memory
 * and keeps a scratch folder as its data root. Functions given assets() work from the register,
 * while those given root need what was saved there, so the snapshots or the ledger have to be
 * written before a figure is asked for. The amounts are small enough to trace each expected figure
 * by hand from the rows above it.
 */
#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/real_figures.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/engine/totals.h"
#include "small_register.h"
#include "support/scratch.h"

namespace vurevidi::depreciation {
namespace {

const Period january{Date::roc(111, 1, 1), Date::roc(111, 1, 31)};
const Period quarter{january.start, Date::roc(111, 3, 31)};

AssetEntry entry(const Text& number, const Text& kind, Decimal cost, Decimal accumulated,
                 Decimal ofMonth = 0) {
    return {.編號 = number, .金額 = cost, .本月折舊 = ofMonth, .累計折舊 = accumulated, .表單別 = kind};
}

struct Figures : SmallRegister {
    test::ScratchFolder folder;
    // Members are initialised in the order they are declared, so folder has to stay above root,
    // which takes its path.
    DataRoot root{folder.path()};

    // Saves the two snapshots that frame a period. The opening one is computed for the day before
    // the period starts, so for January of 111 it shows 110/12/31, and the closing one for the
    // period's last day. Each call replaces the pair, so figures read from root belong to the
    // period computed last.
    void compute(Period period) {
        saveSnapshot(root, openingSnapshot, 折舊計算_批次(assets(), period.start.plusDays(-1)));
        saveSnapshot(root, closingSnapshot, 折舊計算_批次(assets(), period.end));
    }
};

// Both ends of the period count. The opening 10 are the 12 units less the 2 that left on
// 110/12/31. January gains the 7 units of 503 and loses 3 + 7 = 10, of which "5-503", class 5
// without 503, keeps only the 3. The batch of 111/02/01 stays out.
TEST_F(Figures, QuantitiesByClassAndDay) {
    buy("501010101", 1, "110/12/31", 1);
    hold({1, 12});
    reduce({1, 2}, "110/12/31");
    reduce({3, 5}, "111/01/01");
    buy("503010101", 2, "111/01/01", 1);
    hold({1, 7});
    reduce({1, 7}, "111/01/31");
    buy("501010101", 3, "111/02/01", 1);
    hold({13, 13});
    // This holding has no batch with its inx, so its 1000 units must not appear in any of the
    // quantities.
    holdings.push_back({.inx = 99, .編號 = "501010101", .數量 = 1000});
    compute(january);

    EXPECT_EQ(結存數量35_上期(assets(), january.start, "5"), 10);
    EXPECT_EQ(結存數量35_本期增加(assets(), january, ""), 7);
    EXPECT_EQ(結存數量35_本期增加(assets(), january, "5-503"), 0);
    EXPECT_EQ(結存數量35_本期減少(assets(), january, "5"), 10);
    EXPECT_EQ(結存數量35_本期減少(assets(), january, "5-503"), 3);
    EXPECT_EQ(結存數量35_本期(root, "503"), 0);
    EXPECT_EQ(結存數量35_上期(assets(), january.start, "3"), 0);
}

// Six units enter January at 100.5 + 19.5 = 120 each, which makes 720. The raise of 10 adds 6 x 10
// = 60 to the value but nothing to the quantity. The decreases are 6 x 30 = 180 for the change and
// 6 x 100 = 600 for the reduction, together 780. The batch of 901010101 is left out of all six
// figures.
TEST_F(Figures, SecuritiesCountTheirValueChanges) {
    buy("801010101", 1, "110/03/01", 100.5_dec);
    hold({1, 10});
    change({1, 10}, "110/06/01", 19.5_dec);
    reduce({1, 4}, "110/09/01").單價 = 120;
    change({5, 10}, "111/01/05", 10);
    change({5, 10}, "111/01/06", -30);
    reduce({5, 10}, "111/01/20").單價 = 100;
    buy("901010101", 2, "111/01/02", 5);
    hold({1, 1});

    Settings settings;
    // The three calls share one Settings object, so the zeros expected for February also require
    // 有價證券 to overwrite the six fields instead of adding to them.
    const auto figuresOf = [&](Period period) {
        有價證券(assets(), period, settings);
        return std::vector<Decimal>{settings.m11, settings.m12, settings.m21,
                                    settings.m22, settings.m31, settings.m32};
    };
    EXPECT_THAT(figuresOf(january), testing::ElementsAre(6, 720, 0, 60, 6, 780));
    EXPECT_THAT(figuresOf({day("110/03/01"), day("110/03/31")}), testing::ElementsAre(0, 0, 10, 1005, 0, 0));
    EXPECT_THAT(figuresOf({day("111/02/01"), day("111/02/28")}), testing::Each(0));
}

TEST_F(Figures, AdditionsAreInWholeYuanAndGoByTheHoldingsSource) {
    buy("301010101", 1, "111/01/31", 12.34567_dec);
    hold({1, 2}, "校務基金甲");
    hold({3, 5}, "校務基金乙");
    hold({6, 10}, "捐贈");
    change({3, 5}, "111/01/31", 100);
    change({7, 7}, "111/01/31", 1000);
    change({6, 10}, "111/01/31", -2);
    reduce({1, 2}, "111/01/31");
    buy("301010101", 2, "111/02/01", 7);
    hold({11, 11}, "捐贈");

    // Each holding's cost in whole 元, as the worksheet books it, before the sum: 2, 3 and 5 copies at
    // 12.34567 are 24.69134, 37.03701 and 61.72835, so 25 + 37 + 62 = 124, and the increases 300 and 1,000.
    // The changes pair with the holding that begins where they begin, so the one of 00007 has none.
    EXPECT_EQ(結存價值35_本期增加(assets(), "3", january), 124 + 1300);
    // No holding has the source 校務基金丙, yet the figure takes in those of 甲 and 乙, so the different
    // 校務基金 sources count as one. The 300 comes along because its change begins at 00003, as the
    // holding of 乙 does.
    EXPECT_EQ(結存價值35_本期增加_來源(assets(), "3", january, "校務基金丙"), 25 + 37 + 300);
    // Trailing blanks in the source make no difference. The change of -2 is not deducted from the
    // 62, since a negative change is no addition.
    EXPECT_EQ(結存價值35_本期增加_來源(assets(), "3", january, "捐贈    "), 62);
}

TEST_F(Figures, AQuartersDecreasesAreThoseOfItsMonths) {
    buy("301010101", 1, "110/01/15", 600);
    hold({1, 2}, "捐贈");
    change({1, 2}, "111/01/10", -48);
    buy("301010102", 2, "110/01/15", 600);
    hold({1, 1});
    reduce({1, 1}, "111/03/10");

    // January has the lowered value, 2 x 48 = 96. March has the reduced unit at its book value: at
    // 10 a month from February of 110 to February of 111 it has lost 130, which leaves 600 - 130 =
    // 470.
    const Decimal monthly[] = {96, 0, 470};
    for (int month = 1; month <= 3; ++month) {
        const Period period{Date::roc(111, month, 1), quarter.monthEnd(month)};
        compute(period);
        EXPECT_EQ(結存價值35_本期減少(root, "3", period), monthly[month - 1]);
        // The quarter's figures below need these month-end snapshots, because the opening and
        // closing pair then covers March alone.
        saveSnapshot(root, monthEndSnapshot(month), 折舊計算_批次(assets(), period.end));
    }
    // January's decrease of value, 2 × 48, counts in the quarter and for its source as it does in its
    // month. That is on purpose: were the quarter's and the source's decreases only the reductions, the
    // change list would show a value decrease twice, once as the change and once in the class's
    // depreciation, and the depreciation summary would count it as depreciation of its source.
    EXPECT_EQ(結存價值35_本期減少(root, "3", quarter, PeriodMode::Quarter), 566);
    EXPECT_EQ(結存價值35_本期減少_來源(root, "3", quarter, "捐贈", PeriodMode::Quarter), 96);
    EXPECT_EQ(結存價值35_本期減少_來源(root, "3", quarter, "", PeriodMode::Quarter), 470);
    // Half a year needs the month ends up to June. Only three are saved, so the call fails at the
    // fourth, which the message names.
    EXPECT_THAT([&] { 結存價值35_本期減少(root, "3", quarter, PeriodMode::HalfYear); },
                test::failsWith("新折舊04，請先執行"));

    // The loop left March's snapshots behind, so January has to be computed again. Its
    // depreciation is 10 for each of three units, two of them from 捐贈; the change of 10 January
    // does not count until February.
    compute(january);
    EXPECT_EQ(結存價值35_本期折舊(root, assets(), "3", january), 30);
    EXPECT_EQ(結存價值35_本期折舊(root, assets(), "3", january, "捐贈"), 20);
    EXPECT_EQ(結存價值35_本期折舊(root, assets(), "4", january), 0);
}

// Values are cost less accumulated depreciation, summed over the rows of a category: 111010101
// gives 30 - 10 = 20 and -8 + 3 = -5, together 15, and 201050101 gives 300 - 70 = 230.
TEST_F(Figures, RealPropertyFromTheSnapshots) {
    const AssetEntries closing{
        entry("101010101", "增加", 1, 0),           entry("111010101", "增加", 30, 10, 2),
        entry("111010101", "增減", -8, -3, -1),     entry("201050101", "增加", 500, 200, 40),
        entry("201050101", "減損", -100, -30),      entry("201060101", "增加", 4000, 0, 300),
        entry("201070101", "增加", 50'000, 0, 5000)};
    saveSnapshot(root, closingSnapshot, closing);
    saveSnapshot(root, openingSnapshot,
                 {entry("101010101", "增加", 2, 0), entry("111010101", "增加", 3, 0),
                  entry("201010101", "增加", 4, 0), entry("201060101", "增加", 5, 0)});
    // Every month end gets the same rows, so a quarter is three times the month and half a year
    // six times: building depreciation is 3 x (40 + 300 + 5000) = 16,020, and that of the offices
    // 6 x 40 = 240.
    for (int month = 1; month <= 6; ++month) saveSnapshot(root, monthEndSnapshot(month), closing);

    using List = std::vector<Decimal>;
    EXPECT_EQ((List{價值計算_土地_本期(root), 價值計算_土改_本期(root), 價值計算_辦公房屋_本期(root),
                    價值計算_宿舍_本期(root), 價值計算_建築其他_本期(root)}),
              (List{1, 15, 230, 4000, 50'000}));
    EXPECT_EQ((List{價值計算_土地_上期(root), 價值計算_土改_上期(root), 價值計算_辦公房屋_上期(root),
                    價值計算_宿舍_上期(root), 價值計算_建築其他_上期(root)}),
              (List{2, 3, 4, 5, 0}));
    EXPECT_EQ((List{土改_本期折舊(root), 房屋及建築_本期折舊(root, PeriodMode::Quarter),
                    房屋及建築_本期折舊_辦公房屋(root, PeriodMode::HalfYear),
                    土改_本期減少(root, PeriodMode::Quarter), 房屋及建築_本期減少(root)}),
              (List{1, 16'020, 240, 15, 70}));
}

// Land gains 1000 + 50: the row of February lies outside the period, and neither the negative 增減
// nor the 減損 is an addition.
TEST_F(Figures, RealAdditionsFromTheLedger) {
    book("101010101", "111/01/31", "增加", 1000);
    book("101010101", "111/02/01", "增加", 1);
    book("101010101", "111/01/01", "增減", 50);
    book("101010101", "111/01/01", "增減", -20);
    book("101010101", "111/01/01", "減損", 3);
    book("111010101", "111/01/01", "增加", 200);
    book("201060101", "111/01/01", "增加", 7);
    book("201060101", "111/01/01", "增加", 9000);
    ledgerTable.write(root, WorkArea::General, ledger);
    // Row numbers start at 0, so this marks the eighth row, the 9000, as deleted and leaves 7 for
    // the buildings.
    ledgerTable(root, WorkArea::General).setMarked(7, true);

    EXPECT_EQ(土地_本期增加(root, january), 1050);
    EXPECT_EQ(土改_本期增加(root, january), 200);
    EXPECT_EQ(房屋及建築_本期增加(root, january), 7);
}

// The amounts are powers of two, so a sum tells which entries were taken: 14 is 2 + 4 + 8. The
// selections overlap, as the 4 counts for both 代管資產 and 公務預算, while the 8 with its 教育部 flag counts
// for the first only. The remark 其他公有地 keeps the 32 out, but 其他公有 does not exclude the 16.
TEST(FundSelections, SplitTheEntriesByFundKindFlagAndRemark) {
    const AssetEntries entries{{.編號 = "101", .金額 = 1, .財產來源 = "校務基金", .其他事項 = "非其他公有"},
                               {.編號 = "101", .金額 = 2, .財產來源 = "代管其他"},
                               {.編號 = "101", .金額 = 4, .財產來源 = "代管資產"},
                               {.編號 = "101", .金額 = 8, .財產來源 = "代管資產", .教育部 = "教育部"},
                               {.編號 = "101", .金額 = 16, .財產來源 = "遞延資產", .其他事項 = "其他公有"},
                               {.編號 = "101", .金額 = 32, .財產來源 = "代管資產", .其他事項 = "其他公有地"},
                               {.編號 = "101", .金額 = 64, .其他事項 = "其他公有地"},
                               {.編號 = "111", .金額 = 128}};
    using enum FundSelection;
    for (const auto& [fund, value] :
         {std::pair{校務基金, 1}, {代管資產, 14}, {公務預算, 4}, {遞延資產, 16}}) {
        EXPECT_EQ(價值計算_財產類別(entries, fund, Category::Land).價值, value);
    }
}

// Reads the saved table with Python's dbfread, independently of the code that wrote it. The change
// comes twelve months after the end of life, hence 總月 -12, and its whole -96 is booked by the end
// of the following month.
TEST_F(Figures, ASnapshotIsATableThatOthersCanRead) {
    buy("314010103", 12345, "110/01/15", 600);
    hold({1, 2}, "捐贈");
    change({1, 2}, "116/01/10", -48);
    saveSnapshot(root, closingSnapshot, at("116/02/28"));
    EXPECT_EQ(test::python(R"(
import sys, dbfread
table = dbfread.DBF(sys.argv[1], encoding='cp950')
print(len(table.fields))
for row in table: print(row['INX'], row['表單別'], row['金額'], row['累計折舊'], row['增減值數量'], row['總月']))",
                           {(folder / "old/新折舊.dbf").string()}),
              "26\n12345 增加 1200 1200 0 60\n12345 增減 -96 -96 2 -12\n");
}

}  // namespace
}  // namespace vurevidi::depreciation
