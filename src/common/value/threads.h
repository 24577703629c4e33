#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace vurevidi {

/// How `onThreads` shares a piece of work out.
struct Sharing {
    /// At most this many threads beside the calling one (and never more than the cores less one).
    std::size_t mostHelpers = 8;
    /// A thread takes this many items at a time.
    std::size_t itemsPerTake = 1;
    /// Fewer items than this a thread are not worth the thread.
    std::size_t itemsPerThread = 1;
    /// The calling thread does item 0 itself, beside the others: for work that must stay on it, such as
    /// telling a screen how far a run has come.
    bool firstOnCallingThread = false;
    /// Runs each extra thread's share, numbered from 1: for what a thread must hold while it works.
    std::function<void(std::size_t helper, const std::function<void()>& share)> onHelper;
};

/// Does `work(item)` for each item below `count`, on the calling thread and on as many others as the items
/// are worth, and returns when all are done. Items are taken in order but done in any order, so each must
/// write only what is its own. Once an item throws, no thread takes further items, but what has been taken
/// is done, so the exception thrown on is always that of the earliest item that throws.
void onThreads(std::size_t count, const std::function<void(std::size_t item)>& work,
               const Sharing& sharing = {});

/// Sorts by `<`: stretches side by side, then merged two by two. Equivalent items may end in any order, so
/// give the items a total order (a row's address last, say) wherever that matters.
template <class Item>
void sortOnThreads(std::vector<Item>& items, std::size_t itemsPerStretch = 8192) {
    const std::size_t stretches = (items.size() + itemsPerStretch - 1) / itemsPerStretch;
    const auto at = [&](std::size_t stretch) {
        return items.begin() + std::ptrdiff_t(std::min(items.size(), stretch * itemsPerStretch));
    };
    onThreads(stretches, [&](std::size_t stretch) { std::sort(at(stretch), at(stretch + 1)); });
    for (std::size_t width = 1; width < stretches; width *= 2) {
        onThreads((stretches + 2 * width - 1) / (2 * width), [&](std::size_t pair) {
            std::inplace_merge(at(2 * pair * width), at((2 * pair + 1) * width), at((2 * pair + 2) * width));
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
                        const std::function<void(std::size_t first, std::size_t end)>& work) {
    onThreads((count + stretch - 1) / stretch,
              [&](std::size_t part) { work(part * stretch, std::min(count, (part + 1) * stretch)); });
}

/// The threads beside the calling one that are worth starting on this machine.
std::size_t helpersAtHand(std::size_t most = 8);

}  // namespace vurevidi
