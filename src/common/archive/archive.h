#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "common/table/files.h"

namespace vurevidi {

struct ArchiveEntry {
    /// In UTF-8, with `/` between folders.
    std::string name;
    std::string bytes;

    bool operator==(const ArchiveEntry&) const = default;
};

/// Takes the regular files of an archive one after another, piece by piece, so that none need be in memory
/// whole.
class ArchiveReceiver {
public:
    virtual ~ArchiveReceiver() = default;
    /// `name` as stored, in UTF-8 with `/` between folders.
    virtual void begin(const std::string& name, std::uint64_t size, std::time_t modified) = 0;
    virtual void write(std::string_view bytes) = 0;
    /// Called once the file's bytes are known to be the ones that the archive's header vouches for.
    virtual void end() = 0;
};

struct StoredFile {
    /// As stored, in UTF-8 with `/` between folders.
    std::string name;
    std::uint64_t size = 0;
};

/// The regular files of a RAR archive in its order, with the sizes that they declare, read from its headers
/// alone. Throws an `Error` that names the archive when it is damaged, encrypted, or one of a set of volumes.
std::vector<StoredFile> storedFiles(Files& files, const Path& archive);

/// Unpacks the files of a RAR 4 or RAR 5 archive, compressed or not, checking each against its header's
/// checksum before `end`. Folders are passed over; any other entry that is not a regular file (a link) is
/// refused, so that nothing is left out unsaid. Throws an `Error` that names the archive, and the entry when
/// one is at fault. `scratch` names a folder that it makes for its own use and removes again.
void unpackArchive(Files& files, const Path& archive, const Path& scratch, ArchiveReceiver& receiver);

/// Adds the entries to a RAR archive, stamped with the local time `now`, and creates it when it is missing.
/// An entry replaces the one of the same name in any letter case; the others stay, unpacked one at a time
/// from the old archive into the new one. The finished archive is swapped in whole, so after an `Error` (a
/// damaged archive is one) the file is as it was. With no entries nothing is written. `scratch` is used as
/// in `unpackArchive`.
void addToArchive(Files& files, const Path& archive, std::vector<ArchiveEntry> entries, Moment now,
                  const Path& scratch);

/// The last name of a stored path, which can lead out of no folder; none for names such as "..".
std::optional<std::string> baseNameOf(const std::string& stored);

}  // namespace vurevidi
