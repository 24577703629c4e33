#pragma once

#include <algorithm>
#include <string>

#include "common/value/text.h"

namespace vurevidi::periodic {

/// A typed code as part of a file's name, in UTF-8. Path separators and control characters become "_", so
/// that no code can lead out of the folder.
inline std::string inFileName(const Text& code) {
    std::string name = code.utf8();
    std::ranges::replace_if(
        name, [](unsigned char byte) { return byte == '/' || byte == '\\' || byte < ' ' || byte == 0x7F; },
        '_');
    return name;
}

}  // namespace vurevidi::periodic
