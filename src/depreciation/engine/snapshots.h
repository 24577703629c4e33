#pragma once

#include <string>
#include <string_view>

#include "common/table/data_root.h"
#include "depreciation/engine/entry.h"
#include "depreciation/engine/period.h"

/// A snapshot is the result of `折舊計算_批次` for one date, kept in old\ for the statements to read.
namespace vurevidi::depreciation {

/// As of the period's last day.
inline constexpr std::string_view closingSnapshot = "old/新折舊";
/// As of the day before the period's first.
inline constexpr std::string_view openingSnapshot = "old/新折舊_上期";
/// As of the end of month 1 to 6 of a quarter or half year (`Period::monthEnd`).
std::string monthEndSnapshot(int month);

/// The snapshot of month 1, 2 ... of a report; a monthly report has only the closing one.
std::string snapshotOfMonth(PeriodMode mode, int month);

/// Replaces the snapshot, as part of the caller's transaction.
void saveSnapshot(DataRoot& root, std::string_view snapshot, const AssetEntries& entries);

/// The rows are good until the snapshot is next saved or the root's tables are closed. A missing snapshot is
/// an `Error` that asks the clerk to run the computation first.
const AssetEntries& readSnapshot(DataRoot& root, std::string_view snapshot);

}  // namespace vurevidi::depreciation
