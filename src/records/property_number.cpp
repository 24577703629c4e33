/*
 * Classifies property numbers by their leading digits and formats numbers and serials for display.
 * The category tests go through `liesUnder`, which skips leading blanks and compares a prefix.
 */
#include "records/property_number.h"

#include <string_view>

namespace vurevidi {
namespace {

/// These tests run for every row of a statement, so they copy nothing.
std::string_view withoutLeadingBlanks(const Text& number) {
    const std::string_view bytes = number.bytes();
    // For a blank number the search gives `npos`; the minimum turns that into the size, so
    // `substr` returns an empty view instead of throwing.
    return bytes.substr(std::min(bytes.find_first_not_of(' '), bytes.size()));
}

bool liesUnder(const Text& number, std::string_view heading) {
    return withoutLeadingBlanks(number).starts_with(heading);
}

}  // namespace

Level levelOf(const Text& number) {
    const std::size_t length = number.trimmed().size();
    // The shortest level that can hold the code wins: 4 characters exceed 1 and 3 but fit 5, so
    // they give Class. A blank number gives Category, 8 characters give Item.
    for (const Level level : {Level::Category, Level::Group, Level::Class, Level::Subclass}) {
        if (length <= lengthOf(level)) return level;
    }
    return Level::Item;
}

Text headingOf(const Text& number, Level level) {
    return number.trimmed().left(lengthOf(level));
}

int categoryOf(const Text& number) {
    const std::string_view code = withoutLeadingBlanks(number);
    // The test for emptiness must come before `code[0]` is read.
    return !code.empty() && code[0] >= '1' && code[0] <= '9' ? code[0] - '0' : 0;
}

bool isLand(const Text& number) {
    return liesUnder(number, "1") && !isLandImprovement(number);
}

bool isLandImprovement(const Text& number) {
    return liesUnder(number, "111");
}

bool isBuilding(const Text& number) {
    return liesUnder(number, "2");
}

bool isRealProperty(const Text& number) {
    return liesUnder(number, "1") || isBuilding(number);
}

bool isMovable(const Text& number) {
    // As a plain negation, this also counts a blank number as movable.
    return !isRealProperty(number);
}

bool isMotorVehicle(const Text& number) {
    return liesUnder(number, "40107");
}

bool isBook(const Text& number) {
    return liesUnder(number, "503");
}

bool isSecurity(const Text& number) {
    return liesUnder(number, "8");
}

bool isRight(const Text& number) {
    return liesUnder(number, "9");
}

Text printedNumber(const Text& number, WorkArea area) {
    const bool lacksSix = area == WorkArea::NonConsumables && !liesUnder(number, "6");
    // In the non-consumables area "50101" becomes "650101", while "60101" stays as it is.
    return lacksSix ? "6" + number.trimmed() : number.trimmed();
}

Text serialText(std::int64_t serial) {
    // With equal widths, serials up to `lastSerial` sort as text in numeric order.
    return Text::zeroLed(serial, serialDigits);
}

Text realSerialText(std::int64_t serial) {
    return Text::zeroLed(serial, 4);
}

}  // namespace vurevidi
