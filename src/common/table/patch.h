#pragma once

#include <cstdint>
#include <string>

namespace vurevidi {

/// Bytes to be written at one place of a file.
struct Patch {
    std::uint64_t offset = 0;
    std::string bytes;
};

}  // namespace vurevidi
