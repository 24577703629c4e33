#pragma once

#include "register/real/kind.h"

/// What the documents share: finding the item of a ledger line, and naming it.
namespace vurevidi::real {

/// Calls `use(item, line)` for every ledger line of one of the items, in the ledger's order.
template <ItemType Item, class Use>
void forEachLine(const Table<Item>& items, const Table<LedgerLine>& ledger, Use use) {
    const auto index = byItemKey(items);
    for (const LedgerLine& line : ledger) {
        if (const Item* item = index.first(keyOf(line))) use(*item, line);
    }
}

/// "101010102 - 0001", which lists hold as `號`.
inline Text numberText(const ItemKey& key) {
    return key.編號 + " - " + key.序;
}

/// Section, subsection and number of a parcel: "青嵐一0101 - 0002".
inline Text parcelText(const Land& land) {
    const Text parent = land.a04段.trimmed() + land.a04小段.trimmed() + land.a05本.trimmed();
    return land.a05子.isBlank() ? parent : parent + " - " + land.a05子.trimmed();
}

}  // namespace vurevidi::real
