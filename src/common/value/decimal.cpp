/*
 * Computes with exact decimals, each held as an integer count of units and a number of decimal
 * places. Sums, products and quotients are worked out in 128 bits and pass through `checked`,
 * which brings them back to 35 digits or throws. Rounding and division share `quotient`, the one
 * place where a rounding mode is applied. Text comes in through `scan` or the faster loop in
 * `leading`, and goes out through `fixedInto`, on which the other spellings build.
 */
#include "common/value/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "common/value/error.h"

namespace vurevidi {
namespace {

using Units = __int128;

constexpr int maxDigits = Decimal::mostDigits;
constexpr auto powersOfTen = [] {
    // 10^0 to 10^38; the next power would not fit 128 bits.
    std::array<Units, 39> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

[[noreturn]] void overflow() {
    throw Error("數值過大，無法計算。");
}

Units product(Units a, Units b) {
    Units result;
    if (__builtin_mul_overflow(a, b, &result)) overflow();
    return result;
}

// Multiplies by 10^`places`, which must not be negative. Zero returns early, so it can be aligned
// to any number of places without overflow.
Units shifted(Units units, int places) {
    if (places == 0 || units == 0) return units;
    if (places >= int(powersOfTen.size())) overflow();
    return product(units, powersOfTen[places]);
}

Units magnitude(Units units) {
    return units < 0 ? -units : units;
}

// Tests the magnitude, which leaves out the lowest 64-bit value; dividing that by -1 would
// overflow in `quotient`.
bool fitsInt64(Units units) {
    return magnitude(units) <= std::numeric_limits<std::int64_t>::max();
}

Units quotient(Units dividend, Units divisor, Rounding rounding) {
    // 64-bit division is several times faster, and nearly every amount fits it.
    const Units whole = fitsInt64(dividend) && fitsInt64(divisor)
                            ? std::int64_t(dividend) / std::int64_t(divisor)
                            : dividend / divisor;
    const Units rest = magnitude(dividend - whole * divisor);
    // Compares the rest with half the divisor without doubling it, which could overflow. A tie
    // moves away from zero: -25 / 10 gives -2 with rest 5, and then -3.
    if (rounding == Rounding::TowardZero || rest < magnitude(divisor) - rest) return whole;
    // The sign comes from the operands because `whole` may be 0: -5 / 10 has to become -1.
    return whole + ((dividend < 0) == (divisor < 0) ? 1 : -1);
}

std::string digitsOf(Units units) {
    if (!fitsInt64(units)) {
        const std::string low = digitsOf(units % powersOfTen[18]);
        return digitsOf(units / powersOfTen[18]) + std::string(18 - low.size(), '0') + low;
    }
    char buffer[20];
    return {buffer, std::to_chars(buffer, std::end(buffer), std::int64_t(units)).ptr};
}

// What `scan` found. `digits` is 0 when there was no number, and `rest` begins at the character
// that ended it.
struct Scanned {
    Units units = 0;
    int places = 0;
    int digits = 0;
    bool tooLong = false;
    std::string_view rest;
};

Scanned scan(std::string_view text) {
    Scanned number;
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (negative || text[at] == '+')) ++at;
    for (bool fraction = false; at < text.size(); ++at) {
        if (text[at] == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (text[at] < '0' || text[at] > '9') break;
        // From 10^34 on, the number already has 35 digits and can't take another. Leading zeros
        // don't count towards this.
        if (number.units >= powersOfTen[maxDigits - 1] || number.places == maxDigits) {
            number.tooLong = true;
            break;
        }
        number.units = number.units * 10 + (text[at] - '0');
        number.places += fraction;
        ++number.digits;
    }
    // A stored 12000.00000 computes as 12000, which keeps products short.
    for (std::size_t last = at; number.places > 0 && text[last - 1] == '0'; --last) {
        number.units = quotient(number.units, 10, Rounding::TowardZero);
        --number.places;
    }
    if (negative) number.units = -number.units;
    number.rest = text.substr(at);
    return number;
}

}  // namespace

// Sheds trailing zeros only as long as the number is too long, and throws rather than lose any
// other digit. 10^35 units with 2 places become 10^34 with 1 place; with 0 places they overflow.
Decimal Decimal::checked(Units units, int places) {
    while (magnitude(units) >= powersOfTen[maxDigits] || places > maxDigits) {
        if (places == 0 || units % 10 != 0) overflow();
        units /= 10;
        --places;
    }
    return {units, places};
}

Decimal Decimal::scaled(std::int64_t units, int places) {
    return checked(units, places);
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const Scanned number = scan(text);
    // A number with too many digits also ends up here, since its unread digits remain in `rest`.
    if (number.digits == 0 || number.rest.find_first_not_of(' ') != std::string_view::npos) return {};
    return Decimal(number.units, number.places);
}

Decimal Decimal::leading(std::string_view text) {
    // Nearly every stored figure has at most 18 digits, and is read in 64 bits.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (negative || text[at] == '+')) ++at;
    std::int64_t units = 0;
    int places = 0, digits = 0;
    constexpr int narrowDigits = 18;
    for (bool fraction = false; at < text.size(); ++at) {
        const char next = text[at];
        if (next == '.' && !fraction) {
            fraction = true;
        } else if (next >= '0' && next <= '9') {
            // Eighteen digits always fit 64 bits. A nineteenth only marks the number as too long
            // for this loop, and `scan` then reads the text again from its start.
            if (digits == narrowDigits) {
                ++digits;
                break;
            }
            units = units * 10 + (next - '0');
            places += fraction;
            ++digits;
        } else {
            break;
        }
    }
    if (digits <= narrowDigits) {
        // A stored 12000.00000 computes as 12000, which keeps products short.
        for (; places > 0 && units % 10 == 0; --places) units /= 10;
        return {Units(negative ? -units : units), places};
    }
    const Scanned number = scan(text);
    if (number.tooLong) overflow();
    return {number.units, number.places};
}

Decimal Decimal::withPlaces(int places, Rounding rounding) const {
    // Returns the number without padding it, so the result can have fewer places than asked for;
    // `fixedInto` adds the zeros.
    if (places >= places_) return *this;
    const int dropped = places_ - places;
    // Fewer than 36 digits round to nothing at 10^36 and beyond.
    if (dropped >= int(powersOfTen.size())) return 0;
    const Units kept = quotient(units_, powersOfTen[dropped], rounding);
    // 12345 at -2 places drops two digits to 123 and is scaled back to 12300. Rounding up can add
    // a digit there, hence the check.
    return places >= 0 ? Decimal(kept, places) : checked(product(kept, powersOfTen[-places]), 0);
}

std::int64_t Decimal::toInt() const {
    // Once truncated the number has no places left, so its units are the whole part.
    const Units whole = truncated().units_;
    if (!fitsInt64(whole)) overflow();
    return std::int64_t(whole);
}

std::string Decimal::toString() const {
    std::string text = fixed(places_);
    // A whole number must not reach the trimming below, which would turn 1200 into 12.
    if (places_ == 0) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Decimal::fixed(int places) const {
    std::string text(fixedRoom(places), '\0');
    text.resize(fixedInto(places, text.data()));
    return text;
}

std::size_t Decimal::fixedInto(int places, char* out) const {
    const Decimal shown = rounded(places);
    // The digits of the magnitude, from the right; 2^119 has 36 of them.
    char digits[40];
    char* const end = std::end(digits);
    char* first = end;
    Units rest = magnitude(shown.units_);
    if (rest <= Units(std::numeric_limits<std::uint64_t>::max())) {
        // The test of `first` makes zero write one digit.
        for (auto small = std::uint64_t(rest); first == end || small > 0; small /= 10)
            *--first = char('0' + small % 10);
    } else {
        for (; rest > 0; rest /= 10) *--first = char('0' + int(rest % 10));
    }
    char* next = out;
    // The sign is taken after rounding, so -0.004 to 2 places reads "0.00" and not "-0.00".
    if (shown.units_ < 0) *next++ = '-';
    if (places <= 0) return std::size_t(std::copy(first, end, next) - out);

    // The number may have fewer decimals than the places ask for, which then end in zeros; one less than 1
    // has a 0 before the point and zeros after it.
    const auto given = std::size_t(end - first), after = std::size_t(places - shown.places_);
    // 0.05 to 3 places has one digit given and one zero after it: "0.", one zero to fill, "5" and
    // "0" make "0.050".
    if (given + after <= std::size_t(places)) {
        *next++ = '0';
        *next++ = '.';
        next = std::fill_n(next, std::size_t(places) - given - after, '0');
        next = std::copy(first, end, next);
    } else {
        // 1234.5 to 2 places has five digits given and one zero after them, so 5 + 1 - 2 = 4
        // digits stand before the point: "1234.50".
        const std::size_t whole = given + after - std::size_t(places);
        next = std::copy(first, first + whole, next);
        *next++ = '.';
        next = std::copy(first + whole, end, next);
    }
    next = std::fill_n(next, after, '0');
    return std::size_t(next - out);
}

std::string Decimal::grouped(int places) const {
    std::string text = fixed(places);
    const int firstDigit = text[0] == '-';
    // Works leftwards from the point, or from the end if there is none, so an insertion doesn't
    // shift the places still to come. Stopping at the first digit keeps "-123" from becoming
    // "-,123".
    for (int at = int(std::min(text.find('.'), text.size())) - 3; at > firstDigit; at -= 3) {
        text.insert(at, 1, ',');
    }
    return text;
}

// Aligns both to the larger number of places: 1.5 + 0.25 adds 150 and 25 to 175 units at 2 places.
Decimal operator+(Decimal a, Decimal b) {
    const int places = std::max<int>(a.places_, b.places_);
    Units sum;
    if (__builtin_add_overflow(shifted(a.units_, places - a.places_), shifted(b.units_, places - b.places_),
                               &sum)) {
        overflow();
    }
    return Decimal::checked(sum, places);
}

Decimal operator*(Decimal a, Decimal b) {
    // Units multiply and places add: 1.5 * 0.25 is 15 * 25 = 375 units at 3 places, 0.375.
    return Decimal::checked(product(a.units_, b.units_), a.places_ + b.places_);
}

Decimal divide(Decimal dividend, Decimal divisor, int places, Rounding rounding) {
    if (divisor.isZero()) throw Error("除數為 0，無法計算。");
    if (places < 0) {
        if (-places >= int(powersOfTen.size())) overflow();
        const Decimal unit(powersOfTen[-places], 0);
        // Divides by the larger unit and multiplies back: 12345 / 1 to -2 places is 12345 / 100 =
        // 123, then 12300.
        return divide(dividend, divisor * unit, 0, rounding) * unit;
    }
    // Scales so that the integer quotient already counts in the wanted places: 10 / 0.3 to 2
    // places shifts by 3, and 10000 / 3 = 3333 stands for 33.33. A negative shift enlarges the
    // divisor instead, so that no digit is dropped before the one rounding.
    const int shift = places + divisor.places_ - dividend.places_;
    const Units above = shifted(dividend.units_, std::max(shift, 0));
    const Units below = shifted(divisor.units_, std::max(-shift, 0));
    return Decimal::checked(quotient(above, below, rounding), places);
}

std::strong_ordering operator<=>(Decimal a, Decimal b) {
    if (a.places_ == b.places_) return Units(a.units_) <=> Units(b.units_);
    // Swaps the operands and reverses the answer, so that below `a` has the fewer places and is
    // the one to scale. 1.5 and 1.50 compare equal.
    if (a.places_ > b.places_) return 0 <=> (b <=> a);
    Units aligned;
    // A number too large to align is further from zero than any Decimal of that many places.
    if (__builtin_mul_overflow(Units(a.units_), powersOfTen[b.places_ - a.places_], &aligned)) {
        return a.sign() <=> 0;
    }
    return aligned <=> Units(b.units_);
}

// Receives the literal as it is spelled, so `12'000.50_dec` stays exact. A spelling that `parse`
// refuses, such as one with an exponent, throws from `value`.
Decimal operator""_dec(const char* digits) {
    std::string plain = digits;
    std::erase(plain, '\'');
    return Decimal::parse(plain).value();
}

}  // namespace vurevidi
