#pragma once

#include <optional>

#include "common/value/text.h"
#include "depreciation/engine/period.h"

namespace vurevidi::worksheet {

/// The ROC year that one to three typed digits name; nothing for any other text.
std::optional<int> rocYearOf(const Text& typed);

/// The year and month of a run as the clerk chose them, and its period, which the clerk may have edited.
struct ChosenMonth {
    /// As typed, without blanks. It goes into the names of files.
    Text year;
    /// 1 to 12, the last month of the period; 0 while none is chosen.
    int month = 0;
    Period period;

    /// The period is the whole of the `months` months that end with the chosen one; empty when the year and
    /// the month form no date.
    static ChosenMonth of(const Text& year, int month, int months = 1);

    bool isComplete() const;
    /// "11412", or "9912" for the year 99.
    Text stamp() const { return year + Text::zeroLed(month, 2); }
};

/// "中華民國 0114/12/01 起至 0114/12/31 止"
Text periodHeading(Period period);
/// "中華民國 0114/12/31 止"
Text headingAsOf(Date day);

}  // namespace vurevidi::worksheet
