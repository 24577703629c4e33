#pragma once

#include "records/real.h"

/// The texts of a building that are put together from their parts.
namespace vurevidi::real {

/// Gives each filled part of the address its word: 段, 巷, 弄, 號, and 樓 unless the floor holds it already.
void appendAddressWords(Building& building);

/// Sets the address, the building number, the title deed and the first parcel's number from their parts.
void composeTexts(Building& building);

}  // namespace vurevidi::real
