#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <map>
#include <optional>
#include <string>

#include "common/table/index.h"
#include "records/real.h"

/// The three kinds of real property, and how an item of any of them is named.
namespace vurevidi::real {

enum class Kind { Land, Improvement, Building };

inline constexpr std::array kinds{Kind::Land, Kind::Improvement, Kind::Building};

/// Nothing for a number that is not real property.
std::optional<Kind> kindOf(const Text& number);
/// "1", "111" or "2".
Text prefixOf(Kind kind);
/// "土地", "土地改良物" or "房屋建築及設備".
Text nameOf(Kind kind);
/// "土地", "土改" or "建物", as in the names of the kind's layouts.
std::string shortNameOf(Kind kind);

/// Names an item. Its row and its ledger lines agree in both parts.
struct ItemKey {
    Text 編號, 序;

    /// Both parts as one text, which work tables hold as `索引`.
    Text joined() const { return 編號 + 序; }
    auto operator<=>(const ItemKey&) const = default;
};

/// The key of an item or of a ledger line.
template <class Row>
ItemKey keyOf(const Row& row) {
    return {row.編號.trimmed(), row.序.trimmed()};
}

/// Null when the item has no entry.
template <class Found>
const Found* entryOf(const std::map<ItemKey, Found>& byItem, const ItemKey& item) {
    const auto found = byItem.find(item);
    return found == byItem.end() ? nullptr : &found->second;
}

/// Items or ledger lines. Of two items with one key, `first` gives the earlier.
template <RowType Row>
Index<Row, ItemKey> byItemKey(const Table<Row>& rows) {
    return {rows, keyOf<Row>};
}

template <class Item>
concept ItemType =
    std::same_as<Item, Land> || std::same_as<Item, LandImprovement> || std::same_as<Item, Building>;

template <ItemType Item>
inline constexpr Kind kindOfType = std::same_as<Item, Land>              ? Kind::Land
                                   : std::same_as<Item, LandImprovement> ? Kind::Improvement
                                                                         : Kind::Building;

template <ItemType Item>
Table<Item>& tableOf(const RealTables& tables) {
    if constexpr (std::same_as<Item, Land>) {
        return tables.land;
    } else if constexpr (std::same_as<Item, LandImprovement>) {
        return tables.improvements;
    } else {
        return tables.buildings;
    }
}

/// Calls `use` with the item table of a kind, and returns what it returns.
template <class Use>
auto withItems(const RealTables& tables, Kind kind, Use use) {
    if (kind == Kind::Land) return use(tables.land);
    if (kind == Kind::Improvement) return use(tables.improvements);
    return use(tables.buildings);
}

}  // namespace vurevidi::real
