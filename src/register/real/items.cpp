/*
 * Keeps an item row and its ledger lines in step, and finds items for the page that shows them.
 * Saving and deleting both change the item table and the ledger inside one transaction, joined by
 * the item key of trimmed number and serial. Stepping works on a sorted list of those keys rather
 * than on the order of the table. The list of existing items combines the rows of one kind with
 * balances summed from the ledger.
 */
#include "register/real/items.h"

#include <algorithm>
#include <set>

#include "common/value/queries.h"
#include "records/property_number.h"
#include "register/real/building_texts.h"
#include "register/real/selection.h"

namespace vurevidi::real {
namespace {

/// A number that was cut to its field would never be found again.
template <ItemType Item>
void requireRoomFor(const Text& number) {
    // The limit is read from the table's own layout, so it follows the field when its width
    // changes.
    const std::size_t width = fieldsOf<Item>()[layoutOf<Item>().position("編號")].width;
    if (number.size() <= width) return;
    throw Error(nameOf(kindOfType<Item>).utf8() + "的財產編號最多 " + std::to_string(width) + " 碼，「" +
                number.utf8() + "」無法登錄。");
}

// The lot reads as section, parent number, hyphen and sub-number: parent 0012 and sub-number 0003
// end in "0012-0003". The balance stays empty here, and `itemsUnder` fills it in.
ListedItem listed(const Land& land) {
    const Text lot = land.a04段.trimmed() + land.a05本.trimmed() + "-" + land.a05子.trimmed();
    return {keyOf(land), land.品名.trimmed() + "(" + lot + ")", land.b01種, land.a10, {}};
}

ListedItem listed(const LandImprovement& item) {
    return {keyOf(item), item.品名.trimmed() + " - " + item.規格.trimmed(), item.來源, item.日期, {}};
}

ListedItem listed(const Building& item) {
    return {keyOf(item), item.品名.trimmed() + " - " + item.名稱.trimmed(), item.G011, item.F05, {}};
}

// The set sorts by number and then serial and merges equal keys, so a step cannot land on the same
// key twice. `stepFrom` depends on this order.
std::vector<ItemKey> orderedKeys(const RealTables& tables, Kind kind) {
    return withItems(tables, kind, [](const auto& items) {
        std::set<ItemKey> keys;
        for (const auto& item : items) keys.insert(keyOf(item));
        return std::vector(keys.begin(), keys.end());
    });
}

}  // namespace

// Gaps are not filled: with serials 1, 2 and 5 in use the next is 6. A number without items starts
// at 1.
template <ItemType Item>
Text nextSerial(const Table<Item>& items, const Text& number) {
    requireRoomFor<Item>(number);
    std::int64_t highest = 0;
    for (const Item& item : items) {
        if (item.編號.trimmedEquals(number)) highest = std::max(highest, item.序.toInt());
    }
    if (highest >= lastRealSerial) {
        throw Error("財產編號「" + number.utf8() + "」的序號已用到 " + std::to_string(lastRealSerial) +
                    "，無法再新增。");
    }
    return realSerialText(highest + 1);
}

template <ItemType Item>
Balance saveItem(const RealTables& tables, const CatalogueItem& entry, Item item,
                 const std::vector<LedgerLine>& entered) {
    // The catalogue's values must be in place before the number is trimmed and the key is formed,
    // since they replace the item's fields of the same name.
    copyByName(entry, item);
    item.編號 = item.編號.trimmed();
    requireRoomFor<Item>(item.編號);
    const ItemKey key = keyOf(item);
    const std::vector<LedgerLine> lines = linesToStore(entered, key);
    const Balance balance = balanceOf(lines);
    // An improvement carries its value in its own row too, so it is set from the ledger total at
    // each save.
    if constexpr (std::same_as<Item, LandImprovement>) item.價值 = balance.amount;
    if constexpr (std::same_as<Item, Building>) composeTexts(item);

    // The checks and sums above run first, so a number that is too long throws before anything is
    // written. The commit follows only when both item and ledger lines are in place.
    Transaction transaction(tables.root);
    Table<Item>& items = tableOf<Item>(tables);
    // The key decides between replacing and adding, so an item saved under a changed number or
    // serial becomes a new row.
    if (const auto stored = findItem(items, key)) {
        items.replace(*stored, item);
    } else {
        items.append(item);
    }
    replaceLines(tables.ledger, key, lines);
    transaction.commit();
    return balance;
}

// The template bodies are in this source file, so other files can link only to the instances
// listed here. A further item type needs its own pair.
template Text nextSerial(const Table<Land>&, const Text&);
template Text nextSerial(const Table<LandImprovement>&, const Text&);
template Text nextSerial(const Table<Building>&, const Text&);
template Balance saveItem(const RealTables&, const CatalogueItem&, Land, const std::vector<LedgerLine>&);
template Balance saveItem(const RealTables&, const CatalogueItem&, LandImprovement,
                          const std::vector<LedgerLine>&);
template Balance saveItem(const RealTables&, const CatalogueItem&, Building, const std::vector<LedgerLine>&);

void deleteItem(const RealTables& tables, Kind kind, const ItemKey& key) {
    Transaction transaction(tables.root);
    withItems(tables, kind, [&](auto& items) {
        // Ledger lines under the key are cleared even when no item row is found.
        if (const auto stored = findItem(items, key)) items.remove(*stored);
    });
    replaceLines(tables.ledger, key, {});
    transaction.commit();
}

std::optional<ItemKey> stepFrom(const RealTables& tables, Kind kind, const ItemKey& shown, Step step) {
    const std::vector<ItemKey> keys = orderedKeys(tables, kind);
    if (step == Step::First || step == Step::Last) {
        // Searching by number alone works because the keys are sorted by number first. The result
        // is a run of neighbours whose ends are the lowest and highest serial.
        const auto ofNumber = std::ranges::equal_range(keys, shown.編號, {}, &ItemKey::編號);
        if (ofNumber.empty()) return {};
        return step == Step::First ? ofNumber.front() : ofNumber.back();
    }

    const auto at = std::ranges::find(keys, shown);
    // For an item that is not stored, `at` is the end, the distance is 0 and nothing is returned;
    // the last key has distance 1 and also stays.
    if (step == Step::Next) return keys.end() - at > 1 ? std::optional(at[1]) : std::nullopt;
    // Land goes back only from a stored parcel that has another before it. The other kinds go from a new item
    // to the last of all, and show the first item again.
    if (keys.empty() || (kind == Kind::Land && (at == keys.begin() || at == keys.end()))) return {};
    // The list is not empty here, so stepping back from the end gives the last key. With keys a, b
    // and c, a new building goes to c, and a stays at a.
    return at == keys.begin() ? *at : at[-1];
}

CatalogueItem catalogueEntryOf(const RealTables& tables, Kind kind, const ItemKey& key) {
    if (const auto listedEntry = findCatalogueEntry(tables.catalogue, key.編號)) return *listedEntry;
    CatalogueItem own;
    // `value()` throws when the item is not stored, so callers must pass the key of an existing
    // one.
    withItems(tables, kind, [&](const auto& items) { copyByName(items[findItem(items, key).value()], own); });
    return own;
}

std::vector<ListedItem> itemsUnder(const RealTables& tables, const Text& number) {
    const std::optional<Kind> kind = kindOf(number);
    if (!kind) return {};
    std::vector<ListedItem> rows;
    withItems(tables, *kind, [&](const auto& items) {
        for (const auto& item : items) {
            if (item.編號.beginsWith(number)) rows.push_back(listed(item));
        }
    });
    // Balances are summed once for the whole ledger and then looked up per row.
    const std::map<ItemKey, Balance> balances = balancesByItem(tables.ledger);
    for (ListedItem& row : rows) {
        if (const Balance* books = entryOf(balances, row.key)) row.balance = books->amount;
    }
    sortBy(rows, &ListedItem::key);
    return rows;
}

}  // namespace vurevidi::real
