#include <map>
#include <tuple>

#include "depreciation/engine/snapshot_footing.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/schoolfund/item_values.h"
#include "depreciation/schoolfund/month_end.h"
#include "depreciation/schoolfund/statements.h"
#include "depreciation/schoolfund/stored_register.h"
#include "records/balances.h"

namespace vurevidi::schoolfund {
namespace {

using testing::ElementsAre;
using worksheet::Row;

/// A year of month ends over a register that holds what is hardest to carry from one month to the next.
struct Continuity : StoredRegister {
    static constexpr const char *warehouse = "2010701", *garage = "2010702", *schoolLand = "1010102";

    Continuity() {
        catalogue.insert(
            catalogue.end(),
            {{warehouse, "倉庫", 30, "棟"}, {garage, "車庫", 30, "棟"}, {schoolLand, "學校用地", 0, "筆"}});
        updateSettings(root, [](Settings& unit) { unit.殘 = 1; });
        // Per unit of the first batch: residual 120, and 10 a month. The fifth batch's three units lose 46 a
        // month; the two that stay after May lose 31.
        addAYearOfMovables();
        addTransferredBatch();
        addRealProperty();
        store();
    }

    /// Three units of 6,000 from 113/03/10 on a ministry grant: two were moved to another unit, and one of
    /// those leaves on 114/09/15.
    void addTransferredBatch() {
        buy(machine, 6, "113/03/10", 6000);
        hold({21, 21}, "教育部補助");
        holdings.back().使用 = "總務處";
        for (const SerialRange range : {SerialRange{22, 22}, {23, 23}}) {
            hold(range, "教育部補助");
            holdings.back().使用 = "教務處";
        }
        reduce({23, 23}, "114/09/15").單價 = 6000;
    }

