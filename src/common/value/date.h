#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vurevidi {

/// The Gregorian year of ROC year 0.
inline constexpr int rocEpoch = 1911;

inline constexpr int monthsPerYear = 12;

/// A calendar day, or the empty date, which precedes every day. Moving the empty date leaves it empty.
class Date {
public:
    constexpr Date() = default;

    /// Nothing when the calendar has no such day.
    static std::optional<Date> fromGregorian(int year, int month, int day);
    static std::optional<Date> fromRoc(int rocYear, int month, int day);
    /// For days known to exist; throws `Error` on any other.
    static Date roc(int rocYear, int month, int day);
    /// Reads "0114/12/31", "114/12/31", "114.1.5", "114-1-5", "01141231" and "1141231". A blank text is the
    /// empty date; anything else, a year above 999 included, is nothing.
    static std::optional<Date> parseRoc(std::string_view text);

    bool isEmpty() const { return packed_ == 0; }
    /// The Gregorian year. The parts of the empty date are all 0.
    int year() const { return packed_ / 10000; }
    int rocYear() const { return isEmpty() ? 0 : year() - rocEpoch; }
    int month() const { return packed_ / 100 % 100; }
    int day() const { return packed_ % 100; }

    Date plusDays(int days) const;
    /// The same day in another month, or that month's last day when it is shorter.
    Date plusMonths(int months) const;
    /// Days from `earlier` to this date; 0 when either is empty.
    int daysSince(Date earlier) const;
    /// Both ends count.
    bool isBetween(Date first, Date last) const { return first <= *this && *this <= last; }

    /// "0114/12/31"; "" for the empty date.
    std::string rocText() const;
    /// "1141231"; "" for the empty date.
    std::string rocDigits() const;
    /// "114年12月31日"; "" for the empty date.
    std::string rocWords() const;
    /// 20251231; 0 for the empty date.
    int yyyymmdd() const { return packed_; }

    auto operator<=>(const Date&) const = default;

private:
    int packed_ = 0;
};

/// A calendar month, counted as an integer. The month of the empty date precedes every month.
class Month {
public:
    constexpr Month() = default;
    explicit Month(Date date) : count_(date.isEmpty() ? 0 : date.year() * 12 + date.month() - 1) {}
    static Month roc(int rocYear, int month) { return Month() + ((rocYear + rocEpoch) * 12 + month - 1); }

    int year() const { return count_ / 12; }
    int rocYear() const { return year() - rocEpoch; }
    /// 1 to 12.
    int number() const { return count_ % 12 + 1; }
    Date firstDay() const;
    Date lastDay() const;
    bool contains(Date date) const { return !date.isEmpty() && Month(date) == *this; }

    Month operator+(int months) const {
        Month moved = *this;
        moved.count_ += months;
        return moved;
    }
    Month operator-(int months) const { return *this + -months; }
    int operator-(Month earlier) const { return count_ - earlier.count_; }
    auto operator<=>(const Month&) const = default;

private:
    int count_ = 0;
};

/// Both days belong to the period. An empty start takes in every earlier date.
struct Period {
    Date start, end;

    bool contains(Date date) const { return date.isBetween(start, end); }
    /// The last day of the period's first, second, ... month.
    Date monthEnd(int month) const { return start.plusMonths(month).plusDays(-1); }
    /// All the time before `date`, rows without a date included.
    static Period before(Date date) { return {Date(), date.plusDays(-1)}; }

    /// "0114/12/01 起至 0114/12/31 止"
    std::string span() const { return start.rocText() + " 起至 " + end.rocText() + " 止"; }
    /// As it stands under the title of a report.
    std::string heading() const { return "中華民國 " + span(); }
};

}  // namespace vurevidi
