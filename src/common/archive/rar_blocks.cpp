#include <zlib.h>

#include <cstdint>

#include "common/archive/rar.h"
#include "common/table/packed_bytes.h"

/// A RAR 5 archive is a signature and then blocks. Each has a checksum, the size of its header, the header
/// (which begins with the block's type and flags), and perhaps data. A RAR 4 archive has blocks too, whose
/// headers begin with fixed fields.
namespace vurevidi::rar {
namespace {

constexpr std::string_view signature{"Rar!\x1A\x07\x01\x00", 8};
constexpr std::string_view rar4Signature{"Rar!\x1A\x07\x00", 7};

enum BlockType : std::uint64_t { MainBlock = 1, FileBlock = 2, EncryptionBlock = 4, EndBlock = 5 };
constexpr std::uint64_t noFlags = 0, hasExtraArea = 1, hasData = 2;
constexpr std::uint64_t isFolder = 1, hasTime = 2, hasChecksum = 4;

// A number takes seven bits a byte, the lowest first; the eighth says that more follow.
constexpr int bitsPerByte = 7;
constexpr std::uint8_t moreFollow = 0x80;
constexpr std::size_t longestNumber = 10;

[[noreturn]] void damaged() {
    throw Error("檔案已損毀。");
}
[[noreturn]] void encrypted() {
    throw Error("壓縮檔受密碼保護，無法還原。");
}
[[noreturn]] void encryptedNames() {
    throw Error("壓縮檔的檔名受密碼保護，無法還原。");
}
[[noreturn]] void volume() {
    throw Error("這是分割成數個檔案的壓縮檔，無法還原。");
}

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
    damaged();
}

/// Reads headers at given places of an archive that may end anywhere.
class Headers {
public:
    Headers(Files& files, Path archive) : files_(files), archive_(std::move(archive)) {
        size_ = files_.size(archive_);
    }

    std::uint64_t size() const { return size_; }

