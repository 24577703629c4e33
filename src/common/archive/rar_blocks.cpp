#include <zlib.h>

#include <cstdint>

#include "common/archive/rar.h"
#include "common/table/packed_bytes.h"

/// A RAR 5 archive is a signature and then blocks. Each has a checksum, the size of its header, the header
/// (which begins with the block's type and flags), and perhaps data.
namespace vurevidi::rar {
namespace {

constexpr std::string_view signature{"Rar!\x1A\x07\x01\x00", 8};
constexpr std::string_view rar4Signature{"Rar!\x1A\x07\x00", 7};

enum BlockType : std::uint64_t { MainBlock = 1, FileBlock = 2, EncryptionBlock = 4, EndBlock = 5 };
constexpr std::uint64_t noFlags = 0, hasExtraArea = 1, hasData = 2;
constexpr std::uint64_t hasTime = 2, hasChecksum = 4;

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

void appendHeader(std::string& out, const std::string& header) {
    const std::string sized = numbers({header.size()}) + header;
    pack(out, checksum(sized));
    out += sized;
}

std::string headerOf(const File& file) {
    constexpr std::uint64_t ordinaryFile = 0x20, stored = 0, windowsAttributes = 0;
    const auto& [name, bytes] = file.entry;
    std::string header =
        numbers({FileBlock, hasData, bytes.size(), hasTime | hasChecksum, bytes.size(), ordinaryFile});
    pack(header, std::uint32_t(file.modified), checksum(bytes));
    return header + numbers({stored, windowsAttributes, name.size()}) + name;
}

std::optional<std::uint32_t> readFileChecksum(Unpacker header) {
    const std::uint64_t flags = readNumber(header);
    readNumber(header);  // the unpacked size
    readNumber(header);  // the attributes
    if (flags & hasTime) header.skip(sizeof(std::uint32_t));
    if (flags & hasChecksum) return header.read<std::uint32_t>();
    return {};
}

Checksums rar5Checksums(Unpacker in) {
    for (Checksums checksums;;) {
        Unpacker header(in.take(readNumber(in.skip(sizeof(std::uint32_t)))));
        const std::uint64_t type = readNumber(header);
        const std::uint64_t flags = readNumber(header);
        if (type == EndBlock) return checksums;
        if (type == EncryptionBlock) throw Error("壓縮檔受密碼保護。");
        if (flags & hasExtraArea) readNumber(header);
        if (flags & hasData) in.skip(readNumber(header));
        if (type == FileBlock) checksums.push_back(readFileChecksum(header));
    }
}

/// In the older format a header begins with fixed fields, and the end block may be missing.
Checksums rar4Checksums(Unpacker in) {
    constexpr std::uint8_t fileBlock = 0x74, endBlock = 0x7B;
    constexpr std::uint16_t isFollowedByData = 0x8000;
    constexpr std::size_t fixedFields = 7, sizeAndHostSystem = 5;
    Checksums checksums;
    do {
        const auto type = in.skip(sizeof(std::uint16_t)).read<std::uint8_t>();
        const auto flags = in.read<std::uint16_t>();
        Unpacker header(in.take(in.read<std::uint16_t>() - fixedFields));
        if (type == endBlock) break;
        if (flags & isFollowedByData) in.skip(header.read<std::uint32_t>());
        if (type == fileBlock) checksums.push_back(header.skip(sizeAndHostSystem).read<std::uint32_t>());
    } while (in.left() > 0 || checksums.empty());
    return checksums;
}

}  // namespace

std::uint32_t checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string archiveOf(const std::vector<File>& files) {
    constexpr std::size_t roomForHeaders = 64;
    std::size_t size = roomForHeaders;
    for (const auto& [entry, modified] : files)
        size += roomForHeaders + entry.name.size() + entry.bytes.size();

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

Checksums statedChecksums(std::string_view archive) {
    if (archive.starts_with(signature)) return rar5Checksums(Unpacker(archive).skip(signature.size()));
    if (archive.starts_with(rar4Signature))
        return rar4Checksums(Unpacker(archive).skip(rar4Signature.size()));
    throw Error("不是 RAR 壓縮檔。");
}

}  // namespace vurevidi::rar
