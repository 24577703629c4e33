#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Code page 950 (Big5). Its user-defined characters map to Unicode's private use area as they do on
/// Windows, so they survive a round trip.
namespace vurevidi::cp950 {

/// The length, 1 or 2 bytes, of the character that starts at `at`.
inline std::size_t characterLength(std::string_view bytes, std::size_t at) {
    const unsigned char lead = bytes[at];
    return lead >= 0x81 && lead <= 0xFE && at + 1 < bytes.size() ? 2 : 1;
}

/// The longest run of whole characters at the start of `bytes` that fits `width` bytes.
std::string_view cut(std::string_view bytes, std::size_t width);

/// Bytes that are no character come out as U+FFFD.
std::string toUtf8(std::string_view bytes);

/// Nothing when the code page lacks one of the characters.
std::optional<std::string> fromUtf8(std::string_view utf8);

}  // namespace vurevidi::cp950
