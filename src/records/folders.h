#pragma once

#include <optional>

#include "records/settings.h"

/// The two folders that the settings name: `&Settings::back` and `&Settings::上傳`.
namespace vurevidi {

/// Stores a picked folder with a closing separator; nothing, from a cancelled picker, empties the setting.
/// The field grows as the path needs. A path that cannot be stored exactly as it is throws an `Error`, and
/// the setting keeps its value.
void storeFolder(DataRoot& root, Text Settings::*setting, const std::optional<Path>& folder);

/// Stores the folder that a picker gave; a cancelled picker (nothing) leaves the setting as it was.
void storePickedFolder(DataRoot& root, Text Settings::*setting, const std::optional<Path>& picked);

/// Nothing while the setting is empty or names no folder here, such as a drive of an older installation's
/// computer: the clerk is then asked for one.
std::optional<Path> storedFolder(DataRoot& root, Text Settings::*setting);

}  // namespace vurevidi
