#pragma once

#include <functional>

#include "common/value/date.h"

namespace vurevidi {

struct Moment {
    Date date;
    int hour = 0, minute = 0, second = 0;
};

/// Tells the local time. Whoever needs the time is handed a clock, so that tests can set it.
using Clock = std::function<Moment()>;

}  // namespace vurevidi
