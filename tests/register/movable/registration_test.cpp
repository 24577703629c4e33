/*
 * Checks what saving, editing and deleting holdings do to the batches, value changes and serial
 * numbers tied to them. Editing goes through loadEntry and saveEntry, the pair the fixture wraps.
 * After fixed examples of pricing, refusal and deletion, one test makes file operations fail in
 * turn, and a last one mixes random actions and checks the tables' rules after each.
 */
#include "register/movable/registration.h"

#include <map>
#include <random>
#include <set>

#include "small_register.h"

namespace vurevidi::movable {
namespace {

class Registration : public SmallRegister {
protected:
    // Finds the holding by serial on each call, because splits and deletions can change which row
    // holds it.
    void edit(std::int64_t serial, const std::function<void(Entry&)>& change) {
        Entry entry = loadEntry(movables, holdingWith(serial));
        change(entry);
        saveEntry(movables, entry);
    }
    std::vector<std::string> ranges() { return linesOf(movables.holdings, {"inx", "序1", "序2", "數量"}); }
};

TEST_F(Registration, RemainderGoesToTheLastSerialInABatchOfItsOwn) {
    // 29,999 over 3 is 9,999 each, and the last serial takes 29,999 - 2 * 9,999 = 10,001. A batch
    // has one price, hence the second batch. The subsidy is divided with decimals and needs no
    // such remainder.
    Entry entry = entryOf(3, 29'999);
    entry.subsidy = 1000;
    EXPECT_EQ(saveEntry(movables, entry), 1U);
    EXPECT_THAT(ranges(), ElementsAre("1|00001|00002|2", "2|00003|00003|1"));
    EXPECT_THAT(linesOf(movables.batches, {"inx", "編號", "單價", "補單", "公用", "年限"}),
                ElementsAre("1|314010103|9999|333.33333|公務用|4", "2|314010103|10001|333.33333|公務用|4"));
}

TEST_F(Registration, ABatchLeftWithoutHoldingsIsNotTakenOver) {
    // Key 1 is taken even though no holding uses it, so the entry gets 2. Key 7 in a value change
    // likewise pushes the next one to 8.
    movables.batches.append({.inx = 1, .編號 = workstation, .年限 = 9});
    acquire(1, 100);
    movables.valueChanges.append({.inx = 7, .編號 = workstation});
    acquire(1, 100);
    EXPECT_THAT(linesOf(movables.batches, {"inx", "年限"}), ElementsAre("1|9", "2|4", "8|4"));
}

TEST_F(Registration, UntouchedTotalsLeavePricesWithDecimalsAlone) {
    acquire(3, 3000);
    // Prices like these cannot come from saving a total, which gives whole unit prices. An edit
    // that leaves the total alone must therefore not work them out again.
    movables.batches.update(0, [](Batch& batch) {
        batch.單價 = 3333.33333_dec;
        batch.補單 = 333.33333_dec;
        batch.年限 = 7;
    });
    post("移動", {1, 2}, {.date = day(4, 1), .unit = "教務處"});
    edit(1, [](Entry& entry) { entry.holding.保管 = "陳"; });

    EXPECT_THAT(linesOf(movables.holdings, {"序2", "保管", "原使"}),
                ElementsAre("00002|陳|總務處", "00003|林|"));
    EXPECT_THAT(linesOf(movables.batches, {"單價", "補單", "年限"}), ElementsAre("3333.33333|333.33333|7"));

    // 7,001 over two units gives 3,500 and 3,501, so serial 2 moves to a batch of its own, with
    // the life of 4 and no earlier unit. Serial 3 shares batch 1 and so takes its new price.
    edit(1, [](Entry& entry) { entry.total = 7001; });
    EXPECT_THAT(linesOf(movables.holdings, {"inx", "序1", "原使"}),
                ElementsAre("1|00001|總務處", "1|00003|", "2|00002|"));
    EXPECT_THAT(linesOf(movables.batches, {"單價", "補單", "年限"}),
                ElementsAre("3500|333.33333|7", "3501|333.33333|4"));
}

TEST_F(Registration, RefusesWhatWouldBreakTheRegisterAndWritesNothing) {
    acquire(4, 400);
    acquire(4, 400);
    changeValue({5, 8}, 10, day(4, 1));
    // A snapshot of the files themselves, so that even a partial write by a refused save would
    // show.
    const auto before = test::filesBelow(root.folder());

    const struct {
        std::int64_t serial, quantity;
        Decimal total;
        const char* message;
    } cases[]{{1, 5, 500, "與既有的序號 00005-00008 重疊"},
              {1, 5, 501, "重疊"},
              {5, 3, 300, "已有增減值"},
              {5, 5, 500, "已有增減值"},
              {5, 4, 401, "已有增減值"},
              {1, -1, 400, "數量不得小於 1"},
              {1, 4, -400, "不得為負數"},
              {5, 99'996, 0, "99999"}};
    for (const auto& refused : cases) {
        const auto change = [&](Entry& entry) {
            entry.holding.數量 = refused.quantity;
            entry.total = refused.total;
        };
        EXPECT_THAT([&] { edit(refused.serial, change); }, failsWith(refused.message));
    }
    EXPECT_THAT([&] { acquire(1, 100, ""); }, failsWith("財產編號"));
    EXPECT_EQ(test::filesBelow(root.folder()), before);

    // 800 divides evenly by 4, so the batch stays whole and the value change does not stand in the
    // way. The next entry ends at 9 + 99,991 - 1 = 99,999, the highest serial accepted.
    edit(5, [](Entry& entry) { entry.total = 800; });
    acquire(99'991, 0);
    EXPECT_THAT(ranges(), ElementsAre("1|00001|00004|4", "2|00005|00008|4", "3|00009|99999|99991"));
}

TEST_F(Registration, DeletionTakesOnlyItsOwnSerialsOutOfTheValueChanges) {
    acquire(10, 1000);
    changeValue({1, 10}, 5, day(4, 1));
    changeValue({4, 6}, 7, day(5, 1));
    const auto changes = [&] { return linesOf(movables.valueChanges, {"序1", "序2", "數量", "增單"}); };

    // Taking 4-6 out of the change on 1-10 leaves two rows, 1-3 and 7-10, each with its own
    // quantity. The change on 4-6 has no serials left and goes.
    deleteHolding(movables, holdingWith(4));
    EXPECT_THAT(changes(), ElementsAre("00001|00003|3|5", "00007|00010|4|5"));
    // Splits 7-10 into 7, 8-9 and 10, so that the two deletions trim the change at both ends.
    post("移動", {8, 9});
    deleteHolding(movables, holdingWith(7));
    deleteHolding(movables, holdingWith(10));
    EXPECT_THAT(changes(), ElementsAre("00001|00003|3|5", "00008|00009|2|5"));
    EXPECT_EQ(movables.nextSerial(computer), 10);

    // The batch stays while 8-9 still use it and goes with its last holding.
    deleteHolding(movables, holdingWith(1));
    EXPECT_EQ(movables.batches.size(), 1U);
    deleteHolding(movables, holdingWith(8));
    EXPECT_THAT(changes(), IsEmpty());
    EXPECT_TRUE(movables.batches.empty());
}

TEST_F(Registration, AnActionThatFailsOnTheDiskLeavesNothingBehind) {
    acquire(10, 1000);
    changeValue({1, 10}, 5, day(4, 1));
    // The actions run in this order on one register: the deletion of 7-10 relies on the reduction
    // having split that part off.
    const std::function<void()> actions[]{[&] { acquire(3, 100); },
                                          [&] {
                                              post("報廢", {4, 6});
                                          },
                                          [&] { deleteHolding(movables, holdingWith(7)); }};
    const auto state = [&] {
        return std::tuple(ranges(), movables.batches.size(), movables.reductions.size(),
                          linesOf(movables.valueChanges, {"序1", "序2"}), movables.nextSerial(computer));
    };
    for (const auto& action : actions) {
        const auto before = state();
        // Lets 0, 1, 2 and so on file operations succeed before one fails, until a run gets
        // through without an error. Each failed run must leave the earlier state, which is also
        // what lets the next run start from the same point.
        for (int operations = 0;; ++operations) {
            files.failAfter(operations, test::FailingFiles::Fault::Once);
            try {
                action();
                break;
            } catch (const Error&) {
                // Makes sure the error came from the injected fault and not from the action
                // itself.
                ASSERT_TRUE(files.hasStruck());
                ASSERT_EQ(state(), before);
            }
        }
        EXPECT_NE(state(), before);
    }
}

/// Checks the tables serial by serial, without the register's indexes.
void expectSound(const MovableTables& tables) {
    // Batch keys must be unique across item numbers, since holdings refer to a batch by key alone.
    std::map<BatchKey, Text> batches;
    for (const Batch& batch : tables.batches) ASSERT_TRUE(batches.emplace(batch.inx, batch.編號).second);

    std::map<std::pair<Text, std::int64_t>, const Holding*> owners;
    std::set<BatchKey> used;
    for (const Holding& holding : tables.holdings) {
        ASSERT_EQ(batches.at(holding.inx), holding.編號);
        ASSERT_GE(holding.數量, 1);
        ASSERT_EQ(holding.數量, rangeOf(holding).size());
        used.insert(holding.inx);
        // Entering each serial makes two holdings of one number that overlap fail at the shared
        // serial. The pointers stay good because the tables are only read here.
        for (auto serial = rangeOf(holding).first; serial <= rangeOf(holding).last; ++serial)
            ASSERT_TRUE(owners.emplace(std::pair(holding.編號, serial), &holding).second);
    }
    // Every holding's batch was found above, so equal counts mean that no batch is without a
    // holding.
    ASSERT_EQ(used.size(), batches.size());

    for (const Reduction& reduction : tables.reductions) {
        const Holding& holding = *owners.at({reduction.編號, reduction.序1.toInt()});
        // A reduction covers exactly one whole holding, never a part of it or several together.
        ASSERT_EQ(std::tuple(rangeOf(holding), holding.inx, holding.數量),
                  std::tuple(rangeOf(reduction), reduction.inx, reduction.數量));
    }
    for (const ValueChange& change : tables.valueChanges) {
        ASSERT_EQ(change.數量, rangeOf(change).size());
        for (auto serial = rangeOf(change).first; serial <= rangeOf(change).last; ++serial) {
            const Holding& holding = *owners.at({change.編號, serial});
            ASSERT_EQ(holding.inx, change.inx);
            // A change may span several holdings, but none may stick out of it; otherwise one row
            // would mix units of different value.
            ASSERT_TRUE(rangeOf(change).covers(rangeOf(holding)));
        }
    }
}

TEST_F(Registration, RandomWorkKeepsTheRegisterSound) {
    // The fixed seed repeats the same sequence on each run, so a failing round can be reached
    // again.
    std::mt19937 chance(2101);
    const auto from = [&](std::int64_t low, std::int64_t high) {
        return low + std::int64_t(chance() % (high - low + 1));
    };
    int edits = 0, refusals = 0;
    // A failed assertion in expectSound leaves only that function, so the loop has to check for it
    // to stop at the first unsound state.
    for (int round = 0; round < 600 && !HasFatalFailure(); ++round) {
        const Text& number = from(0, 1) == 0 ? computer : workstation;
        const std::vector<RowId> existing = changeableHoldings(movables, number);
        // Of ten draws two acquire, five post a change, two edit and one deletes. With nothing
        // left to change, the round acquires.
        const std::int64_t action = existing.empty() ? 0 : from(0, 9);
        const RowId id = existing.empty() ? 0 : existing[from(0, std::ssize(existing) - 1)];
        if (action <= 1) {
            acquire(from(1, 12), from(0, 50'000), number);
        } else if (action <= 6) {
            const auto [low, high] = rangeOf(movables.holdings[id]);
            const std::int64_t first = from(low, high);
            postChange(movables, id,
                       {.kind = changeKinds[from(0, 4)],
                        .serials = {first, from(first, high)},
                        .date = day(4, int(from(1, 3))),
                        .amountPerUnit = from(-90, 90)});
        } else if (action <= 8) {
            Entry entry = loadEntry(movables, id);
            entry.holding.數量 += from(-1, 2);
            entry.total = from(0, 50'000);
            // Edits may be refused, for instance when a quantity reaches 0 or runs into the next
            // holding, and the tables must be sound after that too. Errors from the other actions
            // are not caught and fail the test.
            try {
                saveEntry(movables, entry);
                ++edits;
            } catch (const Error&) {
                ++refusals;
            }
        } else {
            deleteHolding(movables, id);
        }
        expectSound(movables);
    }
    // Guards against a sequence in which edits nearly always succeed or nearly always fail, which
    // would leave one path untried.
    EXPECT_GT(std::min(edits, refusals), 20);
    root.closeAll();
    expectSound(movables);
}

}  // namespace
}  // namespace vurevidi::movable
