#include "common/value/threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vurevidi::test {
namespace {

TEST(OnThreads, DoesEachItemOnceWhateverTheSharing) {
    const struct {
        std::size_t count, perTake, perThread;
    } cases[] = {{0, 1, 1}, {1, 1, 1}, {7, 16, 1}, {1000, 1, 1}, {1000, 16, 100}, {1001, 7, 1}};
    for (const auto& sharing : cases) {
        std::vector<std::atomic<int>> done(sharing.count);
        onThreads(sharing.count, [&](std::size_t item) { ++done[item]; },
                  {.itemsPerTake = sharing.perTake, .itemsPerThread = sharing.perThread});
        for (std::size_t item = 0; item < sharing.count; ++item) {
            ASSERT_EQ(done[item], 1) << "item " << item << " of " << sharing.count;
        }
    }
}

TEST(OnThreads, OtherThreadsHoldWhatTheyNeedAndFewItemsStayOnTheCallingThread) {
    thread_local std::size_t mine = 0;
    std::vector<std::size_t> doneBy(64, 99);
    onThreads(
        doneBy.size(), [&](std::size_t item) { doneBy[item] = mine; },
        {.mostOtherThreads = 3, .onOtherThread = [](std::size_t thread, const std::function<void()>& share) {
             mine = thread;
             share();
         }});
    // The calling thread holds nothing (0); the others are numbered 1 to 3.
    for (std::size_t thread : doneBy) EXPECT_LE(thread, 3u);

    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere = false;
    onThreads(3, [&](std::size_t) { elsewhere = elsewhere || std::this_thread::get_id() != caller; },
              {.itemsPerThread = 4});
    EXPECT_FALSE(elsewhere);
}

TEST(OnThreads, TheFirstItemCanStayOnTheCallingThreadWhileOthersRunBesideIt) {
    const std::thread::id caller = std::this_thread::get_id();
    // The other threads start before the calling thread takes a turn, so one of them would often take item 0.
    for (int round = 0; round < 50; ++round) {
        std::vector<std::thread::id> doneBy(3);
        onThreads(3, [&](std::size_t item) { doneBy[item] = std::this_thread::get_id(); },
                  {.mostOtherThreads = 2, .firstOnCallingThread = true});
        ASSERT_EQ(doneBy[0], caller) << "round " << round;
    }
    // Its failure is the earliest, whatever fails beside it.
    try {
        onThreads(2, [](std::size_t item) { throw std::runtime_error("item " + std::to_string(item)); },
                  {.firstOnCallingThread = true});
        FAIL() << "no failure thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "item 0");
    }
}

TEST(OnThreads, ThrowsOnTheEarliestFailureAndTakesNoMore) {
    std::atomic<std::size_t> begun = 0;
    try {
        onThreads(100000, [&](std::size_t item) {
            ++begun;
            if (item == 5 || item == 9) throw std::runtime_error("item " + std::to_string(item));
        });
        FAIL() << "no failure thrown";
    } catch (const std::runtime_error& failure) {
        // Whichever thread fails first, every item before 9 was taken and so done.
        EXPECT_STREQ(failure.what(), "item 5");
    }
    EXPECT_LT(begun, 100000u);
}

TEST(WorkBeside, GoesOnBesideTheCallerAndHandsItsFailureToTheWait) {
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id doneBy;
    std::atomic<bool> mayFinish = false;
    WorkBeside work([&] {
        // Waits for the caller, which could not go on if the work ran on its thread.
        while (!mayFinish) std::this_thread::yield();
        doneBy = std::this_thread::get_id();
    });
    mayFinish = true;
    work.wait();
    EXPECT_NE(doneBy, caller);
    // A second wait has nothing more to tell.
    EXPECT_NO_THROW(work.wait());

    WorkBeside failing([] { throw std::runtime_error("failed beside"); });
    try {
        failing.wait();
        FAIL() << "no failure thrown";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "failed beside");
    }
    // Left without a wait, it is waited for, and its failure goes no further.
    EXPECT_NO_THROW(WorkBeside([] { throw std::runtime_error("dropped"); }));
}

TEST(SortOnThreads, GivesTheOrderOfOneStableSortForAnyNumberOfItems) {
    // Keys with many equals, compared by the key alone, so that an equal pair out of its order shows at any
    // seam between stretches.
    std::mt19937 draw(7);
    const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    for (const std::size_t count : {0, 1, 5, 16, 17, 100, 1000, 4099}) {
        std::vector<std::pair<int, std::size_t>> items;
        for (std::size_t at = 0; at < count; ++at) items.emplace_back(int(draw() % 50), at);
        std::vector<std::pair<int, std::size_t>> expected = items;
        std::ranges::stable_sort(expected, byKey);
        stableSortOnThreads(items, byKey, 16);
        EXPECT_EQ(items, expected) << count << " items";
    }
}

TEST(TouchFreshMemory, ClearsEveryByteAndNoneBeyond) {
    for (const std::size_t size : {std::size_t(0), std::size_t(100), (std::size_t(9) << 20) + 3}) {
        std::vector<char> memory(size + 1, 'x');
        touchFreshMemory(memory.data(), size);
        EXPECT_EQ(std::ranges::count(memory, '\0'), std::ptrdiff_t(size)) << size << " bytes";
        EXPECT_EQ(memory.back(), 'x');
    }
}

}  // namespace
}  // namespace vurevidi::test
