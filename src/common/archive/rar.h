#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/archive/archive.h"
#include "common/table/files.h"

/// The RAR format. Every fault is an `Error` that does not yet name the archive.
namespace vurevidi::rar {

std::uint32_t checksum(std::string_view bytes, std::uint32_t before = 0);

/// What the headers of a RAR 4 or RAR 5 archive say of one entry.
struct Stated {
    enum Kind { File, Folder, Link };

    Kind kind = File;
    std::uint64_t size = 0;
    std::optional<std::uint32_t> checksum;
    bool compressed = false;
    /// From `nameEntries`.
    std::string name;
    std::time_t modified = 0;
};

struct Contents {
    /// RAR 4 rather than RAR 5.
    bool older = false;
    /// One for each entry, in the archive's order.
    std::vector<Stated> entries;
};

/// Reads the headers alone, from front to back. An archive that breaks off before its end block is damaged;
/// one that is encrypted or part of a set of volumes is refused as such.
Contents statedContents(Files& files, const Path& archive);

/// Gives each entry its stored name and time, as a second reader reads them.
void nameEntries(Files& files, const Path& archive, Contents& contents);

/// Hands the regular files to `receiver`, each checked against its stated size and checksum. An older
/// archive with compressed files is unpacked by an outside program, from a copy in `scratch`, an existing
/// folder of its own.
void unpackFiles(Files& files, const Path& archive, const Contents& contents, const Path& scratch,
                 ArchiveReceiver& receiver);

/// Writes a RAR 5 archive that holds its files uncompressed, one piece at a time, so that no file need be
/// in memory whole. Each file's size is given first; its checksum is worked out as its bytes pass.
class Writer {
public:
    Writer(Files& files, Path archive);

    void begin(const std::string& name, std::uint64_t size, std::time_t modified);
    void write(std::string_view bytes);
    /// Throws when fewer or more bytes came than `begin` announced.
    void end();
    /// Writes the end block.
    void finish();

private:
    void put(std::string_view bytes);

    Files& files_;
    Path archive_;
    std::uint64_t written_ = 0;

    std::uint64_t headerAt_ = 0;
    std::string name_;
    std::uint64_t size_ = 0, received_ = 0;
    std::time_t modified_ = 0;
    std::uint32_t checksum_ = 0;
};

}  // namespace vurevidi::rar
