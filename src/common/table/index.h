#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <span>

#include "common/table/table.h"

namespace vurevidi {

/// Finds the rows of a stored table by a key. It is built when first asked and then follows every change of
/// the table by itself, at the cost of the changed rows only.
///
///     Index<Holding, Text> byNumber{holdings, [](const Holding& row) { return row.編號.trimmed(); }};
///
/// What it returns is good until the table next changes.
template <RowType Row, class Key>
class Index {
public:
    /// Each key's rows in table order, and the keys in ascending order.
    using Groups = std::map<Key, std::vector<RowId>>;

    Index(const Table<Row>& table, std::function<Key(const Row&)> keyOf)
        : table_(table), keyOf_(std::move(keyOf)) {}
    Index(const Index&) = delete;
    Index& operator=(const Index&) = delete;

    std::span<const RowId> ids(const Key& key) const {
        const auto found = groups().find(key);
        return found == groups_.end() ? std::span<const RowId>() : found->second;
    }
    bool contains(const Key& key) const { return !ids(key).empty(); }
    std::optional<RowId> firstId(const Key& key) const {
        const auto found = ids(key);
        return found.empty() ? std::nullopt : std::optional(found.front());
    }
    /// Null when no row has the key.
    const Row* first(const Key& key) const {
        const auto id = firstId(key);
        return id ? &table_[*id] : nullptr;
    }
    /// The rows of a key, as a range of `const Row&`.
    auto rows(const Key& key) const {
        return ids(key) | std::views::transform([this](RowId id) -> const Row& { return table_[id]; });
    }
    /// The blank key for an empty table.
    Key highestKey() const { return groups().empty() ? Key() : groups_.rbegin()->first; }

    const Groups& groups() const {
        if (const std::uint64_t generation = table_.generation(); generation != generation_) {
            generation_ = generation;
            groups_.clear();
            places_.clear();
            for (RowId id = 0; id < table_.size(); ++id) file(id);
            seenTouches_ = table_.touched().size();
        }
        while (seenTouches_ < table_.touched().size()) file(table_.touched()[seenTouches_++]);
        return groups_;
    }

private:
    void file(RowId id) const {
        Key key = keyOf_(table_[id]);
        if (id < places_.size()) {
            const auto former = places_[id];
            if (former->first == key) return;
            former->second.erase(std::ranges::lower_bound(former->second, id));
            if (former->second.empty()) groups_.erase(former);
        } else {
            places_.emplace_back();
        }
        // Keys often rise with the rows, and then the hint saves the search.
        places_[id] = groups_.try_emplace(groups_.end(), std::move(key));
        std::vector<RowId>& group = places_[id]->second;
        group.insert(std::ranges::lower_bound(group, id), id);
    }

    const Table<Row>& table_;
    std::function<Key(const Row&)> keyOf_;
    mutable Groups groups_;
    mutable std::vector<typename Groups::iterator> places_;
    mutable std::uint64_t generation_ = 0;
    mutable std::size_t seenTouches_ = 0;
};

}  // namespace vurevidi
