#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/archive/archive.h"

/// The RAR format. Every fault is an `Error` that does not yet name the archive.
namespace vurevidi::rar {

struct File {
    ArchiveEntry entry;
    std::time_t modified = 0;
};

/// A RAR 5 archive that holds the files uncompressed.
std::string archiveOf(const std::vector<File>& files);

/// The regular files of a RAR 4 or RAR 5 archive under their stored names, with their checksums verified.
std::vector<File> filesOf(std::string_view archive);

/// The number of entries of any kind in a RAR 5 archive, which must reach its end mark; nothing for another
/// format.
std::optional<std::size_t> entryCount(std::string_view archive);

}  // namespace vurevidi::rar
