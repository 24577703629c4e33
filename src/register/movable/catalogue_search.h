#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/value/queries.h"
#include "register/movable/range_register.h"
#include "register/movable/scheme.h"

/// The ways to a catalogue item that property can be registered under.
namespace vurevidi::movable {

/// The rows one level below a heading, by the levels of the register's `Scheme`: below a movable category,
/// group, class or subclass, or below the software root ("" gives the groups), a group, class or subclass.
/// Rows without a name count as removed.
template <class Tables>
auto entriesBelow(const RangeRegister<Tables>& ranges, const Text& heading) {
    using Kind = Scheme<Tables>;
    const auto& lengths = Kind::headingLengths;
    const std::size_t headingLength = heading.trimmed().size();
    const auto next =
        std::ranges::find_if(lengths, [&](std::size_t length) { return length > headingLength; });
    const bool isItemLevel = next == lengths.end();
    std::vector<typename RangeRegister<Tables>::ItemRow> entries =
        where(ranges.catalogue, [&](const auto& entry) {
            const std::size_t length = entry.編號.size();
            const bool isOnLevel = isItemLevel ? length > heading.size() : length == *next;
            return isOnLevel && entry.編號.beginsWith(heading) && !entry.品名.isBlank();
        });
    if (isItemLevel || *next >= Kind::sortedFromLength)
        sortBy(entries, &std::ranges::range_value_t<decltype(entries)>::編號);
    return entries;
}

/// The characters that set an entry apart from its heading: "01" of the class 31401, "01" of the software
/// group 7001.
Text shortCode(const CatalogueItem& entry);
Text shortCode(const SoftwareCatalogueItem& entry);

/// Category 6.
bool isNonConsumable(const Text& number);

/// From books (503) on, property may be registered under a group or a class.
bool registersUnderHeadings(const Text& number);

/// Books, 504, 505 and the non-consumables have no items below their subclasses.
bool endsAtSubclass(const Text& number);

/// The items whose name holds the keyword exactly as typed, in catalogue order. Movable subclasses count in
/// the non-consumables, software subclasses always.
template <class Tables>
auto itemsNamed(const RangeRegister<Tables>& ranges, const Text& keyword) {
    return where(ranges.catalogue, [&](const auto& entry) {
        return isSearchedByName(Scheme<Tables>(), entry.編號) && entry.品名.contains(keyword);
    });
}

/// Whether the catalogue has named rows one level below the number. Software is registered only under a code
/// that has none, whichever way it was chosen. Items of 10 and of 11 characters are one level, so an item has
/// none even where a longer item begins with its number.
template <class Tables>
bool hasEntriesBelow(const RangeRegister<Tables>& ranges, const Text& number) {
    return levelIn<Tables>(number) != Level::Item && !entriesBelow(ranges, number.trimmed()).empty();
}

/// Why a typed number is refused, whatever the register; nothing when its catalogue has the number.
std::optional<std::string> faultOfNumber(const Text& number, bool isInCatalogue);

/// Why nothing can be registered under a typed number; nothing when it can.
template <class Tables>
std::optional<std::string> faultOfNumber(const RangeRegister<Tables>& ranges, const Text& number) {
    return faultOfNumber(number, ranges.itemOf(number) != nullptr);
}

/// Appends a subclass under the first free suffix of the class. Throws `Error` when all 99 are in use.
CatalogueItem addSubclass(Movables& movables, const Text& classNumber, const Text& name);

/// Returns the row as it is then.
CatalogueItem renameEntry(Movables& movables, const Text& number, const Text& name);

}  // namespace vurevidi::movable
