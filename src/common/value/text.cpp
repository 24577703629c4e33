/*
 * Builds, cuts, searches and rewrites text held as code page 950 bytes, where the second byte of a
 * Chinese character can equal an ASCII letter. Cuts, searches and case changes therefore step from
 * one character start to the next by `characterLength`. `mid`, `find` and `endsWith` get their
 * starting points from `boundaryFrom`, while `replaced` and `count` share the single pass of
 * `eachOccurrence`. Results are new texts; the one they are made from stays as it was.
 */
#include "common/value/text.h"

#include <algorithm>

#include "common/value/code_page.h"
#include "common/value/error.h"

namespace vurevidi {
namespace {

using cp950::characterLength;

std::string_view withoutBlanks(std::string_view bytes) {
    // A blank can be sought byte by byte, because no second byte of a character is as low as 0x20.
    const std::size_t first = bytes.find_first_not_of(' ');
    if (first == Text::npos) return {};
    return bytes.substr(first, bytes.find_last_not_of(' ') + 1 - first);
}

/// The first position at or after `wanted` where a character starts.
std::size_t boundaryFrom(std::string_view bytes, std::size_t wanted) {
    // The walk begins at 0 since a byte alone does not tell whether it starts a character. With a
    // two-byte character at 0, `wanted` 1 gives 2.
    std::size_t at = 0;
    while (at < wanted && at < bytes.size()) at += characterLength(bytes, at);
    return at;
}

std::size_t skipCharacters(std::string_view bytes, std::size_t at, std::size_t count) {
    for (; count > 0 && at < bytes.size(); --count) at += characterLength(bytes, at);
    return at;
}

}  // namespace

Text::Text(const std::string& utf8) {
    auto bytes = cp950::fromUtf8(utf8);
    if (!bytes) throw Error("「" + utf8 + "」含有 Big5 字集所沒有的字。");
    bytes_ = std::move(*bytes);
}

std::optional<Text> Text::fromUtf8(std::string_view utf8) {
    const auto bytes = cp950::fromUtf8(utf8);
    if (!bytes) return {};
    return fromBytes(*bytes);
}

TextOrder::TextOrder(const Text& text) : size_(text.size()), text_(&text) {
    const std::string& bytes = text.bytes();
    // The first byte goes into the highest bits, so comparing the integers compares the bytes from
    // the left: "AB" makes `high_` 0x4142000000000000.
    for (std::size_t at = 0; at < std::min(bytes.size(), packed); ++at) {
        // Without the unsigned cast, a byte from 0x80 up could turn negative and set all the bits
        // above it.
        const std::uint64_t byte = static_cast<unsigned char>(bytes[at]);
        if (at < 8) {
            high_ |= byte << (8 * (7 - at));
        } else {
            low_ |= byte << (8 * (15 - at));
        }
    }
}

Text Text::fromBytes(std::string_view bytes) {
    Text text;
    text.bytes_ = bytes;
    return text;
}

Text Text::zeroLed(std::int64_t number, std::size_t width) {
    std::string digits = std::to_string(number);
    // The zeros go in after a minus sign: -42 at width 5 becomes "-0042".
    if (digits.size() < width) digits.insert(number < 0, width - digits.size(), '0');
    return fromBytes(digits);
}

Text Text::rightAligned(const Text& figure, std::size_t width, char fill) {
    return figure.paddedLeft(std::max(width, figure.size()), fill);
}

std::string Text::utf8() const {
    return cp950::toUtf8(bytes_);
}

std::size_t Text::characterCount() const {
    std::size_t count = 0;
    for (std::size_t at = 0; at < size(); at += characterLength(bytes_, at)) ++count;
    return count;
}

Text Text::trimmed() const {
    return fromBytes(withoutBlanks(bytes_));
}

Text Text::rightTrimmed() const {
    // For an all-blank text the search gives `npos`, and adding 1 wraps to 0, which leaves
    // nothing.
    return fromBytes(std::string_view(bytes_).substr(0, bytes_.find_last_not_of(' ') + 1));
}

Text Text::left(std::size_t width) const {
    return fromBytes(cp950::cut(bytes_, width));
}

Text Text::right(std::size_t width) const {
    return mid(size() - std::min(width, size()));
}

Text Text::mid(std::size_t from, std::size_t width) const {
    if (from >= size()) return {};
    const std::size_t start = boundaryFrom(bytes_, from);
    // Bytes skipped to reach a character start still count against the width. Over two-byte
    // characters, `from` 1 and `width` 4 start at 2 with 3 bytes left, so one character comes
    // back.
    return fromBytes(
        cp950::cut(std::string_view(bytes_).substr(start), width - std::min(width, start - from)));
}

Text Text::characters(std::size_t from, std::size_t count) const {
    const std::size_t start = skipCharacters(bytes_, 0, from);
    return fromBytes(std::string_view(bytes_).substr(start, skipCharacters(bytes_, start, count) - start));
}

Text Text::paddedRight(std::size_t width, char fill) const {
    Text padded = left(width);
    // `left` stops short of a character that straddles the width, so a fill byte may be needed
    // even after a cut.
    padded.bytes_.resize(width, fill);
    return padded;
}

Text Text::paddedLeft(std::size_t width, char fill) const {
    Text padded = left(width);
    padded.bytes_.insert(0, width - padded.size(), fill);
    return padded;
}

Text Text::upper() const {
    Text folded = *this;
    for (std::size_t at = 0; at < size(); at += characterLength(bytes_, at)) {
        // Only character starts are tested; a second byte between 'a' and 'z' must stay, or the
        // character would become another.
        if (bytes_[at] >= 'a' && bytes_[at] <= 'z') folded.bytes_[at] -= 'a' - 'A';
    }
    return folded;
}

Text Text::replaced(const Text& what, const Text& with) const {
    Text result;
    std::size_t done = 0;
    eachOccurrence(what, [&](std::size_t at) {
        result.bytes_.append(bytes_, done, at - done).append(with.bytes_);
        done = at + what.size();
    });
    // What follows the last occurrence, or the whole text when there was none.
    result.bytes_.append(bytes_, done);
    return result;
}

std::size_t Text::count(const Text& part) const {
    std::size_t count = 0;
    eachOccurrence(part, [&](std::size_t) { ++count; });
    return count;
}

void Text::eachOccurrence(const Text& part, const std::function<void(std::size_t)>& found) const {
    // An empty part would match without moving `at`, and the loop would never end.
    if (part.size() == 0) return;
    for (std::size_t at = 0; at + part.size() <= size();) {
        if (bytes_.compare(at, part.size(), part.bytes_) == 0) {
            found(at);
            // Going on behind the match keeps occurrences apart: "AA" is met once in "AAA".
            at += part.size();
        } else {
            at += characterLength(bytes_, at);
        }
    }
}

std::size_t Text::find(const Text& part, std::size_t from) const {
    if (part.size() == 0) return npos;
    for (std::size_t at = boundaryFrom(bytes_, from); at + part.size() <= size();
         at += characterLength(bytes_, at)) {
        if (bytes_[at] == part.bytes_[0] && bytes_.compare(at, part.size(), part.bytes_) == 0) return at;
    }
    return npos;
}

std::size_t Text::findLast(const Text& part) const {
    std::size_t last = npos;
    // Going on at `at + 1` lets occurrences overlap, unlike `count`: the last "AA" in "AAA" is at
    // 1.
    for (std::size_t at = find(part); at != npos; at = find(part, at + 1)) last = at;
    return last;
}

bool Text::endsWith(const Text& end) const {
    // The bytes may match from the middle of a character, so the end must also begin at a
    // character start. `ends_with` comes first, as the subtraction would wrap for a longer `end`.
    return bytes_.ends_with(end.bytes_) && boundaryFrom(bytes_, size() - end.size()) == size() - end.size();
}

Text Text::endingIn(const Text& word) const {
    const Text text = trimmed();
    if (text.isBlank() || text.endsWith(word)) return text;
    return text + word;
}

bool Text::trimmedEquals(const Text& other) const {
    return withoutBlanks(bytes_) == withoutBlanks(other.bytes_);
}

bool Text::beginsWith(const Text& start) const {
    // Whatever `start` has beyond this text must be blank: "AB" begins with "AB  " but not with
    // "AB C".
    return equalsOverShorter(start) && start.bytes_.find_first_not_of(' ', size()) == npos;
}

bool Text::equalsOverShorter(const Text& other) const {
    const std::size_t shared = std::min(size(), other.size());
    return std::string_view(bytes_).substr(0, shared) == std::string_view(other.bytes_).substr(0, shared);
}

}  // namespace vurevidi
