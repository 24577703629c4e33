#include "common/table/digest.h"

#include <sodium.h>

#include "common/table/bytes.h"
#include "common/value/error.h"

namespace vurevidi {

std::string digestOf(std::string_view bytes) {
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw Error("無法啟動雜湊功能。");
    std::string digest(crypto_generichash_BYTES_MIN, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
    return digest;
}

BlockDigests BlockDigests::of(std::string_view contents) {
    BlockDigests digests{contents.size()};
    for (std::uint64_t at = 0; at < contents.size(); at += blockSize) {
        digests.blocks.push_back(digestOf(contents.substr(at, blockSize)));
    }
    return digests;
}

BlockDigests BlockDigests::of(Files& files, const Path& file, std::uint64_t size) {
    // A few blocks at a time, so that a large table costs no more memory than a small one.
    constexpr std::uint64_t readSize = 16 * blockSize;
    BlockDigests digests;
    for (std::uint64_t at = 0; at < size; at += readSize) {
        const std::string bytes = files.readAt(file, at, std::min(readSize, size - at));
        BlockDigests part = of(bytes);
        digests.size += part.size;
        digests.blocks.insert(digests.blocks.end(), part.blocks.begin(), part.blocks.end());
        if (bytes.size() < readSize) break;
    }
    return digests;
}

std::string BlockDigests::whole() const {
    std::string all = bytes::little(size, 8);
    for (const std::string& block : blocks) all += block;
    return digestOf(all);
}

}  // namespace vurevidi
