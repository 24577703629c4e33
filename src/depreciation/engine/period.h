#pragma once

#include "common/value/date.h"

namespace vurevidi::depreciation {

/// Both days belong to the period.
struct Period {
    Date start, end;

    bool contains(Date date) const { return date.isBetween(start, end); }
    /// The last day of the period's first, second, ... month.
    Date monthEnd(int month) const { return start.plusMonths(month).plusDays(-1); }
    /// All the time before `date`, rows without a date included.
    static Period before(Date date) { return {Date(), date.plusDays(-1)}; }
};

/// The length of a report's period, in months. It decides which snapshots the figures are taken from.
enum class PeriodMode { Month = 1, Quarter = 3, HalfYear = 6 };

constexpr int monthsOf(PeriodMode mode) {
    return static_cast<int>(mode);
}

}  // namespace vurevidi::depreciation
