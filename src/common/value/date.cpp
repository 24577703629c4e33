/*
 * Does the calendar arithmetic and the reading and writing of ROC dates. Dates are made by
 * `fromGregorian`, which checks the day and packs it as year, month and day digits, so that
 * comparing the packed numbers compares the days. Day arithmetic goes through chrono's day count
 * and month arithmetic through `Month`; a result outside the years 1 to 9999 becomes the empty
 * date.
 */
#include "common/value/date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "common/value/error.h"

namespace vurevidi {
namespace {

namespace chrono = std::chrono;

int daysIn(int year, int month) {
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

// Needs a real date; the callers sort out the empty one first.
chrono::sys_days dayNumber(Date date) {
    return chrono::year(date.year()) / date.month() / date.day();
}

std::string formatted(const char* format, Date date) {
    if (date.isEmpty()) return {};
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, date.rocYear(), date.month(), date.day());
    return buffer;
}

}  // namespace

std::optional<Date> Date::fromGregorian(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return {};
    // Every month has 28 days, so the calendar is asked only about later ones.
    if (day > 28 && day > daysIn(year, month)) return {};
    Date date;
    date.packed_ = year * 10000 + month * 100 + day;
    return date;
}

std::optional<Date> Date::fromRoc(int rocYear, int month, int day) {
    return fromGregorian(rocYear + rocEpoch, month, day);
}

Date Date::roc(int rocYear, int month, int day) {
    if (const auto date = fromRoc(rocYear, month, day)) return *date;
    throw Error("沒有 " + std::to_string(rocYear) + "/" + std::to_string(month) + "/" + std::to_string(day) +
                " 這個日期。");
}

std::optional<Date> Date::parseRoc(std::string_view text) {
    // An unfilled form field such as "  /  /  " counts as blank.
    if (text.find_first_not_of(" /") == std::string_view::npos) return Date();
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            parts.back() += c;
        } else if (c == '/' || c == '.' || c == '-') {
            parts.emplace_back();
        } else if (c != ' ') {
            return {};
        }
    }
    if (const std::string all = parts[0]; parts.size() == 1 && (all.size() == 7 || all.size() == 8)) {
        // Without separators the last four digits are month and day: "1141231" splits into 114, 12
        // and 31, and "01141231" into 0114, 12 and 31.
        const std::size_t year = all.size() - 4;
        parts = {all.substr(0, year), all.substr(year, 2), all.substr(year + 2)};
    }
    // One to four digits in each part keep `std::stoi` from throwing; "114//5" has an empty part
    // and is refused.
    const auto misfit = [](const std::string& part) { return part.empty() || part.size() > 4; };
    if (parts.size() != 3 || std::ranges::any_of(parts, misfit)) return {};
    const int year = std::stoi(parts[0]);
    if (year < 1 || year > 999) return {};
    return fromRoc(year, std::stoi(parts[1]), std::stoi(parts[2]));
}

Date Date::plusDays(int days) const {
    if (isEmpty()) return {};
    const chrono::year_month_day moved = dayNumber(*this) + chrono::days(days);
    return fromGregorian(int(moved.year()), int(unsigned(moved.month())), int(unsigned(moved.day())))
        .value_or(Date());
}

Date Date::plusMonths(int months) const {
    if (isEmpty()) return {};
    // 31 January plus one month finds no 31 February and takes `last`, the 28th or 29th. If the
    // month itself is out of range, `last` is empty and so is the result.
    const Date last = (Month(*this) + months).lastDay();
    return fromGregorian(last.year(), last.month(), day()).value_or(last);
}

int Date::daysSince(Date earlier) const {
    if (isEmpty() || earlier.isEmpty()) return 0;
    return int((dayNumber(*this) - dayNumber(earlier)).count());
}

std::string Date::rocText() const {
    return formatted("%04d/%02d/%02d", *this);
}

// The year is padded to three digits so that year 99 gives "0991231", seven digits that `parseRoc`
// can split again.
std::string Date::rocDigits() const {
    return formatted("%03d%02d%02d", *this);
}

std::string Date::rocWords() const {
    return formatted("%d年%d月%d日", *this);
}

Date Month::firstDay() const {
    return Date::fromGregorian(year(), number(), 1).value_or(Date());
}

Date Month::lastDay() const {
    // The month of the empty date has year 0 and stops here, before the dereference below.
    if (firstDay().isEmpty()) return {};
    return *Date::fromGregorian(year(), number(), daysIn(year(), number()));
}

}  // namespace vurevidi
