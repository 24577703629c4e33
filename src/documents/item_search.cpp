/*
 * Finds the catalogue rows a search can offer, starting from what the register holds and not from
 * the catalogue. The searches gather property numbers or class codes from the batches or the
 * holdings into a set, look them up in the catalogue, and may then narrow the rows by name. The
 * set drops duplicates and puts the rows in the order of their codes. The last two functions
 * answer for a single code instead.
 */
#include "documents/item_search.h"

#include <set>

#include "common/value/queries.h"

namespace vurevidi::documents {
namespace {

/// A code without a catalogue row drops out.
CatalogueItems itemsOf(const Movables& movables, const std::set<Text>& codes) {
    CatalogueItems items;
    for (const Text& code : codes) {
        if (const CatalogueItem* item = movables.itemOf(code)) items.push_back(*item);
    }
    return items;
}

CatalogueItems named(const CatalogueItems& items, const Text& keyword) {
    const Text wanted = keyword.trimmed().upper();
    return where(items, [&](const CatalogueItem& item) { return item.品名.upper().contains(wanted); });
}

}  // namespace

CatalogueItems registeredClasses(const Movables& movables, int category) {
    std::set<Text> codes;
    for (const Batch& batch : movables.batches) {
        if (categoryOf(batch.編號) == category) codes.insert(headingOf(batch.編號, Level::Class));
    }
    return itemsOf(movables, codes);
}

CatalogueItems registeredItems(const Movables& movables, const Text& code) {
    std::set<Text> numbers;
    for (const Batch& batch : movables.batches) {
        // Only the batch's number is trimmed; the code is compared just as it was given.
        if (const Text number = batch.編號.trimmed(); number.beginsWith(code)) numbers.insert(number);
    }
    return itemsOf(movables, numbers);
}

CatalogueItems registeredItemsNamed(const Movables& movables, const Text& keyword) {
    return named(registeredItems(movables, ""), keyword);
}

CatalogueItems heldItemsNamed(const Movables& movables, const Text& keyword) {
    std::set<Text> numbers;
    for (const Holding& holding : movables.holdings) {
        const Text number = holding.編號.trimmed();
        // One existing holding is enough for a number, so further holdings of it are not looked
        // up.
        if (!numbers.contains(number) && movables.exists(holding)) numbers.insert(number);
    }
    return named(itemsOf(movables, numbers), keyword);
}

bool isRegisteredUnder(const Movables& movables, const Text& code) {
    return movables.batches.find([&](const Batch& row) { return row.編號.trimmed().beginsWith(code); })
        .has_value();
}

Text nameUnder(const Movables& movables, const Text& code) {
    if (const CatalogueItem* item = movables.itemOf(code)) return item->品名;
    // The prefix search runs only after the exact lookup, so a code's own row wins over the longer
    // numbers under it.
    const auto id = movables.catalogue.find(
        [&](const CatalogueItem& row) { return row.編號.trimmed().beginsWith(code); });
    return id ? movables.catalogue[*id].品名 : Text();
}

}  // namespace vurevidi::documents
