#pragma once

#include <optional>
#include <vector>

#include "records/movable.h"

/// The repair tool works below the registration and change screens, and tests nothing on purpose.
namespace vurevidi::shell {

enum class SearchBy { NumberStart = 1, BatchKey = 2 };

/// The holdings that have a property number and match, by number and start serial. A key that is no number
/// finds batch 0.
std::vector<RowId> findHoldings(const Table<Holding>& holdings, SearchBy by, const Text& sought);

/// The rows that belong to one holding.
struct HoldingRecords {
    std::optional<RowId> batch, reduction;
    /// Those of exactly its range, in table order. One on a wider range belongs to no single holding.
    std::vector<RowId> valueChanges;
    Text itemName;
};

HoldingRecords recordsOf(const MovableTables& tables, RowId holding);

/// With every reduction and value change of exactly its range. The batch stays, even when it is left empty.
void deleteHolding(const MovableTables& tables, RowId holding);

}  // namespace vurevidi::shell
