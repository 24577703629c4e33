#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/value/decimal.h"

namespace vurevidi {

/// Text as the tables store it, in code page 950 bytes. Widths, positions and order are those of the bytes;
/// no cut, search or change of case ever splits a character.
///
/// A text read from a table has lost its trailing blanks. `==` and `<` compare the bytes exactly.
class Text {
public:
    static constexpr std::size_t npos = std::string::npos;

    Text() = default;
    /// From UTF-8. Throws `Error` when the code page lacks a character.
    Text(const char* utf8) : Text(std::string(utf8)) {}
    Text(const std::string& utf8);

    /// Nothing when the code page lacks a character.
    static std::optional<Text> fromUtf8(std::string_view utf8);
    static Text fromBytes(std::string_view bytes);
    /// Takes these bytes in place of its own, keeping the memory it has.
    void assignBytes(std::string_view bytes) { bytes_.assign(bytes); }
    /// `zeroLed(42, 5)` is "00042". A longer number is not cut.
    static Text zeroLed(std::int64_t number, std::size_t width);

    /// `rightAligned(42, 5)` is "   42". A longer figure is not cut.
    static Text rightAligned(Decimal figure, std::size_t width) {
        return rightAligned(figure.toString(), width);
    }
    static Text rightAligned(const Text& figure, std::size_t width, char fill = ' ');

    const std::string& bytes() const { return bytes_; }
    std::string utf8() const;
    /// In bytes: a Chinese character takes two.
    std::size_t size() const { return bytes_.size(); }
    std::size_t characterCount() const;
    /// Empty, or nothing but blanks.
    bool isBlank() const { return bytes_.find_first_not_of(' ') == npos; }
    /// The number that the text begins with; 0 when it begins with none.
    Decimal number() const { return Decimal::leading(bytes_); }
    std::int64_t toInt() const { return number().toInt(); }

    Text trimmed() const;
    Text rightTrimmed() const;
    /// The whole characters within the first, the last or the given `width` bytes; `from` counts from 0.
    Text left(std::size_t width) const;
    Text right(std::size_t width) const;
    Text mid(std::size_t from, std::size_t width = npos) const;
    /// `count` characters from character `from` on, counted from 0.
    Text characters(std::size_t from, std::size_t count = npos) const;
    /// Exactly `width` bytes: cut on the right, or filled on the named side.
    Text paddedRight(std::size_t width, char fill = ' ') const;
    Text paddedLeft(std::size_t width, char fill = ' ') const;
    Text upper() const;
    /// Every occurrence of `what` that does not overlap one before it, exchanged for `with`.
    Text replaced(const Text& what, const Text& with) const;
    /// How many occurrences `replaced` exchanges.
    std::size_t count(const Text& part) const;

    /// The byte position of the first or last occurrence, or `npos`. An empty text is never found.
    std::size_t find(const Text& part, std::size_t from = 0) const;
    std::size_t findLast(const Text& part) const;
    bool contains(const Text& part) const { return find(part) != npos; }
    bool endsWith(const Text& end) const;
    /// Trimmed, with `word` after it unless it ends with that already, so that 學府 and 學府段 both become
    /// 學府段. A blank text stays empty.
    Text endingIn(const Text& word) const;

    /// Equal once the blanks around both are gone.
    bool trimmedEquals(const Text& other) const;
    /// This text, filled with blanks as in its field, starts with `start`. Every text begins with "".
    bool beginsWith(const Text& start) const;
    /// Equal as far as the shorter of the two reaches. "" matches every text.
    bool equalsOverShorter(const Text& other) const;

    Text& operator+=(const Text& more) {
        bytes_ += more.bytes_;
        return *this;
    }
    friend Text operator+(Text a, const Text& b) { return std::move(a += b); }
    friend bool operator==(const Text&, const Text&) = default;
    friend std::strong_ordering operator<=>(const Text&, const Text&) = default;

private:
    /// Each start of `part` from the left, passing over what it covers; in one pass, as a long text needs.
    void eachOccurrence(const Text& part, const std::function<void(std::size_t)>& found) const;

    std::string bytes_;
};

/// A text's place in the order of its bytes, for sorting many: its first 16 bytes as two integers, so that
/// two texts are compared byte by byte only when they share those. It points into the text, which must stay
/// where it is while the order is used.
class TextOrder {
public:
    explicit TextOrder(const Text& text);

    friend std::strong_ordering operator<=>(const TextOrder& a, const TextOrder& b) {
        if (const auto first = a.high_ <=> b.high_; first != 0) return first;
        if (const auto second = a.low_ <=> b.low_; second != 0) return second;
        if (a.size_ > packed && b.size_ > packed) return a.rest() <=> b.rest();
        // Past the end a text counts as zero bytes, so the shorter one comes first.
        return a.size_ <=> b.size_;
    }
    friend bool operator==(const TextOrder& a, const TextOrder& b) { return (a <=> b) == 0; }

private:
    static constexpr std::size_t packed = 16;

    std::string_view rest() const { return std::string_view(text_->bytes()).substr(packed); }

    std::uint64_t high_ = 0, low_ = 0;
    std::size_t size_ = 0;
    const Text* text_ = nullptr;
};

}  // namespace vurevidi

template <>
struct std::hash<vurevidi::Text> {
    std::size_t operator()(const vurevidi::Text& text) const {
        return std::hash<std::string>()(text.bytes());
    }
};
