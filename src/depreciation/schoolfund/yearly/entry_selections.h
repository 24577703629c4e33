#pragma once

#include "depreciation/engine/entry.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/schoolfund/funds.h"

/// Which of the engine's entries the reports of a year end give to the school fund's, the custodial and the
/// public-budget assets. The tests differ in where 代管其他 and other bodies' land go.
namespace vurevidi::schoolfund {

/// Like `belongsTo`, but 代管其他 is custodial and not the school fund's.
bool isOfOwner(const depreciation::Fund& kind, Fund fund);

/// What a catalogue line is first counted from: by fund kind, without other bodies' land.
bool countsInCatalogue(const depreciation::AssetEntry& entry, Fund fund);
/// What the school fund's lines and all movables are then valued from: by owner. Only the school fund leaves
/// other bodies' land out.
bool isValuedInCatalogue(const depreciation::AssetEntry& entry, Fund fund);

}  // namespace vurevidi::schoolfund
