#pragma once

#include <map>
#include <string_view>

/// The project folders that the program carries inside itself.
namespace vurevidi::embedded {

/// File name, with its extension, to UTF-8 contents.
using Folder = std::map<std::string_view, std::string_view>;

const Folder& paper();
const Folder& starter();

}  // namespace vurevidi::embedded
