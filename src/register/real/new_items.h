#pragma once

#include "records/real.h"

/// What a page shows for a new item. Each keeps some of what `before`, the item shown before, holds, since
/// items that are entered one after another have much in common.
namespace vurevidi::real {

/// The location is that of the first stored parcel that has a county code.
Land newLand(const Land& before, const Table<Land>& stored, const Text& unitName, Date today);
/// A neighbour of the parcel: all stays but the parcel numbers and the cadastral change.
Land nextParcel(Land before);

LandImprovement newImprovement(const LandImprovement& before, Date today);

Building newBuilding(const Building& before);

}  // namespace vurevidi::real
