#pragma once

#include <vector>

#include "common/table/data_root.h"

/// The people who sign a list, and the stored list that their names are picked from.
namespace vurevidi::documents {

/// The names that are not blank, each followed by the same gap, so that they fill about 190 bytes.
Text sealLine(const std::vector<Text>& names);

/// In the order in which they were added.
std::vector<Text> listedSealNames(DataRoot& root);

/// Appends the name, unless a listed one begins with it. Returns whether it did.
bool rememberSealName(DataRoot& root, const Text& name);

/// Removes every row of that name.
void forgetSealName(DataRoot& root, const Text& name);
/// Removes only the first.
void forgetSealNameOnce(DataRoot& root, const Text& name);

}  // namespace vurevidi::documents
