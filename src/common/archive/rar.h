#pragma once

#include <cstdint>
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

std::uint32_t checksum(std::string_view bytes);

/// One for each entry of any kind; an entry need not have a checksum.
using Checksums = std::vector<std::optional<std::uint32_t>>;

/// What the headers of a RAR 4 or RAR 5 archive say its entries hold. The archive must not break off.
Checksums statedChecksums(std::string_view archive);

}  // namespace vurevidi::rar
