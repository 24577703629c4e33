#pragma once

#include <optional>
#include <vector>

#include "common/value/step.h"
#include "register/real/ledger.h"

/// Finding, saving and deleting items. The templates serve `Land`, `LandImprovement` and `Building`.
namespace vurevidi::real {

template <ItemType Item>
std::optional<RowId> findItem(const Table<Item>& items, const ItemKey& key) {
    return items.find([&](const Item& item) { return keyOf(item) == key; });
}

/// The serial of a new item: the one after the highest that the number has. Throws `Error` when the serials
/// are used up or the number is longer than the table holds.
template <ItemType Item>
Text nextSerial(const Table<Item>& items, const Text& number);

/// Stores the item, whose serial is its own and whose number, name, life and unit are those of `entry`,
/// and puts the entered lines in the place of its ledger lines. Returns what they add up to.
template <ItemType Item>
Balance saveItem(const RealTables& tables, const CatalogueItem& entry, Item item,
                 const std::vector<LedgerLine>& entered);

/// Deletes the item with its ledger lines.
void deleteItem(const RealTables& tables, Kind kind, const ItemKey& key);

/// First and last stay within the property number; previous and next go on to other numbers.
/// The item to show after a step from `shown`, which need not be stored; nothing when the page stays as it
/// is.
std::optional<ItemKey> stepFrom(const RealTables& tables, Kind kind, const ItemKey& shown, Step step);

/// The catalogue row of a stored item. Without one, what the item itself says.
CatalogueItem catalogueEntryOf(const RealTables& tables, Kind kind, const ItemKey& key);

/// One row of the list of existing items.
struct ListedItem {
    ItemKey key;
    Text name, source;
    Date date;
    /// Nothing for an item without ledger lines.
    std::optional<Decimal> balance;
};

/// The items under a category's prefix, a subclass or a catalogue item, by number and serial.
std::vector<ListedItem> itemsUnder(const RealTables& tables, const Text& number);

}  // namespace vurevidi::real
