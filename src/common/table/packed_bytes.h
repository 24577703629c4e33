#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/value/error.h"

/// Binary file formats, which all store their numbers lowest byte first.
namespace vurevidi {

static_assert(std::endian::native == std::endian::little);

/// Appends each number in as many bytes as its type has.
template <class... Numbers>
requires(std::is_arithmetic_v<Numbers>&&...) void pack(std::string& out, Numbers... numbers) {
    char bytes[(sizeof(Numbers) + ...)];
    char* next = bytes;
    ((std::memcpy(next, &numbers, sizeof numbers), next += sizeof numbers), ...);
    out.append(bytes, sizeof bytes);
}

/// Reads bytes that cannot be trusted from front to back. Reading past their end throws `Error`.
class Unpacker {
public:
    explicit Unpacker(std::string_view bytes) : rest_(bytes) {}

    std::size_t left() const { return rest_.size(); }

    std::string_view take(std::size_t count) {
        if (count > rest_.size()) throw Error("檔案不完整或已損毀。");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    Unpacker& skip(std::size_t count) {
        take(count);
        return *this;
    }

    template <class Number>
    Number read() {
        Number number;
        std::memcpy(&number, take(sizeof number).data(), sizeof number);
        return number;
    }

private:
    std::string_view rest_;
};

}  // namespace vurevidi
