/*
 * Turns service years into months, so 5 years add 60.
 */
#include "register/movable/changes.h"

namespace vurevidi::movable {

Date scrappableDate(Date acquired, int years) {
    return acquired.plusMonths(monthsPerYear * years);
}

}  // namespace vurevidi::movable
