/*
 * Reads a typed year, derives the period of whole months that ends with the chosen month, and
 * words the closing date for headings.
 */
#include "depreciation/worksheet/chosen_month.h"

namespace vurevidi::worksheet {

std::optional<int> rocYearOf(const Text& typed) {
    constexpr std::size_t mostDigits = 3;
    const Text year = typed.trimmed();
    const bool isDigits = year.bytes().find_first_not_of("0123456789") == Text::npos;
    // Zero, also typed as "000", names no year.
    if (!isDigits || year.size() > mostDigits || year.toInt() == 0) return std::nullopt;
    return int(year.toInt());
}

ChosenMonth ChosenMonth::of(const Text& year, int month, int months) {
    ChosenMonth chosen{year.trimmed(), month, {}};
    if (const auto rocYear = rocYearOf(year); rocYear && month > 0) {
        const Month last = Month::roc(*rocYear, month);
        // The last month is itself one of the months: 3 months ending in December start on 1
        // October.
        chosen.period = {(last - (months - 1)).firstDay(), last.lastDay()};
    }
    return chosen;
}

bool ChosenMonth::isComplete() const {
    return rocYearOf(year) && month > 0 && !period.start.isEmpty() && !period.end.isEmpty();
}

Text headingAsOf(Date day) {
    return "中華民國 " + day.rocText() + " 止";
}

}  // namespace vurevidi::worksheet
