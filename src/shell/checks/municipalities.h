#pragma once

#include "common/table/data_root.h"

namespace vurevidi::shell {

/// Brings the land, improvements and buildings of the general property up to date with the five counties that
/// became municipalities: their names, their towns, which became districts, the parcels' codes and the start
/// of the buildings' addresses. Codes and addresses are set for every county that the district table lists.
void convertToMunicipalities(DataRoot& root);

}  // namespace vurevidi::shell
