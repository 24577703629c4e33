#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "common/table/index.h"
#include "records/property_number.h"

namespace vurevidi::movable {

/// Finds rows by their property number and serial range, and follows every change of the table. Rows come in
/// the order of their numbers and start serials, and in table order where those agree.
template <RowType Row>
class RangeIndex {
public:
    explicit RangeIndex(const Table<Row>& table)
        : table_(table),
          byStart_(table,
                   [](const Row& row) {
                       return Key{row.編號.trimmed(), row.序1.toInt()};
                   }),
          bySize_(table, [](const Row& row) {
              return Key{row.編號.trimmed(), rangeOf(row).size()};
          }) {}

    std::span<const RowId> startingAt(const Text& number, std::int64_t serial) const {
        return byStart_.ids({number.trimmed(), serial});
    }

    /// The rows of a number that share a serial with the range.
    std::vector<RowId> overlapping(const Text& number, SerialRange range) const {
        const Text key = number.trimmed();
        // No row that starts further back than the number's longest range can reach this one.
        std::vector<RowId> ids = between({key, range.first - highest(bySize_, key)}, {key, range.last});
        std::erase_if(ids, [&](RowId id) { return !rangeOf(table_[id]).overlaps(range); });
        return ids;
    }

    /// The rows of a number whose range holds the whole of this one.
    std::vector<RowId> covering(const Text& number, SerialRange range) const {
        std::vector<RowId> ids = overlapping(number, {range.first, range.first});
        std::erase_if(ids, [&](RowId id) { return !rangeOf(table_[id]).covers(range); });
        return ids;
    }

    std::vector<RowId> of(const Text& number) const {
        return between({number.trimmed(), -endless}, {number.trimmed(), endless});
    }

    /// The rows of every number that begins with `start`; all rows for "".
    std::vector<RowId> under(const Text& start) const {
        return between({start, -endless}, {start + Text::fromBytes("\xFF"), endless});
    }

    /// The numbers that begin with `start` and have rows, in ascending order.
    std::vector<Text> numbersUnder(const Text& start) const {
        std::vector<Text> numbers;
        const auto& groups = byStart_.groups();
        for (auto group = groups.lower_bound({start, -endless});
             group != groups.end() && group->first.first.beginsWith(start);
             group = groups.upper_bound({numbers.back(), endless})) {
            numbers.push_back(group->first.first);
        }
        return numbers;
    }

    /// 0 for a number without rows.
    std::int64_t highestSerial(const Text& number) const {
        std::int64_t serial = highest(byStart_, number.trimmed());
        for (const RowId id : overlapping(number, {serial, endless}))
            serial = std::max(serial, rangeOf(table_[id]).last);
        return serial;
    }

    /// Its two indexes, so that a screen can build them ahead of their first use, each on a thread of its
    /// own.
    auto indexes() const { return std::tie(byStart_, bySize_); }

private:
    /// A trimmed property number and a serial or a size.
    using Key = std::pair<Text, std::int64_t>;
    static constexpr std::int64_t endless = std::numeric_limits<std::int32_t>::max();

    static std::int64_t highest(const Index<Row, Key>& index, const Text& number) {
        const auto& groups = index.groups();
        const auto past = groups.upper_bound({number, endless});
        if (past == groups.begin() || std::prev(past)->first.first != number) return 0;
        return std::prev(past)->first.second;
    }

    std::vector<RowId> between(const Key& first, const Key& last) const {
        std::vector<RowId> ids;
        const auto& groups = byStart_.groups();
        for (auto group = groups.lower_bound(first); group != groups.end() && group->first <= last; ++group)
            ids.insert(ids.end(), group->second.begin(), group->second.end());
        return ids;
    }

    const Table<Row>& table_;
    Index<Row, Key> byStart_, bySize_;
};

}  // namespace vurevidi::movable
