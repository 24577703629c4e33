#pragma once

#include <cstddef>

#include "records/movable.h"
#include "records/software.h"

namespace vurevidi::movable {

/// What sets one register of serial ranges apart from the other beyond the names its tables share: `Tables`
/// is `MovableTables` or `SoftwareTables`.
template <class Tables>
struct Scheme;

template <>
struct Scheme<MovableTables> {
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
    /// All software lies under one root, so a class is the 6 characters below a group of 4.
    static constexpr std::size_t classLength = 6;
    static constexpr Text SoftwareHolding::*unit = &SoftwareHolding::保管單位;
    static constexpr Text SoftwareHolding::*custodian = &SoftwareHolding::保管人;
    static constexpr Text SoftwareBatch::*nameOfBatch = &SoftwareBatch::軟體名稱;
};

/// The descriptor of a register, whether it is named by its tables or by `RangeRegister` over them.
template <class Register>
using SchemeOf = Scheme<typename Register::TablesType>;

}  // namespace vurevidi::movable
