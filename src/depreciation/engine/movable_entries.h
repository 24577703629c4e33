#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "depreciation/engine/computation.h"
#include "depreciation/engine/entry.h"
#include "records/property_number.h"

/// What both ways of turning a batch into entries, by property source and by holding, are made of.
namespace vurevidi::depreciation {

/// "00001-00010"
Text serialsText(const Text& first, const Text& last);
/// The range that a movable entry's `序號` names.
SerialRange serialsOf(const AssetEntry& entry);

/// `figure` × `part` / `whole` in whole 元; 0 when there is no whole.
Decimal shareOf(Decimal figure, std::int64_t part, std::int64_t whole);

/// The serials that a batch has lost before a date.
class ReducedSerials {
public:
    ReducedSerials(std::span<const Reduction* const> reductions, Date before);

    bool isEmpty() const { return ranges_.empty(); }
    /// What is left of a range, as runs of consecutive serials.
    std::vector<SerialRange> remainingOf(SerialRange range) const;

private:
    /// Ascending, and apart from each other.
    std::vector<SerialRange> ranges_;
};

/// A value change has no source of its own, and goes by the greatest among its batch's holdings.
Text greatestSourceOf(const IndexedRegister& assets, const Batch& batch);

/// The batch's holdings that were in the books at some time of the month, in table order.
std::vector<const Holding*> holdingsInMonth(const Computation& run, const Batch& batch);
/// The same into `held`, whose memory a run over many batches reuses.
void holdingsInMonth(const Computation& run, const Batch& batch, std::vector<const Holding*>& held);
/// Whether the change has happened, and no reduction of exactly its units lies before the month.
bool countsInMonth(const Computation& run, const ValueChange& change);
/// Those dated in the month, by number and first serial.
std::vector<const Reduction*> reductionsInMonth(const Computation& run,
                                                std::span<const Reduction* const> reductions);

/// The entry for `units` acquired with the batch; its `序號` and its depreciation are still to be set.
AssetEntry acquisitionEntry(const Computation& run, const Batch& batch, const Text& source,
                            std::int64_t units);
/// Likewise for `units` of a value change.
AssetEntry valueChangeEntry(const Computation& run, const Batch& batch, const ValueChange& change,
                            const Text& source, std::int64_t units);
/// A negative entry under the reduction's serials, without its figures.
AssetEntry reductionEntry(const Reduction& reduction);

/// Sets the depreciation of `units` at the entry's unit amount, from the month after `start`.
void depreciate(AssetEntry& entry, const Computation& run, const Batch& batch, Date start,
                std::int64_t units);

}  // namespace vurevidi::depreciation
