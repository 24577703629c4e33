/*
 * Writes and reads compound files, in which streams are cut into sectors and a table gives for
 * each sector the number of the next. Writing first works out a `Plan` of all sectors, then puts
 * header, directory and tables around a stream that already lies in place. Reading goes through
 * header, allocation table and directory to the chain of the wanted stream. Sector numbers count
 * from the end of the header.
 */
#include "common/sheet/compound_file.h"

#include <algorithm>
#include <cstdint>

#include "common/table/files.h"
#include "common/table/packed_bytes.h"

namespace vurevidi::compound {
namespace {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

constexpr std::string_view signature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr u16 sectorShift = 9, largeSectorShift = 12, miniSectorShift = 6;
constexpr u32 sectorSize = 1 << sectorShift;
constexpr u32 linksPerSector = sectorSize / sizeof(u32);
/// A shorter stream lives in the mini stream.
constexpr u32 miniCutoff = 4096;
/// The header lists this many sectors of the allocation table; index sectors list the rest.
constexpr u32 listedInHeader = 109;
constexpr std::size_t entrySize = 128, nameSize = 64, classIdSize = 16;

constexpr u32 indexMark = 0xFFFFFFFC, tableMark = 0xFFFFFFFD, endOfChain = 0xFFFFFFFE, none = 0xFFFFFFFF;
enum EntryType : u8 { Unused = 0, Stream = 2, Root = 5 };

u32 sectorsFor(std::size_t count, u32 perSector) {
    return u32((count + perSector - 1) / perSector);
}

/// The sectors of a written file, in this order: the stream, the directory, the allocation table, its index.
struct Plan {
    u32 directory = 0, tableSectors = 1, indexSectors = 0;

    // The table has to cover its own sectors and those of its index, so adding one can call for
    // more. With 127 stream sectors, the directory and one table sector make 129, more than 128
    // links, and a second table sector is added.
    explicit Plan(u32 streamSectors) : directory(streamSectors) {
        while (tableSectors * linksPerSector < end()) {
            ++tableSectors;
            // Each index sector lists 127 table sectors and keeps its last link for the next index
            // sector.
            indexSectors =
                sectorsFor(tableSectors - std::min(tableSectors, listedInHeader), linksPerSector - 1);
        }
    }
    u32 table() const { return directory + 1; }
    u32 index() const { return table() + tableSectors; }
    u32 end() const { return index() + indexSectors; }

    // The stream runs straight through its sectors; it and the one-sector directory each end a
    // chain. Numbers past the end fill up the last table sector as unused.
    u32 linkOf(u32 sector) const {
        if (sector + 1 < directory) return sector + 1;
        if (sector <= directory) return endOfChain;
        if (sector < index()) return tableMark;
        return sector < end() ? indexMark : none;
    }
    void listTableSectors(std::string& out, u32 first, u32 count) const {
        for (u32 nth = first; nth < first + count; ++nth)
            pack(out, nth < tableSectors ? table() + nth : none);
    }
};

// Comes to exactly `headerSize` bytes, 76 of fields and 109 * 4 of table sectors; anything longer
// would overwrite the stream when `fileAround` copies it in.
std::string headerOf(const Plan& plan) {
    constexpr u16 minorVersion = 0x3E, majorVersion = 3, byteOrder = 0xFFFE;
    std::string out(signature);
    out.append(classIdSize, '\0');
    pack(out, minorVersion, majorVersion, byteOrder, sectorShift, miniSectorShift, u16{}, u32{}, u32{});
    pack(out, plan.tableSectors, plan.directory, u32{}, miniCutoff, endOfChain, u32{});
    pack(out, plan.indexSectors > 0 ? plan.index() : endOfChain, plan.indexSectors);
    plan.listTableSectors(out, 0, listedInHeader);
    return out;
}

void appendEntry(std::string& out, std::string_view name, EntryType type, u32 start, u32 size) {
    constexpr u8 black = 1;
    const std::size_t begin = out.size();
    for (const char letter : name) pack(out, u16(letter));
    out.resize(begin + nameSize);
    // The root points to entry 1, so the stream has to be appended right after it.
    const u32 child = type == Root ? 1 : none;
    // The closing zero counts: "Book" takes 10 bytes.
    const u16 nameBytes = type == Unused ? 0 : (name.size() + 1) * sizeof(u16);
    pack(out, nameBytes, u8(type), type == Unused ? u8{} : black, none, none, child);
    out.resize(begin + entrySize - 3 * sizeof(u32));
    pack(out, start, size, u32{});
}

/// Sectors of one size, and the table that links each to the next.
struct Sectors {
    std::string_view bytes;
    std::size_t size = 0;
    std::string links;

    /// The last sector of a file may be short.
    std::string_view at(u32 sector) const {
        // The extra byte asks for a sector that holds something. An empty one would add nothing to
        // a chain, and a loop through it would never reach the size check there.
        Unpacker(bytes).skip(sector * size + 1);
        return bytes.substr(sector * size, size);
    }