    std::string at(std::uint64_t offset, std::size_t count, bool mayBeShorter = false) {
        if (offset > size_) damaged();
        std::string bytes = files_.readAt(archive_, offset, count);
        if (!mayBeShorter && bytes.size() != count) damaged();
        return bytes;
    }

private:
    Files& files_;
    Path archive_;
    std::uint64_t size_ = 0;
};

constexpr std::uint64_t unixHost = 1, rar4UnixHost = 3;
constexpr std::uint32_t fileTypeBits = 0xF000, unixLink = 0xA000, unixFolder = 0x4000;

Stated::Kind kindOfUnixMode(std::uint64_t mode) {
    if ((mode & fileTypeBits) == unixLink) return Stated::Link;
    if ((mode & fileTypeBits) == unixFolder) return Stated::Folder;
    return Stated::File;
}

/// A file header after the block's type, flags and sizes; `extra` is the area at its end.
Stated rar5File(Unpacker header, Unpacker extra) {
    Stated stated;
    const std::uint64_t flags = readNumber(header);
    stated.size = readNumber(header);
    const std::uint64_t attributes = readNumber(header);
    if (flags & hasTime) header.skip(sizeof(std::uint32_t));
    if (flags & hasChecksum) stated.checksum = header.read<std::uint32_t>();
    constexpr int methodShift = 7;
    constexpr std::uint64_t methodBits = 7;
    stated.compressed = ((readNumber(header) >> methodShift) & methodBits) != 0;
    const std::uint64_t host = readNumber(header);
    if (flags & isFolder) stated.kind = Stated::Folder;
    if (host == unixHost && stated.kind == Stated::File) stated.kind = kindOfUnixMode(attributes);

    constexpr std::uint64_t encryptionRecord = 1, redirectionRecord = 5;
    while (extra.left() > 0) {
        Unpacker record(extra.take(readNumber(extra)));
        const std::uint64_t type = readNumber(record);
        if (type == encryptionRecord) encrypted();
        if (type == redirectionRecord) stated.kind = Stated::Link;
    }
    return stated;
}

Contents rar5Contents(Headers& archive) {
    constexpr std::uint64_t isVolume = 1;
    constexpr std::uint64_t continuesFromBefore = 8, continuesAfter = 16;
    Contents contents;
    for (std::uint64_t offset = signature.size();;) {
        const std::string start = archive.at(offset + sizeof(std::uint32_t), longestNumber, true);
        Unpacker sizeField(start);
        const std::uint64_t headerSize = readNumber(sizeField);
        // Sizes beyond the archive's own would overflow the sums below.
        if (headerSize > archive.size()) damaged();
        const std::size_t sizeLength = start.size() - sizeField.left();
        const std::string sized = archive.at(offset + sizeof(std::uint32_t), sizeLength + headerSize);
        if (Unpacker(archive.at(offset, sizeof(std::uint32_t))).read<std::uint32_t>() != checksum(sized))
            damaged();

        Unpacker header(std::string_view(sized).substr(sizeLength));
        const std::uint64_t type = readNumber(header);
        const std::uint64_t flags = readNumber(header);
        const std::uint64_t extraSize = flags & hasExtraArea ? readNumber(header) : 0;
        const std::uint64_t dataSize = flags & hasData ? readNumber(header) : 0;
        if (extraSize > header.left() || dataSize > archive.size()) damaged();
        offset += sizeof(std::uint32_t) + sized.size() + dataSize;
        if (offset > archive.size()) damaged();
        if (flags & (continuesFromBefore | continuesAfter)) volume();

        const std::size_t fieldsSize = header.left() - extraSize;
        Unpacker fields(header.take(fieldsSize));
        // Some archivers leave out the flags of the main and the end block when there are none.
        const auto archiveFlags = [&] { return fields.left() > 0 ? readNumber(fields) : 0; };
        if (type == MainBlock && (archiveFlags() & isVolume)) volume();
        if (type == EncryptionBlock) encryptedNames();
        if (type == FileBlock) contents.entries.push_back(rar5File(fields, header));
        if (type == EndBlock) {
            if (archiveFlags() & isVolume) volume();
            return contents;
        }
    }
}

Stated::Kind rar4Kind(std::uint16_t flags, std::uint8_t host, std::uint32_t attributes) {
    constexpr std::uint16_t folderBits = 0xE0;
    constexpr std::uint32_t windowsFolder = 0x10;
    if ((flags & folderBits) == folderBits) return Stated::Folder;
    if (host == rar4UnixHost) return kindOfUnixMode(attributes);
    return attributes & windowsFolder ? Stated::Folder : Stated::File;
}

Contents rar4Contents(Headers& archive) {
    constexpr std::uint8_t mainBlock = 0x73, fileBlock = 0x74, endBlock = 0x7B;
    constexpr std::uint16_t isVolume = 0x0001, namesEncrypted = 0x0080;
    constexpr std::uint16_t splitBefore = 0x01, splitAfter = 0x02, isEncrypted = 0x04, largeFile = 0x100;
    constexpr std::uint16_t isFollowedByData = 0x8000;
    constexpr std::uint8_t stored = 0x30;
    constexpr std::size_t fixedFields = 7;
    constexpr std::uint16_t checksumBits = 0xFFFF;
    Contents contents{.older = true};
    for (std::uint64_t offset = rar4Signature.size();;) {
        const std::string fixed = archive.at(offset, fixedFields);
        Unpacker in(fixed);
        const auto stated = in.read<std::uint16_t>();
        const auto type = in.read<std::uint8_t>();
        const auto flags = in.read<std::uint16_t>();
        const auto size = in.read<std::uint16_t>();
        if (size < fixedFields) damaged();
        const std::string rest = archive.at(offset + fixedFields, size - fixedFields);
        Unpacker header(rest);
        std::uint64_t dataSize = flags & isFollowedByData ? header.read<std::uint32_t>() : 0;
        offset += size;

        if (type == mainBlock && (flags & namesEncrypted)) encryptedNames();
        if (type == mainBlock && (flags & isVolume)) volume();
        if (type == endBlock) {
            if (flags & isVolume) volume();
            return contents;
        }
        if (type == fileBlock) {
            if ((checksum(fixed.substr(2) + rest) & checksumBits) != stated) damaged();
            if (flags & (splitBefore | splitAfter)) volume();
            if (flags & isEncrypted) encrypted();
            Stated& entry = contents.entries.emplace_back();
            entry.size = header.read<std::uint32_t>();
            const auto host = header.read<std::uint8_t>();
            entry.checksum = header.read<std::uint32_t>();
            header.skip(sizeof(std::uint32_t) + sizeof(std::uint8_t));  // the time and the version
            entry.compressed = header.read<std::uint8_t>() != stored;
            header.skip(sizeof(std::uint16_t));  // the name's length
            const auto attributes = header.read<std::uint32_t>();
            if (flags & largeFile) {
                dataSize |= std::uint64_t(header.read<std::uint32_t>()) << 32;
                entry.size |= std::uint64_t(header.read<std::uint32_t>()) << 32;
            }
            entry.kind = rar4Kind(flags, host, attributes);
        }
        // The header was read whole, so the offset is within the archive, and the sum cannot overflow.
        if (dataSize > archive.size() - offset) damaged();
        offset += dataSize;
    }
}

void appendHeader(std::string& out, const std::string& header) {
    const std::string sized = numbers({header.size()}) + header;
    pack(out, checksum(sized));
    out += sized;
}

std::string fileHeader(const std::string& name, std::uint64_t size, std::time_t modified, std::uint32_t crc) {
    constexpr std::uint64_t ordinaryFile = 0x20, storedMethod = 0, windowsAttributes = 0;
    std::string header = numbers({FileBlock, hasData, size, hasTime | hasChecksum, size, ordinaryFile});
    pack(header, std::uint32_t(modified), crc);
    header += numbers({storedMethod, windowsAttributes, name.size()}) + name;
    std::string out;
    appendHeader(out, header);
    return out;
}

}  // namespace

