/*
 * Derives short codes from catalogue numbers, tells from a number's leading part how deep property
 * is registered, and adds or renames catalogue rows. The checks on numbers read no register, so
 * the caller looks the number up first and passes the result in. Both writers change the catalogue
 * directly and return the stored row by value.
 */
#include "register/movable/catalogue_search.h"

#include "common/value/queries.h"

namespace vurevidi::movable {
namespace {

constexpr int bookGroup = 503, lastGroupWithoutItems = 505;
constexpr std::size_t shortestItemNumber = 9;
constexpr int lastSuffix = 99;

std::int64_t groupOf(const Text& number) {
    return headingOf(number, Level::Group).toInt();
}

template <class Tables>
Text shortCodeOf(const Text& number) {
    using Kind = Scheme<Tables>;
    std::size_t above = Kind::rootLength;
    for (const std::size_t length : Kind::headingLengths) {
        // Strictly shorter, so that an entry's own length never cuts it to nothing: 3140101 has 7
        // characters, the cut falls after 5, and "01" remains.
        if (length < number.trimmed().size()) above = length;
    }
    return number.mid(above);
}

}  // namespace

Text shortCode(const CatalogueItem& entry) {
    return shortCodeOf<MovableTables>(entry.編號);
}

Text shortCode(const SoftwareCatalogueItem& entry) {
    return shortCodeOf<SoftwareTables>(entry.編號);
}

bool isNonConsumable(const Text& number) {
    return categoryOf(number) == 6;
}

bool registersUnderHeadings(const Text& number) {
    return groupOf(number) >= bookGroup;
}

bool endsAtSubclass(const Text& number) {
    return isNonConsumable(number) ||
           (groupOf(number) >= bookGroup && groupOf(number) <= lastGroupWithoutItems);
}

std::optional<std::string> faultOfNumber(const Text& number, bool isInCatalogue) {
    if (isRealProperty(number)) return " 本功能不能產理「不動產」, ";
    // With this, 50301 goes on to the catalogue check, while 31401 is refused for its length.
    const bool mayBeShort = registersUnderHeadings(number) || isSecurity(number) || isRight(number);
    if (number.trimmed().size() < shortestItemNumber && !mayBeShort) return "財產編號應大於 9 碼, ";
    if (!isInCatalogue) return "無該編號之財產, ";
    return {};
}

CatalogueItem addSubclass(Movables& movables, const Text& classNumber, const Text& name) {
    // Fills the lowest gap: with 01 and 03 taken, the new row gets 02.
    for (int suffix = 1; suffix <= lastSuffix; ++suffix) {
        const Text number = classNumber + Text::zeroLed(suffix, 2);
        if (movables.itemOf(number)) continue;
        return movables.catalogue[movables.catalogue.append({.編號 = number, .品名 = name.trimmed()})];
    }
    throw Error("本目之下已有 99 個項目，無法再增加!!");
}

CatalogueItem renameEntry(Movables& movables, const Text& number, const Text& name) {
    // The number must already be in the catalogue, as value() throws on an empty result.
    const RowId id = movables.itemsByNumber.firstId(number.trimmed()).value();
    movables.catalogue.update(id, [&](CatalogueItem& entry) { entry.品名 = name.trimmed(); });
    return movables.catalogue[id];
}

}  // namespace vurevidi::movable
