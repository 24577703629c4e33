/*
 * Runs numbered items on the calling thread and helpers, which draw their numbers from one shared
 * atomic counter, so a quick thread simply takes more. Exceptions are kept until the threads have
 * been joined and are then thrown on the caller's thread; `WorkBeside` does the same for a single
 * job.
 */
#include "common/value/threads.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace vurevidi {

std::size_t otherThreadsAtHand(std::size_t most) {
    // `hardware_concurrency` may return 0, and `cores - 1` would then wrap.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min(most, cores - 1);
}

void onThreads(std::size_t count, const std::function<void(std::size_t)>& work, const Sharing& sharing) {
    const std::size_t perTake = std::max<std::size_t>(1, sharing.itemsPerTake);
    const bool callerFirst = sharing.firstOnCallingThread && count > 0;
    std::atomic<std::size_t> next = callerFirst ? 1 : 0;
    std::atomic<bool> failed = false;
    std::mutex failureLock;
    std::size_t firstFailed = std::numeric_limits<std::size_t>::max();
    std::exception_ptr failure;
    const auto doItem = [&](std::size_t item) {
        try {
            work(item);
        } catch (...) {
            const std::scoped_lock locked(failureLock);
            // Failures can arrive in any order; the lowest item number wins.
            if (item < firstFailed) {
                firstFailed = item;
                failure = std::current_exception();
            }
            failed = true;
        }
    };
    const std::function<void()> takeTurns = [&] {
        // `failed` is tested before the take, so no items are taken and then left undone. With 10
        // items and 4 a take, the takes are 0–3, 4–7 and 8–9.
        for (std::size_t first; !failed && (first = next.fetch_add(perTake)) < count;) {
            for (std::size_t item = first; item < std::min(count, first + perTake); ++item) doItem(item);
        }
    };
    // 10 items at 4 a thread are worth 2 threads, so one helper starts beside the caller.
    const std::size_t worth = count / std::max<std::size_t>(1, sharing.itemsPerThread);
    const std::size_t others =
        std::min(otherThreadsAtHand(sharing.mostOtherThreads), worth > 0 ? worth - 1 : 0);
    {
        // Leaving this block joins the threads, so `failure` can be read below without the lock.
        std::vector<std::jthread> threads;
        threads.reserve(others);
        for (std::size_t other = 1; other <= others; ++other) {
            threads.emplace_back([&, other] {
                if (!sharing.onOtherThread) return takeTurns();
                try {
                    sharing.onOtherThread(other, takeTurns);
                } catch (...) {
                    // Only what the share itself throws is caught within it; a failure around it stops all.
                    const std::scoped_lock locked(failureLock);
                    // `firstFailed` stays untouched, so an item's own exception still replaces
                    // this one.
                    if (!failure) failure = std::current_exception();
                    failed = true;
                }
            });
        }
        if (callerFirst) doItem(0);
        takeTurns();
    }
    if (failure) std::rethrow_exception(failure);
}

WorkBeside::WorkBeside(std::function<void()> work)
    : thread_([this, work = std::move(work)] {
          try {
              work();
          } catch (...) {
              fault_ = std::current_exception();
          }
      }) {}

void WorkBeside::wait() {
    if (thread_.joinable()) thread_.join();
    // The fault is cleared as it is thrown, so a second `wait` returns quietly.
    if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
}

void touchFreshMemory(void* start, std::size_t size) {
    constexpr std::size_t stretch = std::size_t(1) << 20;
    // Rounded up: 2.5 MiB makes three stretches, the last of half a MiB.
    onThreads((size + stretch - 1) / stretch,
              [&](std::size_t at) {
                  std::memset(static_cast<char*>(start) + at * stretch, 0,
                              std::min(stretch, size - at * stretch));
              },
              {.itemsPerThread = 4});
}

}  // namespace vurevidi
