/*
 * Works out and writes the held part of an area.
 */
#include "register/real/share.h"

#include "register/real/wording.h"

namespace vurevidi::real {

Decimal Share::of(Decimal area) const {
    // Multiplying first leaves the rounding to the division: 100 at 1/3 gives 33.33.
    return isGiven() ? divide(area * numerator, denominator, 2, Rounding::HalfAwayFromZero) : Decimal();
}

Text Share::written(const Text& stroke, std::size_t places) const {
    return isGiven()
               ? Text::rightAligned(numerator, places) + stroke + Text::rightAligned(denominator, places)
               : Text();
}

}  // namespace vurevidi::real
