#pragma once

#include <vector>

#include "records/code_lists.h"

/// The lists of the item pages that are more than one code list as it stands.
namespace vurevidi::real {

std::vector<Code> inCodeOrder(std::vector<Code> entries);

/// The towns of the county with this code; none for a blank code.
std::vector<Code> townsOfCountyCode(DataRoot& root, const Text& code);
/// The same for a parcel. The code lists give the town 嘉義市 its name as its code; a parcel gets "01".
std::vector<Code> parcelTownsOfCountyCode(DataRoot& root, const Text& code);
/// The towns of every county with this name.
std::vector<Code> townsOfCountyNamed(DataRoot& root, const Text& name);

/// Texts as entries without codes.
std::vector<Code> uncoded(const std::vector<Text>& texts);

}  // namespace vurevidi::real
