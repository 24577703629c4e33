/*
 * Turns exact values into the doubles and day numbers of a sheet and back, going through decimal
 * text wherever a fraction has to be rounded to the nearest value.
 */
#include "common/sheet/cell_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "common/value/error.h"

namespace vurevidi {

double cellNumber(Decimal number) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    if (number.isWhole() && number.abs() <= largest) return static_cast<double>(number.toInt());
    const std::string digits = number.toString();
    double nearest = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), nearest);
    return nearest;
}

int cellNumber(Date date) {
    // Counting from here makes 1 March 1900 day 61, as spreadsheets do.
    static const Date dayZero = *Date::fromGregorian(1899, 12, 30);
    return date.daysSince(dayZero);
}

Decimal exactNumber(double cell) {
    constexpr int shownDigits = std::numeric_limits<double>::digits10;
    constexpr double tooLarge = 1e30;
    // The negated test also refuses NaN.
    if (!(std::abs(cell) < tooLarge)) throw Error("儲存格的數值過大。");
    // 1234.5 has 4 whole digits, which leaves 11 places of the 15.
    const int wholeDigits = std::abs(cell) < 1 ? 0 : static_cast<int>(std::log10(std::abs(cell))) + 1;
    char digits[64];
    const int places = std::max(shownDigits - wholeDigits, 0);
    const char* end = std::to_chars(digits, std::end(digits), cell, std::chars_format::fixed, places).ptr;
    return Decimal::leading({digits, end});
}

}  // namespace vurevidi
