#pragma once

#include "common/value/date.h"
#include "common/value/decimal.h"
#include "records/settings.h"

namespace vurevidi::depreciation {

/// How the unit depreciates: the part of the settings that every computation goes by.
struct Policy {
    /// The residual option under which an asset keeps the share of one more year of life.
    static constexpr int oneYearsShare = 1;

    Regime regime = Regime::SchoolFund;
    /// Nothing is depreciated before this day. May be empty.
    Date 基準日;
    /// The residual fraction of the government regimes.
    Decimal 殘值百分比;
    /// The residual option of the school regimes. Anything but `oneYearsShare` leaves no residual.
    int 殘值計算別 = 0;

    bool isSchoolFund() const { return regime == Regime::SchoolFund; }
    bool isGovernment() const { return regime == Regime::Central || regime == Regime::Local; }
};

inline Policy policyOf(const Settings& settings) {
    return {regimeOf(settings), settings.基日, settings.百分比, settings.殘};
}

}  // namespace vurevidi::depreciation
