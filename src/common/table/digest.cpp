/*
 * Hashes contents in blocks of 64 KiB, from memory, from a file or piece by piece while they are
 * written. The three ways cut at the same places and leave a shorter last block, so equal contents
 * give equal digests whichever way was taken. `whole` then folds the size and the block digests
 * into one.
 */
#include "common/table/digest.h"

#include <xxhash.h>

#include <utility>

#include "common/table/bytes.h"
#include "common/value/threads.h"

namespace vurevidi {

// Sixteen bytes, low half first, in a fixed byte order that does not depend on the machine.
std::string digestOf(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return bytes::little(hash.low64, 8) + bytes::little(hash.high64, 8);
}

BlockDigests BlockDigests::of(std::string_view contents) {
    // The blocks of a large file are hashed in stretches on several threads, each into its own places.
    constexpr std::size_t blocksPerStretch = 64;
    BlockDigests digests{contents.size()};
    // Rounded up: 65537 bytes make two blocks, and no bytes make none. The list gets its full size
    // before the threads start, because growing it would move the places they write to.
    digests.blocks.resize((contents.size() + blockSize - 1) / blockSize);
    const std::size_t stretches = (digests.blocks.size() + blocksPerStretch - 1) / blocksPerStretch;
    onThreads(stretches,
              [&](std::size_t stretch) {
                  const std::size_t first = stretch * blocksPerStretch;
                  for (std::size_t block = first;
                       block < std::min(digests.blocks.size(), first + blocksPerStretch); ++block) {
                      digests.blocks[block] = digestOf(contents.substr(block * blockSize, blockSize));
                  }
              },
              {.itemsPerThread = 2});
    return digests;
}

// `readSize` must stay a multiple of `blockSize`, or short blocks would appear in the middle of
// the list.
BlockDigests BlockDigests::of(Files& files, const Path& file, std::uint64_t size) {
    // A few blocks at a time, so that a large table costs no more memory than a small one.
    constexpr std::uint64_t readSize = 16 * blockSize;
    BlockDigests digests;
    for (std::uint64_t at = 0; at < size; at += readSize) {
        const std::string bytes = files.readAt(file, at, std::min(readSize, size - at));
        BlockDigests part = of(bytes);
        digests.size += part.size;
        digests.blocks.insert(digests.blocks.end(), part.blocks.begin(), part.blocks.end());
        // A short read is the end of the file, so `size` counts the bytes really read.
        if (bytes.size() < readSize) break;
    }
    return digests;
}

std::string BlockDigests::whole() const {
    std::string all = bytes::little(size, 8);
    all.reserve(all.size() + blocks.size() * 16);
    for (const std::string& block : blocks) all += block;
    return digestOf(all);
}

// Between calls `partial_` is shorter than a block. With 10 KiB held, adding 60 KiB takes 54 to
// fill the block and keeps 6.
void BlockDigester::add(std::string_view bytes) {
    digests_.size += bytes.size();
    if (!partial_.empty()) {
        const std::size_t taken =
            std::min<std::size_t>(bytes.size(), BlockDigests::blockSize - partial_.size());
        partial_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (partial_.size() < BlockDigests::blockSize) return;
        digests_.blocks.push_back(digestOf(partial_));
        partial_.clear();
    }
    for (; bytes.size() >= BlockDigests::blockSize; bytes.remove_prefix(BlockDigests::blockSize)) {
        digests_.blocks.push_back(digestOf(bytes.substr(0, BlockDigests::blockSize)));
    }
    partial_.assign(bytes);
}

// Contents that end on a block boundary get no empty block at the end. The digester is left empty,
// ready for other contents.
BlockDigests BlockDigester::finish() {
    if (!partial_.empty()) digests_.blocks.push_back(digestOf(partial_));
    partial_.clear();
    return std::exchange(digests_, {});
}

}  // namespace vurevidi
