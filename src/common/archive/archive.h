#pragma once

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

/// Adds the entries to a RAR archive, stamped with the local time `now`, and creates it when it is missing.
/// An entry replaces the one of the same name in any letter case; the others stay. The finished archive is
/// swapped in whole, so after an `Error` (a damaged archive is one) the file is as it was. With no entries
/// nothing is written.
void addToArchive(Files& files, const Path& archive, std::vector<ArchiveEntry> entries, Moment now);

/// The regular files of a RAR archive, compressed or not, each under its base name alone, so that no name
/// leads out of the folder it is put into. Throws an `Error` that names the archive when it is damaged.
std::vector<ArchiveEntry> unpackArchive(Files& files, const Path& archive);

}  // namespace vurevidi
