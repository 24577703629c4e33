#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "records/movable.h"
#include "records/property_number.h"
#include "records/software.h"

namespace vurevidi::movable {

/// What sets one register of serial ranges apart from the other beyond the names its tables share: `Tables`
/// is `MovableTables` or `SoftwareTables`.
template <class Tables>
struct Scheme;

template <>
struct Scheme<MovableTables> {
    /// The lengths of the catalogue's headings, from the category down to the subclass; an item is longer.
    static constexpr std::array<std::size_t, 4> headingLengths{1, 3, 5, 7};
    /// The level of the shortest heading.
    static constexpr Level topLevel = Level::Category;
    /// The code above the top heading; none.
    static constexpr std::size_t rootLength = 0;
    /// Groups and classes are listed in catalogue order, the levels from here on by number.
    static constexpr std::size_t sortedFromLength = 7;
    /// The catalogue code that a class begins with: 31401.
    static constexpr std::size_t classLength = 5;
    /// The unit that custody is listed under, and the person who has the property.
    static constexpr Text Holding::*unit = &Holding::使用;
    static constexpr Text Holding::*custodian = &Holding::保管;
    /// The batch field that is offered again for the same number.
    static constexpr Text Batch::*nameOfBatch = &Batch::型式;
    /// What came with the item.
    static constexpr Text Batch::*attachments = &Batch::附屬;
};

template <>
struct Scheme<SoftwareTables> {
    /// All software lies under one category of two characters that has no row of its own: groups of 4,
    /// classes of 6, subclasses of 8, items of 10 or 11.
    static constexpr std::array<std::size_t, 3> headingLengths{4, 6, 8};
    static constexpr Level topLevel = Level::Group;
    static constexpr std::size_t rootLength = 2;
    /// Every level is listed by number.
    static constexpr std::size_t sortedFromLength = 0;
    static constexpr std::size_t classLength = 6;
    static constexpr Text SoftwareHolding::*unit = &SoftwareHolding::保管單位;
    static constexpr Text SoftwareHolding::*custodian = &SoftwareHolding::保管人;
    static constexpr Text SoftwareBatch::*nameOfBatch = &SoftwareBatch::軟體名稱;
    static constexpr Text SoftwareBatch::*attachments = &SoftwareBatch::附件;
};

/// The catalogue rows that a keyword search looks at: movable items and non-consumable subclasses; software
/// subclasses and items.
inline bool isSearchedByName(const Scheme<MovableTables>&, const Text& number) {
    const Level lowest = categoryOf(number) == 6 ? Level::Subclass : Level::Item;
    return isMovable(number) && levelOf(number) >= lowest;
}

inline bool isSearchedByName(const Scheme<SoftwareTables>&, const Text& number) {
    return number.trimmed().size() >= Scheme<SoftwareTables>::headingLengths.back();
}

/// The level of a catalogue code by the lengths of its register. The empty code is the root above the
/// headings.
template <class Tables>
Level levelIn(const Text& number) {
    using Kind = Scheme<Tables>;
    const std::size_t length = number.trimmed().size();
    if (length > Kind::headingLengths.back()) return Level::Item;
    const auto headingsUpTo =
        std::ranges::count_if(Kind::headingLengths, [&](std::size_t heading) { return heading <= length; });
    return static_cast<Level>(std::max<int>(0, static_cast<int>(Kind::topLevel) + int(headingsUpTo) - 1));
}

/// The descriptor of a register, whether it is named by its tables or by `RangeRegister` over them.
template <class Register>
using SchemeOf = Scheme<typename Register::TablesType>;

}  // namespace vurevidi::movable
