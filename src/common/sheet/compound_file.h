#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The OLE compound file, a small file system of sectors in which an .xls file keeps its workbook.
namespace vurevidi::compound {

/// What stands before the stream in the file.
inline constexpr std::size_t headerSize = 512;

/// The size of the file that holds a stream of this size.
std::size_t fileSizeOf(std::size_t streamSize);

/// A file that holds one stream under an ASCII name, made in place around the stream: `room` is `headerSize`
/// bytes of any value, then the stream. So a large stream is not moved; it has room to grow in when `room`
/// has the capacity of `fileSizeOf` its size.
std::string fileAround(std::string_view name, std::string room);

/// Nothing when the file has no stream of that name. Throws `Error` when it is no compound file or damaged.
std::optional<std::string> streamOf(std::string_view file, std::string_view name);

}  // namespace vurevidi::compound
