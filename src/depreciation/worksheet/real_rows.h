#pragma once

#include <vector>

#include "depreciation/worksheet/worksheet.h"

namespace vurevidi::worksheet {

/// The second phase: the ledger lines carried into the period with their depreciation, and then the period's
/// lines and reductions.
void addRealProperty(Sheet& sheet);

/// Begins every source that means custody: 代管資產, 代管其他, 代管計畫.
inline const Text custody = "代管";

/// How many bytes of its item's property source a line of the period keeps.
inline constexpr int shortSourceWidth = 10;

/// A row without a kind for each ledger line dated in `dated`, by item and date. Left out are the items
/// reduced before `since`, and those without a catalogue item.
Rows ledgerRows(const IndexedRegister& assets, Date since, Period dated);

/// Null when the register has the row's ledger line but not its item.
const depreciation::RealItem* realItemOf(const Row& row, const IndexedRegister& assets);

/// The origin that `Rules::takeOrigin` gives by default: that of the row's item, where what was acquired
/// before the base date is custodial. Declared in worksheet.h.

/// Whether the row raises the value of a custodial item since the base date, which makes it a deferred asset.
bool improvesCustodialItem(const Row& row, Date baseDate);

/// A line entered last month opens at its amount.
bool opensAtItsAmount(const Row& row, const Sheet& sheet);

/// Whether the row changes the value of a structure whose life was over by the month after the change.
bool comesAfterLife(const Row& row);
/// What such a change takes off its item is not written back: the change rests at its whole amount.
void keepLateDecrease(Row& row);

/// Gives the line of a land improvement or a building its start, residual, months and book values.
void depreciateLine(Row& row, const Sheet& sheet);

}  // namespace vurevidi::worksheet
