#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/table/files.h"

namespace vurevidi {

/// A short hash that tells one content from another. It is no seal against someone who can write the data
/// root: it only tells whether a file is still in a state that a journal describes.
std::string digestOf(std::string_view bytes);

/// The hashes of a file's blocks. A change to a large file is hashed again only where it touches it.
struct BlockDigests {
    static constexpr std::uint64_t blockSize = 64 * 1024;

    std::uint64_t size = 0;
    std::vector<std::string> blocks;

    static BlockDigests of(std::string_view contents);
    /// The first `size` bytes of a file, read block by block; fewer when the file ends earlier.
    static BlockDigests of(Files& files, const Path& file, std::uint64_t size);
    static BlockDigests of(Files& files, const Path& file) { return of(files, file, files.size(file)); }

    /// One digest of the size and all blocks.
    std::string whole() const;
};

/// Hashes bytes while they are written, in pieces of any size, so that they need not be read back.
class BlockDigester {
public:
    void add(std::string_view bytes);
    /// The digests of all the bytes added.
    BlockDigests finish();

private:
    BlockDigests digests_;
    /// The start of the block that is not full yet.
    std::string partial_;
};

}  // namespace vurevidi
