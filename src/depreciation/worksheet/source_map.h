#pragma once

#include <vector>

#include "records/movable.h"
#include "records/sources.h"

/// The unit source map says which property source the holdings of each using unit have.
namespace vurevidi::worksheet {

/// Gives the holdings without a using unit "未列單位", and the map one row for each unit that has holdings
/// and no other. A unit that loses its row loses its source.
void synchroniseSourceMap(DataRoot& root, WorkArea area);

/// The map's rows by using unit.
std::vector<UnitSource> sortedSourceMap(DataRoot& root, bool onlyWithoutSource);

/// Changes the map, not the holdings.
void assignSource(DataRoot& root, const Text& unit, const Text& source);

/// The source that a click on a unit's source gives it: an empty one becomes 行政管理, 行政管理 becomes
/// 教學訓輔, and 教學訓輔 becomes empty again. Any other source stays.
Text steppedSource(const Text& source);

/// Where the sources are stepped, the two that a click gives and every source of the map are also the
/// choices of the registration and real-property pages: each joins the source list once.
void listMapSources(DataRoot& root);

enum class HeldSources { Keep, Overwrite };

/// Gives each holding the source of its using unit, which may be blank.
void copySourcesToHoldings(DataRoot& root, WorkArea area, HeldSources held);

}  // namespace vurevidi::worksheet
