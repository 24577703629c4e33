#pragma once

#include "depreciation/engine/entry.h"
#include "depreciation/engine/indexed_register.h"

/// The register as of a computation date, one `AssetEntry` for each cost.
///
///     const IndexedRegister assets(root, WorkArea::General);
///     saveSnapshot(root, closingSnapshot, 折舊計算_批次(assets, period.end));
///
/// What was reduced before the computation month is left out. What matches nothing, and the empty date, give
/// no entries. The builders for one asset cost only that asset's rows, so they can be called in a loop.
namespace vurevidi::depreciation {

/// Land, land improvements and buildings by ledger line; batches by property source; value changes; and then
/// the buildings and the movables that left in the month, as negative entries.
AssetEntries 折舊計算_批次(const IndexedRegister& assets, Date 計算日期);

/// The same for one batch, or for one real-property item. A reduction in the month takes the month's
/// depreciation back from all entries of the batch, its value changes included.
AssetEntries 折舊計算_批次_編號_inx(const IndexedRegister& assets, Date 計算日期, const Text& 編號,
                                    BatchKey inx);
AssetEntries 折舊計算_批次_編號_inx(const IndexedRegister& assets, Date 計算日期, const Text& 編號,
                                    const Text& 序);

/// One batch as its vouchers need it: an entry for each holding and for each run of serials that a value
/// change still covers. A reduction in the month adds a negative entry, under its own serials, for each of
/// these that covers it, and takes nothing back. `增減值數量`, `方式` and `公用區分` stay blank.
AssetEntries 折舊計算_批次_編號(const IndexedRegister& assets, Date 計算日期, const Text& 編號, BatchKey inx);
/// One real-property item; no entries once it has left. For a movable number, `序號` is read as the batch
/// key.
AssetEntries 折舊計算_批次_編號(const IndexedRegister& assets, Date 計算日期, const Text& 編號,
                                const Text& 序號);

}  // namespace vurevidi::depreciation