    std::string chain(u32 sector) const {
        std::string joined;
        while (sector != endOfChain && sector != none) {
            joined += at(sector);
            // More than all sectors together means that the chain has come back to one of them.
            if (joined.size() > bytes.size()) throw Error("檔案已損毀。");
            sector = Unpacker(links).skip(sector * sizeof(u32)).read<u32>();
        }
        return joined;
    }
};

struct Header {
    u16 shift;
    u32 tableSectors, directory, miniTable, index;
    std::string_view listed;
};

Header readHeader(std::string_view file) {
    if (!file.starts_with(signature)) throw Error("不是 Excel 97-2003 或 Excel 5 格式的檔案。");
    Unpacker in(file);
    Header header;
    header.shift = in.skip(signature.size() + classIdSize + 3 * sizeof(u16)).read<u16>();
    header.tableSectors = in.skip(3 * sizeof(u32)).read<u32>();
    header.directory = in.read<u32>();
    header.miniTable = in.skip(2 * sizeof(u32)).read<u32>();
    header.index = in.skip(sizeof(u32)).read<u32>();
    header.listed = in.skip(sizeof(u32)).take(listedInHeader * sizeof(u32));
    const bool hasKnownSectors = header.shift == sectorShift || header.shift == largeSectorShift;
    // The shift is tested first, as only a known one may be used for shifting. The count bounds
    // the loop in `sectorsOf`, and a file shorter than one sector fails even with a count of 0, so
    // a whole sector can be cut off there.
    if (!hasKnownSectors || header.tableSectors >= file.size() >> header.shift) throw Error("檔案已損毀。");
    return header;
}

Sectors sectorsOf(std::string_view file, const Header& header) {
    const std::size_t size = std::size_t{1} << header.shift;
    // The header takes a whole sector, 4096 bytes where sectors are that large.
    Sectors sectors{file.substr(size), size};
    Unpacker listed(header.listed);
    u32 nextIndex = header.index;
    for (u32 nth = 0; nth < header.tableSectors; ++nth) {
        if (listed.left() == 0) {
            Unpacker index(sectors.at(nextIndex));
            listed = Unpacker(index.take(size - sizeof(u32)));
            nextIndex = index.read<u32>();
        }
        sectors.links += sectors.at(listed.read<u32>());
    }
    return sectors;
}

struct Entry {
    std::string name;
    u8 type;
    u32 start, size;
};

Entry readEntry(Unpacker& directory) {
    Entry entry;
    Unpacker name(directory.take(nameSize));
    while (name.left() > 0) {
        const u16 letter = name.read<u16>();
        if (letter == 0) break;
        entry.name += letter < 0x80 ? char(letter) : '?';
    }
    Unpacker rest(directory.take(entrySize - nameSize));
    entry.type = rest.skip(sizeof(u16)).read<u8>();
    entry.start = rest.skip(rest.left() - 3 * sizeof(u32)).read<u32>();
    entry.size = rest.read<u32>();
    return entry;
}

}  // namespace

// A stream of 5000 bytes takes 10 sectors, with directory and table 12, so the file has 512 + 12 *
// 512 = 6656 bytes.
std::size_t fileSizeOf(std::size_t streamSize) {
    return headerSize +
           std::size_t(Plan(sectorsFor(std::max<std::size_t>(streamSize, miniCutoff), sectorSize)).end()) *
               sectorSize;
}

std::string fileAround(std::string_view name, std::string room) {
    constexpr std::size_t largestStream = 0x7FFFFFFF;
    const std::size_t streamSize = room.size() - headerSize;
    if (streamSize > largestStream) throw Error("資料過多，無法存成一個 XLS 檔案。");
    const Plan plan(sectorsFor(std::max<std::size_t>(streamSize, miniCutoff), sectorSize));
    // This padded size goes into the directory, not the stream's own. A short stream thus counts
    // as 4096 bytes and is looked for in full sectors, not in a mini stream, which is not written.
    // Read back, a padded stream ends in zeros.
    const u32 size = plan.directory * sectorSize;

    std::string out = std::move(room);
    out.resize(headerSize + size);
    const std::string header = headerOf(plan);
    std::ranges::copy(header, out.begin());
    appendEntry(out, "Root Entry", Root, endOfChain, 0);
    appendEntry(out, name, Stream, 0, size);
    while (out.size() % sectorSize != 0) appendEntry(out, "", Unused, 0, 0);
    for (u32 sector = 0; sector < plan.tableSectors * linksPerSector; ++sector)
        pack(out, plan.linkOf(sector));
    for (u32 nth = 0; nth < plan.indexSectors; ++nth) {
        plan.listTableSectors(out, listedInHeader + nth * (linksPerSector - 1), linksPerSector - 1);
        pack(out, nth + 1 < plan.indexSectors ? plan.index() + nth + 1 : endOfChain);
    }
    return out;
}

std::optional<std::string> streamOf(std::string_view file, std::string_view name) {
    const Header header = readHeader(file);
    const Sectors sectors = sectorsOf(file, header);
    const std::string entries = sectors.chain(header.directory);
    Unpacker directory(entries);
    const Entry root = readEntry(directory);
    // Entries are taken in the order they are stored, without following the tree, so the first
    // match wins at whatever depth it lies.
    while (directory.left() >= entrySize) {
        const Entry entry = readEntry(directory);
        if (entry.type != Stream || folded(entry.name) != folded(name)) continue;
        std::string stream;
        if (entry.size >= miniCutoff) {
            stream = sectors.chain(entry.start);
        } else {
            const std::string mini = sectors.chain(root.start);
            // The mini stream has no header before it, so its sector 0 is at byte 0. Its 64-byte
            // sectors chain like the large ones, through a table of their own.
            stream = Sectors{mini, 1 << miniSectorShift, sectors.chain(header.miniTable)}.chain(entry.start);
        }
        return std::string(Unpacker(stream).take(entry.size));
    }
    return {};
}

}  // namespace vurevidi::compound
