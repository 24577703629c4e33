#include <zlib.h>

#include <cstdint>

#include "common/archive/rar.h"
#include "common/value/packed_bytes.h"

/// A RAR 5 archive is a signature and then blocks. Each has a checksum, the size of its header, the header
/// (which begins with the block's type and flags), and perhaps data.
namespace vurevidi::rar {
namespace {

constexpr std::string_view signature{"Rar!\x1A\x07\x01\x00", 8};

enum BlockType : std::uint64_t { MainBlock = 1, FileBlock = 2, EncryptionBlock = 4, EndBlock = 5 };
constexpr std::uint64_t noFlags = 0, hasExtraArea = 1, hasData = 2;

// A number takes seven bits a byte, the lowest first; the eighth says that more follow.
constexpr int bitsPerByte = 7;
constexpr std::uint8_t moreFollow = 0x80;

std::string numbers(std::initializer_list<std::uint64_t> values) {
    std::string out;
    for (std::uint64_t value : values) {
        for (; value >= moreFollow; value >>= bitsPerByte) out += char(value | moreFollow);
        out += char(value);
    }
    return out;
}

std::uint64_t readNumber(Unpacker& in) {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += bitsPerByte) {
        const auto byte = in.read<std::uint8_t>();
        value |= std::uint64_t(byte & ~moreFollow) << shift;
        if (byte < moreFollow) return value;
    }
    throw Error("檔案已損毀。");
}

std::uint32_t checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

void appendHeader(std::string& out, const std::string& header) {
    const std::string sized = numbers({header.size()}) + header;
    pack(out, checksum(sized));
    out += sized;
}

std::string headerOf(const File& file) {
    constexpr std::uint64_t hasTimeAndChecksum = 0x06, ordinaryFile = 0x20, stored = 0, windowsAttributes = 0;
    const auto& [name, bytes] = file.entry;
    std::string header = numbers({FileBlock, hasData, bytes.size(), hasTimeAndChecksum, bytes.size(), ordinaryFile});
    pack(header, std::uint32_t(file.modified), checksum(bytes));
    return header + numbers({stored, windowsAttributes, name.size()}) + name;
}

}  // namespace

std::string archiveOf(const std::vector<File>& files) {
    constexpr std::size_t roomForHeaders = 64;
    std::size_t size = roomForHeaders;
    for (const auto& [entry, modified] : files) size += roomForHeaders + entry.name.size() + entry.bytes.size();

    std::string out(signature);
    out.reserve(size);
    appendHeader(out, numbers({MainBlock, noFlags, noFlags}));
    for (const File& file : files) {
        appendHeader(out, headerOf(file));
        out += file.entry.bytes;
    }
    appendHeader(out, numbers({EndBlock, noFlags, noFlags}));
    return out;
}

std::optional<std::size_t> entryCount(std::string_view archive) {
    if (!archive.starts_with(signature)) return {};
    Unpacker in(archive.substr(signature.size()));
    for (std::size_t count = 0;;) {
        Unpacker header(in.take(readNumber(in.skip(sizeof(std::uint32_t)))));
        const std::uint64_t type = readNumber(header);
        const std::uint64_t flags = readNumber(header);
        if (type == EndBlock) return count;
        if (type == EncryptionBlock) throw Error("壓縮檔受密碼保護。");
        if (type == FileBlock) ++count;
        if (flags & hasExtraArea) readNumber(header);
        if (flags & hasData) in.skip(readNumber(header));
    }
}

}  // namespace vurevidi::rar
