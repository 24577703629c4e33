#pragma once

#include <cstdint>

#include "records/real.h"

namespace vurevidi::real {

/// The part of a parcel or a building that the unit holds.
struct Share {
    std::int64_t numerator = 0, denominator = 0;

    /// A fraction without a denominator is no share.
    bool isGiven() const { return denominator != 0; }
    /// To two decimals; 0 without a share.
    Decimal of(Decimal area) const;
    /// Each number right-aligned in at least `places`; empty without a share.
    Text written(const Text& stroke, std::size_t places) const;
};

inline Share shareOf(const Land& land) {
    return {land.a09子, land.a09母};
}

inline Share shareOf(const Building& building) {
    return {building.F042, building.F043};
}

/// Of the main building and its attached structures, whatever the share.
inline Decimal floorArea(const Building& building) {
    return building.F081 + building.F082;
}

}  // namespace vurevidi::real
