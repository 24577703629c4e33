/*
 * Converts between unsigned numbers and raw bytes, lowest or highest byte first, for lengths up to
 * the 8 bytes that a number holds.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Whole numbers in binary file formats. The caller has checked that the bytes are there.
namespace vurevidi::bytes {

inline std::uint64_t readLittle(std::string_view from, std::size_t at, int length) {
    std::uint64_t number = 0;
    // Without the cast, a byte of 0x80 or more could spread its sign over the bytes already read.
    for (int i = length - 1; i >= 0; --i) number = number << 8 | std::uint8_t(from[at + i]);
    return number;
}

inline std::uint64_t readBig(std::string_view from, std::size_t at, int length) {
    std::uint64_t number = 0;
    for (int i = 0; i < length; ++i) number = number << 8 | std::uint8_t(from[at + i]);
    return number;
}

inline std::string little(std::uint64_t number, int length) {
    std::string bytes;
    // What does not fit the length is dropped: 0x1234 in one byte gives 0x34.
    for (int i = 0; i < length; ++i) bytes += char(number >> 8 * i);
    return bytes;
}

inline std::string big(std::uint64_t number, int length) {
    const std::string bytes = little(number, length);
    return {bytes.rbegin(), bytes.rend()};
}

}  // namespace vurevidi::bytes
