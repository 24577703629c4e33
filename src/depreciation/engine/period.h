#pragma once

#include "common/value/date.h"

namespace vurevidi::depreciation {

/// The length of a report's period, in months. It decides which snapshots the figures are taken from.
enum class PeriodMode { Month = 1, Quarter = 3, HalfYear = 6 };

constexpr int monthsOf(PeriodMode mode) {
    return static_cast<int>(mode);
}

}  // namespace vurevidi::depreciation
