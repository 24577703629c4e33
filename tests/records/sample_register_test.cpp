/*
 * Checks that the generated sample register is consistent enough to stand for a real one. The
 * fixture writes it once for each test into a scratch folder. Two helpers then walk the movable
 * tables of every work area: one follows the serials of the holdings and their links to batches
 * and catalogue, the other ties value changes and reductions to whole holdings. The remaining
 * tests ask for variety in the last two months and for the same bytes on a second run.
 */
#include "sample/sample_register.h"

#include <set>

#include "common/value/queries.h"
#include "records/movable.h"
#include "records/property_number.h"
#include "records/real.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

class SampleRegister : public testing::Test {
protected:
    SampleRegister() { writeSampleRegister(root, 2000); }

    ScratchFolder folder;
    DataRoot root{folder.path()};
};

void expectSerialsWithoutGapOrOverlap(const MovableTables& tables) {
    std::vector<Holding> holdings = tables.holdings.rows();
    // Sorting by number and then by first serial puts the holdings of one number in a row, which
    // the running count below relies on.
    sortBy(holdings, &Holding::編號, &Holding::序1);
    const CatalogueIndex catalogue(tables.catalogue);
    std::map<Text, std::int64_t> highest;
    std::set<BatchKey> keys;
    for (const Holding& holding : holdings) {
        ASSERT_GT(holding.數量, 0);
        // The count starts at 0, so the first holding of a number must begin at 1. After one of 3
        // units the next must begin at 4: a gap or an overlap both miss that start.
        ASSERT_EQ(rangeOf(holding),
                  (SerialRange{highest[holding.編號] + 1, highest[holding.編號] + holding.數量}));
        highest[holding.編號] += holding.數量;
        // The key of a batch is its position counted from 1, so the batch is reached without a
        // search.
        ASSERT_EQ(tables.batches[holding.inx - 1].inx, holding.inx);
        ASSERT_EQ(tables.batches[holding.inx - 1].編號, holding.編號);
        ASSERT_TRUE(catalogue.find(holding.編號)) << holding.編號.utf8();
        keys.insert(holding.inx);
    }
    // Each key was matched to its batch above, so equal numbers mean that no batch is without a
    // holding.
    EXPECT_EQ(keys.size(), tables.batches.size());
}

void expectChangesOnWholeHoldings(const MovableTables& tables) {
    const Index<Holding, BatchKey> holdings(tables.holdings, &Holding::inx);
    const Index<ValueChange, BatchKey> changes(tables.valueChanges, &ValueChange::inx);
    for (const ValueChange& change : tables.valueChanges) {
        // A change may span several holdings but must not cut through one. A holding that is only
        // partly inside is left out of the sum, which then falls short of the change's count.
        const auto covered = [&](const Holding& holding) { return rangeOf(change).covers(rangeOf(holding)); };
        ASSERT_EQ(sumOf(where(holdings.rows(change.inx), covered), &Holding::數量), change.數量);
    }
    for (const Reduction& reduction : tables.reductions) {
        const auto same = [&](const Holding& holding) { return rangeOf(holding) == rangeOf(reduction); };
        ASSERT_EQ(std::ranges::count_if(holdings.rows(reduction.inx), same), 1);
        const Batch& batch = tables.batches[reduction.inx - 1];
        const auto covers = [&](const ValueChange& change) {
            return rangeOf(change).covers(rangeOf(reduction));
        };
        // A unit leaves at its purchase price plus every change that covers it: bought at 1000 and
        // raised by 50, it must leave at 1050. Dates are not compared, so a covering change dated
        // after the reduction would count too.
        ASSERT_EQ(reduction.單價,
                  batch.單價 + sumOf(where(changes.rows(reduction.inx), covers), &ValueChange::增單));
        ASSERT_TRUE(reduction.減日.isBetween(batch.新日, Date::roc(114, 12, 31)));
    }
}

TEST_F(SampleRegister, KeepsTheInvariantsOfTheMovableRegister) {
    EXPECT_NEAR(holdingTable(root, WorkArea::General).size(), 2000, 10);
    for (const WorkArea area : workAreas) {
        expectSerialsWithoutGapOrOverlap({root, area});
        expectChangesOnWholeHoldings({root, area});
    }
}

TEST_F(SampleRegister, HasEveryKindOfMovementInEachOfTheLastTwoMonths) {
    const MovableTables tables(root, WorkArea::Precious);
    for (const Month month : {Month::roc(114, 11), Month::roc(114, 12)}) {
        std::set<Text> kinds;
        const auto note = [&](Date date, const Text& kind) {
            if (month.contains(date)) kinds.insert(kind);
        };
        // The names for new, moved, raised and lowered items are given here; the others come from
        // the data, the reductions' reasons and the ledger's own kinds. The sets must be equal, so
        // an unexpected kind fails as well.
        for (const Batch& batch : tables.batches) note(batch.新日, "新增");
        for (const Holding& holding : tables.holdings) note(holding.移日, "移動");
        for (const ValueChange& change : tables.valueChanges)
            note(change.增日, change.增單 > 0 ? "增值" : "減值");
        for (const Reduction& reduction : tables.reductions) note(reduction.減日, reduction.減因);
        for (const LedgerLine& line : ledgerTable(root, WorkArea::General)) note(line.s1, line.s6);
        EXPECT_EQ(kinds, (std::set<Text>{"新增", "移動", "增值", "減值", "變賣", "報廢", "損失", "撥出",
                                         "贈與", "增加", "增減", "減損"}));
    }
}

TEST_F(SampleRegister, HasRemainderSplits) {
    const std::vector<Batch>& batches = batchTable(root, WorkArea::General).rows();
    std::set<Month> months;
    // Compares only neighbours in the table, so the two batches of a split must be stored one
    // after the other. Prices of 333 and 334 count as a split, equal prices or a difference of 10
    // do not.
    for (std::size_t at = 1; at < batches.size(); ++at) {
        const Batch &first = batches[at - 1], &last = batches[at];
        const Decimal remainder = last.單價 - first.單價;
        if (first.編號 == last.編號 && first.購日 == last.購日 && remainder > 0 && remainder < 10)
            months.insert(Month(last.新日));
    }
    EXPECT_GT(months.size(), 2U);
    EXPECT_THAT(months, testing::IsSupersetOf({Month::roc(114, 11), Month::roc(114, 12)}));
}

TEST_F(SampleRegister, IsRepeatableAndNeverWrittenOverARegister) {
    const ScratchFolder again;
    writeSampleRegister(again.path(), 2000);
    for (const char* table : {"d1/a10", "d1/a7", "d1/a8", "d1/a9", "d1/a2a", "d2/a7"}) {
        // The first bytes hold the day of writing.
        const std::string file = table + std::string(".dbf");
        EXPECT_TRUE(disk().read(again / file).substr(4) == disk().read(folder / file).substr(4)) << table;
    }
    EXPECT_THAT([&] { writeSampleRegister(root, 10); }, failsWith("已有財產資料"));
}

}  // namespace
}  // namespace vurevidi::test
