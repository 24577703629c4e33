#pragma once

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
};

template <>
struct Scheme<SoftwareTables> {
    /// All software lies under one category of two characters that has no row of its own: groups of 4,
    /// classes of 6, subclasses of 8, items of 10 or 11.
    static constexpr std::array<std::size_t, 3> headingLengths{4, 6, 8};
    static constexpr std::size_t rootLength = 2;
    /// Every level is listed by number.
    static constexpr std::size_t sortedFromLength = 0;
    static constexpr std::size_t classLength = 6;
    static constexpr Text SoftwareHolding::*unit = &SoftwareHolding::保管單位;
    static constexpr Text SoftwareHolding::*custodian = &SoftwareHolding::保管人;
    static constexpr Text SoftwareBatch::*nameOfBatch = &SoftwareBatch::軟體名稱;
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

/// The descriptor of a register, whether it is named by its tables or by `RangeRegister` over them.
template <class Register>
using SchemeOf = Scheme<typename Register::TablesType>;

}  // namespace vurevidi::movable
