#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "common/value/text.h"

namespace vurevidi::depreciation {

/// A property number with a batch key or a serial. It points into the texts that it was made from.
struct RowKey {
    explicit RowKey(std::int64_t batchKey) : inx(batchKey) {}
    explicit RowKey(const Text& 編號, std::int64_t batchKey = 0) : number(trimmed(編號)), inx(batchKey) {}
    RowKey(const Text& 編號, const Text& 序) : number(trimmed(編號)), serial(trimmed(序)) {}

    std::size_t hash() const {
        constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
        const std::hash<std::string_view> ofText;
        // Most keys have no serial, and spare its hash.
        const std::uint64_t mixed =
            ((ofText(number) + inx) * goldenRatio + (serial.empty() ? 0 : ofText(serial))) * goldenRatio;
        return mixed >> 32;
    }
    auto operator<=>(const RowKey&) const = default;

    std::string_view number, serial;
    std::int64_t inx = 0;

private:
    static std::string_view trimmed(const Text& text) {
        std::string_view bytes = text.bytes();
        while (bytes.starts_with(' ')) bytes.remove_prefix(1);
        while (bytes.ends_with(' ')) bytes.remove_suffix(1);
        return bytes;
    }
};

/// Finds rows by key in constant time. It is three flat arrays over rows that must stay where they are, and
/// so is built many times faster than an `Index`, which follows a changing table.
template <class Row>
class Grouping {
public:
    using Rows = std::span<const Row* const>;
    using KeyOf = RowKey (*)(const Row&);

    /// Of no rows.
    Grouping() : Grouping({}, nullptr) {}
    Grouping(std::span<const Row> rows, KeyOf keyOf)
        : keyOf_(keyOf), slots_(std::bit_ceil(2 * rows.size() + 1)), members_(rows.size()) {
        std::vector<std::uint32_t> groupOfRow;
        groupOfRow.reserve(rows.size());
        groups_.reserve(rows.size());
        for (const Row& row : rows) {
            const RowKey key = keyOf(row);
            const auto hash = std::uint32_t(key.hash());
            Slot& slot = slots_[placeOf(key, hash)];
            if (slot.group == none) {
                slot = {hash, std::uint32_t(groups_.size())};
                groups_.push_back({&row});
            }
            ++groups_[slot.group].size;
            groupOfRow.push_back(slot.group);
        }
        std::uint32_t end = 0;
        for (Group& group : groups_) group.start = end += group.size;
        for (std::size_t at = rows.size(); at-- > 0;) members_[--groups_[groupOfRow[at]].start] = &rows[at];
    }

    /// The rows of a key, in their order.
    Rows operator[](const RowKey& key) const {
        const Slot& slot = slots_[placeOf(key, std::uint32_t(key.hash()))];
        if (slot.group == none) return {};
        return Rows(members_).subspan(groups_[slot.group].start, groups_[slot.group].size);
    }

    /// Null when no row has the key.
    const Row* first(const RowKey& key) const {
        const Rows rows = (*this)[key];
        return rows.empty() ? nullptr : rows.front();
    }

private:
    static constexpr std::uint32_t none = ~0U;

    struct Slot {
        std::uint32_t hash = 0, group = none;
    };
    struct Group {
        const Row* sample = nullptr;
        std::uint32_t start = 0, size = 0;
    };

    /// The slot that holds the key, or the free one where it belongs.
    std::size_t placeOf(const RowKey& key, std::uint32_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
            const Slot& slot = slots_[place];
            if (slot.group == none) return place;
            if (slot.hash == hash && keyOf_(*groups_[slot.group].sample) == key) return place;
        }
    }

    KeyOf keyOf_;
    std::vector<Slot> slots_;
    std::vector<Group> groups_;
    std::vector<const Row*> members_;
};

}  // namespace vurevidi::depreciation