std::uint32_t checksum(std::string_view bytes, std::uint32_t before) {
    return crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

Contents statedContents(Files& files, const Path& archive) {
    Headers headers(files, archive);
    const std::string start = headers.at(0, signature.size(), true);
    if (start.starts_with(signature)) return rar5Contents(headers);
    if (start.starts_with(rar4Signature)) return rar4Contents(headers);
    throw Error("不是 RAR 壓縮檔。");
}

Writer::Writer(Files& files, Path archive) : files_(files), archive_(std::move(archive)) {
    std::string start(signature);
    appendHeader(start, numbers({MainBlock, noFlags, noFlags}));
    files_.write(archive_, start);
    written_ = start.size();
}

void Writer::put(std::string_view bytes) {
    files_.writeAt(archive_, written_, bytes);
    written_ += bytes.size();
}

void Writer::begin(const std::string& name, std::uint64_t size, std::time_t modified) {
    headerAt_ = written_;
    name_ = name;
    size_ = size;
    received_ = 0;
    modified_ = modified;
    checksum_ = 0;
    put(fileHeader(name_, size_, modified_, checksum_));
}

void Writer::write(std::string_view bytes) {
    if (bytes.size() > size_ - received_) damaged();
    checksum_ = checksum(bytes, checksum_);
    received_ += bytes.size();
    put(bytes);
}

void Writer::end() {
    if (received_ != size_) damaged();
    // The header's length does not depend on the checksum, so it is written over in place.
    files_.writeAt(archive_, headerAt_, fileHeader(name_, size_, modified_, checksum_));
}

void Writer::finish() {
    std::string end;
    appendHeader(end, numbers({EndBlock, noFlags, noFlags}));
    put(end);
}

}  // namespace vurevidi::rar
