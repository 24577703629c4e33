#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vurevidi {

enum class Rounding { HalfAwayFromZero, TowardZero };

/// An exact decimal number of up to 35 digits.
///
/// Sums, differences and products are exact. Digits are lost only where the caller asks for it, in
/// `rounded`, `truncated` and `divide`. A result that does not fit throws `Error`.
class Decimal {
public:
    /// The most digits that a Decimal holds.
    static constexpr int mostDigits = 35;

    constexpr Decimal() = default;
    template <std::integral Integer>
    constexpr Decimal(Integer whole) : units_(whole) {}
    template <std::floating_point Float>
    Decimal(Float) = delete;

    /// `units` / 10^`places`.
    static Decimal scaled(std::int64_t units, int places);
    /// A plain number such as "-12.50", blanks around it allowed; nothing for any other text.
    static std::optional<Decimal> parse(std::string_view text);
    /// The number that the text begins with, after blanks; 0 when it begins with none.
    static Decimal leading(std::string_view text);

    bool isZero() const { return units_ == 0; }
    bool isWhole() const { return truncated() == *this; }
    int sign() const { return (units_ > 0) - (units_ < 0); }
    Decimal abs() const { return units_ < 0 ? -*this : *this; }

    /// Half away from zero, the rounding of all amounts. Negative places round to tens, hundreds and so on.
    Decimal rounded(int places = 0) const { return withPlaces(places, Rounding::HalfAwayFromZero); }
    Decimal truncated(int places = 0) const { return withPlaces(places, Rounding::TowardZero); }
    /// The whole part.
    std::int64_t toInt() const;

    /// As short as it can be: "1234.5".
    std::string toString() const;
    /// Rounded to exactly `places` decimals: "1234.50".
    std::string fixed(int places = 0) const;
    /// The most characters that `fixed(places)` has.
    static constexpr std::size_t fixedRoom(int places) { return std::size_t(places > 0 ? places : 0) + 40; }
    /// `fixed(places)` written into `out`, which has room for `fixedRoom(places)` characters; returns how
    /// many it wrote. For writers that spell many numbers.
    std::size_t fixedInto(int places, char* out) const;
    /// `fixed` with thousands separators: "1,234.50".
    std::string grouped(int places = 0) const;

    Decimal operator-() const { return {-Units(units_), places_}; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal divide(Decimal dividend, Decimal divisor, int places, Rounding rounding);
    friend std::strong_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    using Units = __int128;

    constexpr Decimal(Units units, int places) : units_(units), places_(places) {}
    static Decimal checked(Units units, int places);
    Decimal withPlaces(int places, Rounding rounding) const;

    Units units_ : 120 = 0;
    int places_ : 8 = 0;
};

/// The quotient to `places` decimals, or to tens, hundreds and so on for negative places. Dividing by zero
/// throws `Error`.
Decimal divide(Decimal dividend, Decimal divisor, int places, Rounding rounding);

/// An exact literal: `0.05_dec`.
Decimal operator""_dec(const char* digits);

}  // namespace vurevidi
