/*
 * Tells which numbers a ledger can be asked for, judged by the batches alone. The common step
 * takes the trimmed, distinct batch numbers that begin with a code; the functions then turn them
 * into catalogue entries, as they are, cut to their class, or filtered by name.
 */
#include "documents/ledger/acquired_items.h"

#include <string>

#include "common/value/queries.h"
#include "register/movable/changes.h"

namespace vurevidi::documents {
namespace {

std::vector<Text> numbersUnder(const Movables& movables, const Text& code) {
    return where(distinctTexts(movables.batches, [](const Batch& batch) { return batch.編號.trimmed(); }),
                 [&](const Text& number) { return number.beginsWith(code); });
}

}  // namespace

CatalogueItems acquiredClasses(const Movables& movables, int category) {
    const auto classOf = [](const Text& number) { return headingOf(number, Level::Class); };
    // Category 3 becomes the prefix "3", and the headings are made distinct once more because many
    // numbers share a class.
    return entriesOf(movables, distinctTexts(numbersUnder(movables, std::to_string(category)), classOf));
}

CatalogueItems acquiredItemsUnder(const Movables& movables, const Text& code) {
    return entriesOf(movables, numbersUnder(movables, code));
}

CatalogueItems acquiredItemsNamed(const Movables& movables, const Text& keyword) {
    const Text wanted = keyword.trimmed().upper();
    return where(acquiredItemsUnder(movables, {}),
                 [&](const CatalogueItem& item) { return item.品名.upper().contains(wanted); });
}

std::optional<CatalogueItem> acquiredEntry(const Movables& movables, const Text& code) {
    // Asked before the catalogue, so a catalogue code under which nothing was acquired selects
    // nothing.
    if (numbersUnder(movables, code).empty()) return {};
    const CatalogueItem* item = movables.itemOf(code);
    return item ? *item : CatalogueItem{.編號 = code, .品名 = code};
}

}  // namespace vurevidi::documents
