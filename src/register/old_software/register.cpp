/*
 * Numbers, finds, saves and deletes software titles and their items, and describes the batch
 * change of a holder. A title is known by its number, and an item by title number and serial
 * together, so the lookups share the predicates below. A new item passes through savableItem,
 * which fills the gaps and sets the title number, before saveItem writes it. Work on both tables
 * runs in one transaction, so that title and items change together.
 */
#include "register/old_software/register.h"

#include <algorithm>

#include "common/value/queries.h"

namespace vurevidi::old_software {
namespace {

constexpr std::size_t numberWidth = 4;

template <class Row>
Text afterHighest(const std::vector<Row>& rows, Text Row::*number) {
    // Starting from 0 makes an empty list yield 0001. Serials 0001 and 0004 yield 0005, leaving
    // the gap.
    std::int64_t highest = 0;
    for (const Row& row : rows) highest = std::max(highest, (row.*number).toInt());
    return Text::zeroLed(highest + 1, numberWidth);
}

// The predicates here hold their own copies of the texts, so they stay valid after the function
// that made them returns.
auto isOfTitle(const Text& title) {
    return [title](const SoftwareItem& item) { return item.編號.trimmedEquals(title); };
}

auto isItem(const Text& title, const Text& serial) {
    return [title, serial](const SoftwareItem& item) {
        return item.編號.trimmedEquals(title) && item.序.trimmedEquals(serial);
    };
}

auto isTitle(const Text& number) {
    return [number](const SoftwareTitle& title) { return title.編號.trimmedEquals(number); };
}

}  // namespace

Text nextTitleNumber(const Table<SoftwareTitle>& titles) {
    return afterHighest(titles.rows(), &SoftwareTitle::編號);
}

Text nextSerial(const Table<SoftwareItem>& items, const Text& title) {
    return afterHighest(itemsOf(items, title), &SoftwareItem::序);
}

std::vector<SoftwareItem> itemsOf(const Table<SoftwareItem>& items, const Text& title) {
    std::vector<SoftwareItem> found = where(items, isOfTitle(title));
    // Text order equals numeric order only because the serials are zero-led: 0002 sorts before
    // 0010, but a bare 2 would sort after it.
    std::ranges::stable_sort(found, {}, [](const SoftwareItem& item) { return item.序.trimmed(); });
    return found;
}

std::vector<SoftwareTitle> titlesInOrder(const Table<SoftwareTitle>& titles) {
    std::vector<SoftwareTitle> sorted = titles.rows();
    std::ranges::stable_sort(sorted, {}, [](const SoftwareTitle& title) { return title.編號.trimmed(); });
    return sorted;
}

std::optional<SoftwareTitle> findTitle(const Table<SoftwareTitle>& titles, const Text& number) {
    // The caller gets a copy; changes to it reach the table only through saveTitle.
    if (const auto id = titles.find(isTitle(number))) return titles[*id];
    return {};
}

std::optional<SoftwareItem> findItem(const Table<SoftwareItem>& items, const Text& title,
                                     const Text& serial) {
    if (const auto id = items.find(isItem(title, serial))) return items[*id];
    return {};
}

void saveTitle(DataRoot& root, const SoftwareTitle& title) {
    Table<SoftwareTitle>& titles = softwareTitles(root);
    // The number is the key, so a title saved under a changed number is appended as another title
    // and the old one stays.
    if (const auto id = titles.find(isTitle(title.編號))) {
        titles.replace(*id, title);
    } else {
        titles.append(title);
    }
}

std::optional<SoftwareItem> savableItem(const SoftwareTitle& title, SoftwareItem item) {
    // The gaps are filled before the check, so an item with only a custodian's unit passes. A
    // missing person using does not stop the item.
    if (item.使用單位.isBlank()) item.使用單位 = item.保管單位;
    if (item.使用人.isBlank()) item.使用人 = item.保管人;
    if (title.名稱.isBlank() || item.使用單位.isBlank()) return {};
    item.編號 = title.編號;
    return item;
}

void saveItem(DataRoot& root, const SoftwareTitle& title, const SoftwareItem& item) {
    Transaction transaction(root);
    // A title already in the table is not updated here; changes to it need saveTitle.
    if (!findTitle(softwareTitles(root), title.編號)) saveTitle(root, title);
    Table<SoftwareItem>& items = softwareItems(root);
    // The item is looked up by its own title number, so that must already equal the title's, as
    // savableItem makes it.
    if (const auto id = items.find(isItem(item.編號, item.序))) {
        SoftwareItem saved = item;
        // Both fields come from the stored row, so whatever the caller's copy holds in them is
        // ignored.
        saved.源 = items[*id].源;
        saved.攤 = items[*id].攤;
        items.replace(*id, saved);
    } else {
        SoftwareItem added = item;
        // Cleared even when the caller's item was copied from another one, so a new item starts
        // without years and takes the default on its documents.
        added.源 = {};
        added.攤 = 0;
        items.append(added);
    }
    transaction.commit();
}

void deleteTitle(DataRoot& root, const Text& number) {
    // Items left behind without their title would vanish from every document, since the join drops
    // them.
    Transaction transaction(root);
    softwareTitles(root).removeIf(isTitle(number));
    softwareItems(root).removeIf(isOfTitle(number));
    transaction.commit();
}

void deleteItem(DataRoot& root, const Text& title, const Text& serial) {
    // The title stays, even when this was its last item.
    softwareItems(root).removeIf(isItem(title, serial));
}

ItemChange holderChange(Holder holder, const Text& from, const Text& to, const Text& unit) {
    // Field and narrowing unit switch together, so a custodian is never narrowed by the using
    // unit.
    const bool custodian = holder == Holder::Custodian;
    return {.field = custodian ? &SoftwareItem::保管人 : &SoftwareItem::使用人,
            .oldValue = from,
            .newValue = to,
            .narrowedBy = custodian ? &SoftwareItem::保管單位 : &SoftwareItem::使用單位,
            .narrowedTo = unit};
}

std::vector<Text> holdersOf(const Table<SoftwareItem>& items, Holder holder) {
    return distinctTexts(items, holder == Holder::Custodian ? &SoftwareItem::保管人 : &SoftwareItem::使用人);
}

}  // namespace vurevidi::old_software
