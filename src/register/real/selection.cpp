/*
 * Looks up property numbers in the catalogue and judges typed ones. The searches go through
 * `entriesWhere`, which leaves out rows without a name, so such a row is neither listed nor
 * accepted when its number is typed.
 */
#include "register/real/selection.h"

#include "common/value/queries.h"
#include "records/property_number.h"

namespace vurevidi::real {
namespace {

// `numberFits` gets the number already trimmed, so tests on its length do not count padding.
template <class Test>
std::vector<CatalogueItem> entriesWhere(const Table<CatalogueItem>& catalogue, Test numberFits) {
    std::vector<CatalogueItem> entries = where(catalogue, [&](const CatalogueItem& entry) {
        return !entry.品名.isBlank() && numberFits(entry.編號.trimmed());
    });
    sortBy(entries, &CatalogueItem::編號);
    return entries;
}

}  // namespace

std::optional<CatalogueItem> findCatalogueEntry(const Table<CatalogueItem>& catalogue, const Text& number) {
    const auto entries =
        entriesWhere(catalogue, [&](const Text& listed) { return listed.trimmedEquals(number); });
    // Should a number occur twice, the first after sorting is taken.
    return entries.empty() ? std::nullopt : std::optional(entries.front());
}

std::vector<CatalogueItem> subclassesOf(const Table<CatalogueItem>& catalogue, Kind kind) {
    return entriesWhere(catalogue, [kind](const Text& number) {
        return number.size() == lengthOf(Level::Subclass) && kindOf(number) == kind;
    });
}

std::vector<CatalogueItem> itemsOfSubclass(const Table<CatalogueItem>& catalogue, const Text& subclass) {
    return entriesWhere(catalogue, [&](const Text& number) {
        return levelOf(number) == Level::Item && number.beginsWith(subclass);
    });
}

std::optional<std::string> whyRefused(const Table<CatalogueItem>& catalogue, const Text& number) {
    constexpr std::size_t shortestNumber = 9;
    const std::string again = "\n請重新輸入!!";
    // The first failing test gives the message: a real-property number of 8 characters is refused
    // as too short, one of 9 goes on to the catalogue lookup.
    if (!isRealProperty(number)) return " 本功能不能產理「動產」, " + again;
    if (number.trimmed().size() < shortestNumber) return "財產編號應大於 9 碼, " + again;
    if (!findCatalogueEntry(catalogue, number)) return "無該編號之財產, " + again;
    return {};
}

}  // namespace vurevidi::real
