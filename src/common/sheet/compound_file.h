#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The OLE compound file, a small file system of sectors in which an .xls file keeps its workbook.
namespace vurevidi::compound {

/// A file that holds one stream under an ASCII name.
std::string fileOf(std::string_view name, std::string stream);

/// Nothing when the file has no stream of that name. Throws `Error` when it is no compound file or damaged.
std::optional<std::string> streamOf(std::string_view file, std::string_view name);

}  // namespace vurevidi::compound
