/*
 * Tests the month-end run by what it leaves behind: the export table, the snapshots, their
 * workbooks and the securities total in the settings. The fixture builds a small register in
 * memory and puts it on disk with `store()`, which has to come before a run. Two tests take
 * November's result as the state to keep and make December's run fail, one at successive file
 * operations and one on a figure that is too wide.
 */
#include "depreciation/schoolfund/month_end.h"

#include "depreciation/schoolfund/stored_register.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;
using worksheet::ChosenMonth;

struct MonthEnd : StoredRegister {
    MonthEnd() {
        buy(machine, 1, "99/01/15", 600);
        batches.back().補助 = "計畫款";
        hold({1, 8}, "自籌");
        hold({9, 10}, "自籌");
        reduce({9, 10}, "99/12/10").單價 = 600;
        buy(share, 2, "99/12/20", 10);
        hold({1, 30});
        acquire(parcel, "99/12/31", 20'000'000'000);
        ledger.back().s5 = "撥用函";
        updateSettings(root, [](Settings& unit) { unit.基日 = day("99/01/01"); });
        store();
    }
};

TEST_F(MonthEnd, WritesTheExportTheSnapshotsAndTheirWorkbooks) {
    ChosenMonth december = ChosenMonth::of("99", 12);
    // The snapshot workbook is named after the start of the period, not after the month, so this
    // run's file has another name than that of the plain December run below.
    december.period.start = day("99/12/05");
    december.period.end = day("100/01/04");
    runMonthEnd(root, december);
    EXPECT_TRUE(files.exists(root.pathOf("old/New-0099-12-05.xls")));

    runMonthEnd(root, ChosenMonth::of("99", 12));
    // Ten machines cost 6,000 and lose 100 a month from February on. The eight that stay lose 80
    // in December on top of the 1,000 lost up to November, which makes 1,080; the two that leave
    // take back their 200 on a line of their own.
    EXPECT_THAT(stored("old/折舊",
                       {"財產編號", "序號", "購置日期", "入帳日期", "原值", "本月折舊", "累計折舊", "補助"}),
                ElementsAre("1010101|0001 -|0099/12/31||20000000000|0|0|撥用函",
                            "314010103|     -|0099/01/15|0099/01/15|6000|80|1080|計畫款",
                            "314010103|00009-00010|||-1200|0|-200|",
                            "8010101|00001-00030|0099/12/20|0099/12/20|300|0|0|"));
    EXPECT_THAT(stored("old/新折舊_上期", {"編號", "累計折舊"}), ElementsAre("314010103|1000"));
    EXPECT_THAT(stored("old/新折舊", {"數量"}), ElementsAre("1", "10", "30", "-2"));
    // 30 shares at 10.
    EXPECT_EQ(settings(root).m22, 300);

    const std::string sheets =
        test::python(R"(
import sys, xlrd
for file in sys.argv[1:]:
    sheet = xlrd.open_workbook(file).sheet_by_index(0)
    names = sheet.row_values(0)
    print(sheet.nrows, len(names), names[0], [name in names for name in ('單價', 's5', '總', '總價')]))",
                     {root.pathOf("old/9912.xls"), root.pathOf("old/New-0099-12-01.xls")});
    EXPECT_EQ(sheets, "5 49 財產編號 [False, False, False, True]\n5 26 編號 [True, False, False, False]\n");
}

TEST_F(MonthEnd, ReplacesAllOfItsFilesOrNone) {
    runMonthEnd(root, ChosenMonth::of("99", 11));
    const auto state = [&] {
        root.closeAll();
        const Decimal securities = settings(root).m22;
        return std::pair(test::filesBelow(root.pathOf("old")), securities);
    };
    const auto november = state();
    int failures = 0;
    for (;; ++failures) {
        // Each round lets the run get further before its one failure, until a run meets none and
        // ends the loop.
        files.failAfter(failures, test::FailingFiles::Fault::Once);
        try {
            runMonthEnd(root, ChosenMonth::of("99", 12));
            break;
        } catch (const Error&) {
            files.heal();
            ASSERT_TRUE(state() == november) << failures;
        }
    }
    files.heal();
    // Proves that failures were really met; a loop that ended in its first round would have tested
    // nothing.
    EXPECT_GT(failures, 10);
    EXPECT_EQ(state().second, 300);
    EXPECT_EQ(stored("old/新折舊", {"數量"}).size(), 4U);
}

TEST_F(MonthEnd, AFigureTooWideForTheExportIsReportedAndSavesNothingThoughAnotherThreadMadeTheTable) {
    runMonthEnd(root, ChosenMonth::of("99", 11));
    root.closeAll();
    const auto november = std::pair(test::filesBelow(root.pathOf("old")), settings(root).m22);
    // 1,000,000,000,000 over 60 months loses some 16,666,666,667 a month: eleven digits, where the export's
    // and the snapshots' monthly depreciation hold ten.
    buy(machine, 3, "99/01/15", 1'000'000'000'000);
    hold({1, 1});
    store();
    try {
        runMonthEnd(root, ChosenMonth::of("99", 12));
        FAIL() << "no failure";
    } catch (const Error& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("old/折舊.dbf"));
        EXPECT_THAT(failure.what(), testing::HasSubstr("本月折舊"));
    }
    root.closeAll();
    EXPECT_EQ(std::pair(test::filesBelow(root.pathOf("old")), settings(root).m22), november);
}

}  // namespace
}  // namespace vurevidi::schoolfund
