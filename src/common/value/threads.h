#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace vurevidi {

/// The threads beside the calling one that are worth starting on this machine.
std::size_t otherThreadsAtHand(std::size_t most = 8);

/// How `onThreads` shares a piece of work out.
struct Sharing {
    /// At most this many threads beside the calling one (and never more than the cores less one).
    std::size_t mostOtherThreads = 8;
    /// A thread takes this many items at a time.
    std::size_t itemsPerTake = 1;
    /// Fewer items than this a thread are not worth the thread.
    std::size_t itemsPerThread = 1;
    /// The calling thread does item 0 itself, beside the others: for work that must stay on it, such as
    /// telling a screen how far a run has come.
    bool firstOnCallingThread = false;
    /// Runs each extra thread's share, numbered from 1: for what a thread must hold while it works.
    std::function<void(std::size_t thread, const std::function<void()>& share)> onOtherThread;
};

/// Does `work(item)` for each item below `count`, on the calling thread and on as many others as the items
/// are worth, and returns when all are done. Items are taken in order but done in any order, so each must
/// write only what is its own. Once an item throws, no thread takes further items, but what has been taken
/// is done, so the exception thrown on is always that of the earliest item that throws.
void onThreads(std::size_t count, const std::function<void(std::size_t item)>& work,
               const Sharing& sharing = {});

/// Work that goes on, on a thread of its own, while the calling thread does other things: for something that
/// outlasts several steps of a run, such as a file that nothing later in it reads. `wait` returns once it is
/// done and throws on what it threw. Destroyed without `wait`, it still waits, and what it threw is dropped.
class WorkBeside {
public:
    explicit WorkBeside(std::function<void()> work);
    WorkBeside(const WorkBeside&) = delete;
    WorkBeside& operator=(const WorkBeside&) = delete;
    ~WorkBeside() = default;

    void wait();

private:
    std::exception_ptr fault_;
    std::jthread thread_;
};

/// Sorts stably by `less`. A long list is sorted in stretches side by side, which are then merged two by
/// two, the earlier first where two are equal, so that the order is always the one a single stable sort
/// gives.
template <class Item, class Less = std::less<>>
void stableSortOnThreads(std::vector<Item>& items, Less less = {}, std::size_t worthSharing = 1 << 15) {
    if (items.size() < worthSharing) return std::stable_sort(items.begin(), items.end(), less);
    const std::size_t stretches = otherThreadsAtHand() + 1;
    const auto at = [&](std::size_t stretch) {
        return items.begin() + std::ptrdiff_t(std::min(stretches, stretch) * items.size() / stretches);
    };
    onThreads(stretches, [&](std::size_t stretch) { std::stable_sort(at(stretch), at(stretch + 1), less); });
    for (std::size_t width = 1; width < stretches; width *= 2) {
        onThreads((stretches + 2 * width - 1) / (2 * width), [&](std::size_t pair) {
            std::inplace_merge(at(2 * pair * width), at((2 * pair + 1) * width), at((2 * pair + 2) * width),
                               less);
        });
    }
}

/// Writes over `size` bytes of memory that was just allocated and holds nothing yet, on several threads when
/// it is large, so that the fresh pages that it takes are waited for side by side rather than one after
/// another by the thread that then fills it.
void touchFreshMemory(void* start, std::size_t size);

/// Does `work(first, end)` for each stretch of `stretch` consecutive items below `count`, the last one
/// shorter, as `onThreads` does its items: for many small items that are each too little for a turn.
inline void inStretches(std::size_t count, std::size_t stretch,
                        const std::function<void(std::size_t first, std::size_t end)>& work,
                        const Sharing& sharing = {}) {
    onThreads((count + stretch - 1) / stretch,
              [&](std::size_t part) { work(part * stretch, std::min(count, (part + 1) * stretch)); },
              sharing);
}

}  // namespace vurevidi
