#pragma once

#include <algorithm>
#include <cstdint>

#include "common/value/text.h"
#include "records/work_area.h"

/// What a property number and a serial say by themselves. Blanks around a number do not count.
namespace vurevidi {

/// The digits of a movable's serial.
inline constexpr std::size_t serialDigits = 5;

/// A catalogue code has 1, 3, 5 or 7 characters as a heading, and more as an item.
enum class Level { Category, Group, Class, Subclass, Item };

Level levelOf(const Text& number);
/// The length of a heading's code; for an item, the longest that a number can be.
constexpr std::size_t lengthOf(Level level) {
    return level == Level::Item ? 11 : 2 * static_cast<std::size_t>(level) + 1;
}
/// The code of the heading above a number: "31401" is the class of "314010103".
Text headingOf(const Text& number, Level level);

/// The first digit, 1 to 9; 0 when the number begins with none.
int categoryOf(const Text& number);

/// Category 1 without 111.
bool isLand(const Text& number);
/// Group 111.
bool isLandImprovement(const Text& number);
/// Category 2.
bool isBuilding(const Text& number);
/// Categories 1 and 2.
bool isRealProperty(const Text& number);
/// Everything else, securities and rights included.
bool isMovable(const Text& number);
/// Class 40107.
bool isMotorVehicle(const Text& number);
/// Group 503.
bool isBook(const Text& number);
/// Category 8.
bool isSecurity(const Text& number);
/// Category 9.
bool isRight(const Text& number);

/// Non-consumables are printed with a leading 6, unless they have one.
Text printedNumber(const Text& number, WorkArea area);

inline constexpr std::int64_t lastSerial = 99'999;
inline constexpr std::int64_t lastRealSerial = 9'999;

/// The serial of a movable item: "00042".
Text serialText(std::int64_t serial);
/// The serial of a real-property item: "0042".
Text realSerialText(std::int64_t serial);

/// The serials from `first` to `last`, both included. It is empty when `last` lies before `first`.
struct SerialRange {
    std::int64_t first = 1, last = 0;

    constexpr std::int64_t size() const { return std::max<std::int64_t>(last - first + 1, 0); }
    constexpr bool isEmpty() const { return last < first; }
    constexpr bool contains(std::int64_t serial) const { return first <= serial && serial <= last; }
    constexpr bool covers(SerialRange other) const { return first <= other.first && other.last <= last; }
    /// The serials that lie in both.
    constexpr SerialRange overlap(SerialRange other) const {
        return {std::max(first, other.first), std::min(last, other.last)};
    }
    constexpr bool overlaps(SerialRange other) const { return !overlap(other).isEmpty(); }
    constexpr std::int64_t sharedCount(SerialRange other) const { return overlap(other).size(); }

    auto operator<=>(const SerialRange&) const = default;
};

/// The range of any row that has `序1` and `序2`.
template <class Row>
SerialRange rangeOf(const Row& row) {
    return {row.序1.toInt(), row.序2.toInt()};
}

/// Sets `序1`, `序2` and `數量` together, so that they always agree.
template <class Row>
void setRange(Row& row, SerialRange range) {
    row.序1 = serialText(range.first);
    row.序2 = serialText(range.last);
    row.數量 = range.size();
}

}  // namespace vurevidi
