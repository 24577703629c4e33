/*
 * Writes a typed year in Chinese numerals and builds the report of the stored change plan. The
 * report only trims the year it is given, so a caller who wants numerals converts it first.
 */
#include "reports/periodic/change_plan.h"

#include "records/change_plan.h"
#include "records/settings.h"

namespace vurevidi::periodic {
namespace {

constexpr int lastYear = 999;

// A digit's position in the string is its value, so the order must not change.
const Text digits = "○一二三四五六七八九";
const Text hundred = "百", ten = "十";

Text numeral(int digit) {
    return digits.characters(digit, 1);
}

bool isInNumerals(const Text& text) {
    const Text numerals = digits + hundred + ten;
    for (std::size_t at = 0; at < text.characterCount(); ++at) {
        if (!numerals.contains(text.characters(at, 1))) return false;
    }
    // Blank text may pass the loop without a mismatch, so it is ruled out here.
    return !text.isBlank();
}

}  // namespace

Text yearInNumerals(const Text& typed) {
    if (isInNumerals(typed.trimmed())) return typed;
    const Decimal number = typed.number().truncated();
    // The range is tested before converting to `int`; a year outside it counts as 0.
    const int year = number < 0 || number > lastYear ? 0 : int(number.toInt());
    const int hundreds = year / 100, tens = year / 10 % 10, units = year % 10;

    Text words;
    if (hundreds > 0) words += numeral(hundreds) + hundred;
    // A zero in the tens is written out: 105 gives 一百○五, while 114 gives 一百一十四.
    words += tens > 0 ? numeral(tens) + ten : numeral(0);
    if (units > 0) words += numeral(units);
    return words;
}

Report changePlanReport(DataRoot& root, const Text& year) {
    return reportOf(root, "異動計畫", changePlan(root).rows(),
                    {{"年", "中華民國" + year.trimmed() + " 年度"}});
}

}  // namespace vurevidi::periodic