    void addRealProperty() {
        // Their lives were over long before their entry.
        acquire(warehouse, "079/03/01", 3'000'000);
        ledger.back().s1 = day("114/06/10");
        acquire(fence, "100/01/10", 900'000);
        ledger.back().s1 = day("114/06/10");
        // Custodial, and in its last year; what was spent on it since is deferred over 18 months.
        acquire(office, "109/12/10", 720'000);
        ledger.back().s3 = 300;
        book(office, "113/06/10", "增減", 216'000);
        book(office, "114/08/20", "減損", -936'000);
        ledger.back().s3 = -300;
        // Worn out, it rests at 77,419, and then loses more than that.
        acquire(garage, "070/05/01", 2'400'000);
        ledger.back().s1 = day("070/05/10");
        book(garage, "114/11/03", "增減", -100'000);
        // The ministry's land came after the base date and is the school fund's; the other is custodial.
        acquire(schoolLand, "112/03/01", 5'250'000, "教育部撥用");
        ledger.back().s3 = 1500;
        acquire(parcel, "105/06/01", 8'000'000);
        ledger.back().s3 = 2000;
        // The snapshots take an item's life from the item, the worksheet from the catalogue.
        const auto lifeOf = [&](const Text& number) {
            return std::ranges::find(catalogue, number, &CatalogueItem::編號)->年限;
        };
        for (Building& building : buildings) building.年限 = lifeOf(building.編號);
        for (LandImprovement& improvement : improvements) improvement.年限 = lifeOf(improvement.編號);
    }

    struct Closed {
        worksheet::Rows rows;
        /// By option.
        std::map<int, BalanceCells> cells;
        /// By category, from the snapshots.
        std::map<char, depreciation::SnapshotFooting> footings;
    };

    /// Expects the snapshots to foot, but in the base date's month, whose footings the caller looks at.
    Closed close(int month, const char* year = "114") {
        const auto chosen = worksheet::ChosenMonth::of(year, month);
        Closed closed{runMonthEnd(root, chosen), {}, {}};
        const depreciation::AssetEntries &opening =
                                             depreciation::readSnapshot(root, depreciation::openingSnapshot),
                                         &closing =
                                             depreciation::readSnapshot(root, depreciation::closingSnapshot);
        closed.footings = depreciation::snapshotFootings(opening, closing, chosen.period);
        if (chosen.period.start != day("110/01/01"))
            depreciation::expectSnapshotsFoot(opening, closing, chosen.period,
                                              std::string(year) + "/" + std::to_string(month));
        for (const int option : {1, 5, 7, 10}) {
            makeStatement(root, closed.rows, {option, chosen.period});
            closed.cells[option] = storedCells(root);
        }
        return closed;
    }

    static std::vector<std::string> values(const worksheet::Rows& rows, const Text& number) {
        worksheet::Rows its;
        for (const Row& row : rows) {
            if (row.編號 == number) its.push_back(row);
        }
        return shown(its, {"GG", "來源", "inx", "數量", "上月", "本月"});
    }
};

TEST_F(Continuity, EachMonthOpensAsTheOneBeforeClosed) {
    std::vector<Closed> year;
    for (int month = 1; month <= 12; ++month) year.push_back(close(month));

    // A group of three at 1,100 from 113/01/15 that loses one on 114/05/12. By their own figures the two
    // that stay have a residual of 2 x 183 and 31 a month (5 in the last), the three 46 (37 in the last):
    //
    //                         opens May                 closes May
    //   three units           549 + 37 + 44 x 46 = 2610
    //   the two that stay     366 + 5 + 44 x 31 = 1735   1735 - 31 = 1704, where June opens them
    //   the one that leaves   2610 - 1735 = 875          undepreciated
    const ItemKey shrinking{machine, 5, {}, "A"};
    EXPECT_THAT(values(year[4].rows, machine), testing::Contains("減|A|5|-1|0|-875"));
    EXPECT_EQ(byItem(year[4].rows).at(shrinking).second, 1704);
    EXPECT_EQ(byItem(year[5].rows).at(shrinking).first, 1704);

    std::vector<const worksheet::Rows*> worksheets;
    for (const Closed& closed : year) worksheets.push_back(&closed.rows);
    expectEachMonthOpensAsClosed(worksheets);

    for (std::size_t month = 0; month + 1 < year.size(); ++month) {
        for (const auto& [option, cells] : year[month].cells) {
            const BalanceCells& next = year[month + 1].cells.at(option);
            for (const char* line : BalanceCells::countLines)
                EXPECT_EQ(next.cell('a', line), cells.cell('g', line))
                    << month + 1 << " " << option << " " << line;
            for (const char* line : BalanceCells::valueLines)
                EXPECT_EQ(next.cell('b', line), cells.cell('h', line))
                    << month + 1 << " " << option << " " << line;
        }
    }
    // The transferred batch: three units have a residual of 3,000 and go at 250 a month from 113/04, two
    // have 2,000 and go at 167 (147 in the last):
    //
    //                         opens September                closes September
    //   three units           3000 + 250 + 42 x 250 = 13750
    //   the two that stay     2000 + 147 + 42 x 167 = 9161   9161 - 167 = 8994, where October opens them
    //   the one that leaves   13750 - 9161 = 4589            undepreciated
    const ItemKey transferred{machine, 6, {}, "教育部補助"};
    EXPECT_THAT(values(year[8].rows, machine), testing::Contains("減|教育部補助|6|-1|0|-4589"));
    EXPECT_EQ(byItem(year[8].rows).at(transferred).first, 13750);
    EXPECT_EQ(byItem(year[8].rows).at(transferred).second, 8994);
    EXPECT_EQ(byItem(year[9].rows).at(transferred).first, 8994);

    // The residuals of four units and their changes, three units after 16 months, five books, the three
    // units of June's batch after eleven months, the two after twenty-three, and the two of the transferred
    // batch after twenty-one.
    Decimal movables;
    for (const Row& row : year[11].rows) {
        if (isMovable(row.編號)) movables += row.本月;
    }
    EXPECT_EQ(movables, 4 * (120 + 10 + 2) + 3 * (1440 - 16 * 20) + 5 * 340 + 36000 - 11 * 500 + 2200 -
                            23 * 31 + 12000 - 21 * 167);
}

TEST_F(Continuity, TheBaseDateMonthOpensAsTheMonthBeforeClosed) {
    const Closed november = close(11, "109"), december = close(12, "109"), january = close(1, "110"),
                 february = close(2, "110");
    expectEachMonthOpensAsClosed({&november.rows, &december.rows, &january.rows, &february.rows});
    // The engine depreciates nothing before the base date, so the twelve machines of 720 from 109/06 open it
    // at cost, and close it after seven months of 10 each, of which only January's is the month's: the six
    // before are taken over with them. Real property catches up in the month, and foots.
    const depreciation::SnapshotFooting& machines = january.footings.at('3');
    EXPECT_EQ(machines.opening, 12 * 720);
    EXPECT_EQ(machines.depreciation, 12 * 10);
    EXPECT_EQ(machines.closing, 12 * (720 - 7 * 10));
    for (const auto& [category, figures] : january.footings) {
        if (category == '3') continue;
        EXPECT_EQ(figures.opening + figures.additions - figures.decreases - figures.depreciation,
                  figures.closing)
            << category;
    }
    // Only the balance statements of the school fund's own and of the public budget take the movables over
    // in the base date's month: they open at nothing and come in at their cost.
    EXPECT_EQ(january.cells.at(1).cell('b', "3"), 0);
    EXPECT_EQ(january.cells.at(10).cell('b', "3"), december.cells.at(10).cell('h', "3"));
    EXPECT_EQ(february.cells.at(1).cell('b', "3"), january.cells.at(1).cell('h', "3"));
}

TEST_F(Continuity, TheHardCasesCloseAsTheNextMonthOpens) {
    const Closed june = close(6), july = close(7);
    // In the snapshot of July only the two units that leave give back their month. The five units of 12,000
    // from 114/01/10, entered in June, would catch up with six months of 833; the three that stay have a
    // residual of 3 x 2,000 and go at 500, so they book six months of 500, and the two leave at cost, as the
    // worksheet has them: 36,000 - 3,000 = 33,000.
    depreciation::AssetEntries lateBatchEntries;
    for (const depreciation::AssetEntry& entry :
         depreciation::readSnapshot(root, depreciation::closingSnapshot)) {
        if (entry.編號 == machine && entry.inx == 4) lateBatchEntries.push_back(entry);
    }
    EXPECT_THAT(shown(lateBatchEntries, {"表單別", "數量", "金額", "本月折舊", "累計折舊"}),
                ElementsAre("增加|5|60000|3000|3000", "減損|-2|-24000|0|0"));
    const Closed august = close(8);
    // Entered after their lives, they catch up in the month after their entry.
    EXPECT_THAT(values(june.rows, warehouse), ElementsAre("增|代管資產|0|1|0|3000000"));
    EXPECT_THAT(values(july.rows, warehouse), ElementsAre("折|代管資產|0|1|3000000|96774"));
    EXPECT_THAT(values(august.rows, warehouse), ElementsAre("折|代管資產|0|1|96774|96774"));
    EXPECT_THAT(values(july.rows, fence), ElementsAre("折|代管資產|0|1|900000|150000"));
    // The custodial buildings' depreciation comes from the snapshot: the catch-up and a month of the office.
    EXPECT_EQ(july.cells.at(5).J2, 2'903'226 + 10'000);
    EXPECT_EQ(july.cells.at(5).cell('f', "2"), 0);

    // The three units that stay catch up with six months of 500.
    EXPECT_THAT(values(july.rows, machine).back(), "減|A|4|-2|0|-24000");
    const auto lateBatch = [&](const Closed& month) {
        std::vector<std::string> lines;
        for (const std::string& line : values(month.rows, machine)) {
            if (line.find("|4|") != std::string::npos && line.starts_with("折")) lines.push_back(line);
        }
        return lines;
    };
    EXPECT_THAT(lateBatch(july), ElementsAre("折|A|4|5|60000|57000"));
    EXPECT_THAT(lateBatch(august), ElementsAre("折|A|4|3|33000|32500"));

    // The office leaves each fund with what that fund held of it, undepreciated.
    EXPECT_THAT(values(july.rows, office),
                ElementsAre("折|代管資產|0|1|180000|170000", "折|遞延資產|0|1|96000|86000"));
    EXPECT_THAT(values(august.rows, office),
                ElementsAre("折|代管資產|0|1|170000|170000", "折|遞延資產|0|1|86000|86000",
                            "減|代管資產|0|-1|0|-170000", "減|遞延資產|0|-1|0|-86000"));
    EXPECT_EQ(august.cells.at(10).cell('f', "2"), 86000);
    // The snapshot agrees: the 216,000 spent on the office go at 10,000 a month over 18 months from 113/07
    // above a residual of 36,000, and 113/07 to 114/07 are 13 of them: 216,000 - 130,000 = 86,000 leave,
    // with nothing for August.
    depreciation::AssetEntries deferred;
    for (const depreciation::AssetEntry& entry :
         depreciation::readSnapshot(root, depreciation::closingSnapshot)) {
        if (entry.編號 == office && entry.財產來源 == depreciation::fund_kind::deferred)
            deferred.push_back(entry);
    }
    EXPECT_THAT(shown(deferred, {"表單別", "金額", "本月折舊", "累計折舊"}),
                ElementsAre("增減|216000|0|130000", "減損|-216000|0|-130000"));
    EXPECT_EQ(august.cells.at(10).cell('e', "211"), 1);
    makeStatement(root, august.rows, {11, worksheet::ChosenMonth::of("114", 8).period});
    EXPECT_THAT(stored("sql/增減表", {"編號", "減數", "減值"}), ElementsAre("2010301|1|86000"));

    // The ministry's land is the school fund's only.
    EXPECT_EQ(august.cells.at(1).cell('h', "1"), 5'250'000);
    EXPECT_EQ(august.cells.at(5).cell('h', "1"), 8'000'000);
    EXPECT_EQ(august.cells.at(5).cell('g', "12a"), 0.2_dec);
}

TEST_F(Continuity, AWornOutItemLosesNoMoreThanItHolds) {
    const Closed november = close(11), december = close(12);
    EXPECT_THAT(values(november.rows, garage),
                ElementsAre("折|代管資產|0|1|77419|77419", "減|代管資產|0|0|0|-77419"));
    EXPECT_THAT(values(december.rows, garage),
                ElementsAre("折|代管資產|0|1|77419|77419", "折|代管資產|0|0|-77419|-77419"));
}

}  // namespace
}  // namespace vurevidi::schoolfund
