#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/table/patch.h"

namespace vurevidi {

/// An FPT file in memory. A changed memo is appended, never overwritten.
class MemoFile {
public:
    /// An empty file. `name` is what error messages call it.
    explicit MemoFile(std::string name);
    MemoFile(std::string name, std::string bytes);

    /// Block 0 is the empty memo. Throws `Error` when the memo lies outside the file.
    std::string_view read(std::uint32_t block) const;
    /// Returns the memo's block.
    std::uint32_t append(std::string_view text);

    const std::string& bytes() const { return bytes_; }
    /// What was appended since the last call.
    std::vector<Patch> takeUnsaved();

private:
    std::string name_;
    std::string bytes_;
    std::size_t blockSize_;
    std::size_t savedSize_;
};

}  // namespace vurevidi
