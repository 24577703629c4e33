/*
 * Joins holdings to their batches and catalogue items and picks those held now, or those of a
 * range as they stood on its last day. For a range, the current unit value is taken first and
 * later value changes are then subtracted.
 */
#include "documents/holding_view.h"

#include <algorithm>

namespace vurevidi::documents {
namespace {

bool isReducedBy(const Movables& movables, const Holding& holding, Date day) {
    const SerialRange range = rangeOf(holding);
    return std::ranges::any_of(movables.reductionRanges.startingAt(holding.編號, range.first), [&](RowId id) {
        const Reduction& reduction = movables.reductions[id];
        // The serial ranges must be equal: a reduction that starts at the same serial but ends at
        // another does not count. One dated on the day itself does.
        return rangeOf(reduction) == range && reduction.減日 <= day;
    });
}

Decimal changesAfter(const Movables& movables, const Holding& holding, Date day) {
    Decimal sum;
    for (const RowId id : movables.changeRanges.covering(holding.編號, rangeOf(holding))) {
        // A change on the day itself already belongs to that day's value, so only later ones are
        // summed.
        if (const ValueChange& change = movables.valueChanges[id]; change.增日 > day) sum += change.增單;
    }
    return sum;
}

}  // namespace

std::optional<HoldingView> viewOf(const Movables& movables, const Holding& holding) {
    const Batch* batch = movables.batchOf(holding.inx);
    const CatalogueItem* item = movables.itemOf(holding.編號);
    if (!batch || !item) return {};
    return HoldingView{holding, *batch, *item, movables.currentUnitValue(holding)};
}

std::vector<HoldingView> heldProperty(const Movables& movables, const std::optional<Period>& entered) {
    std::vector<HoldingView> held;
    for (const Holding& holding : movables.holdings) {
        // With a range, a holding reduced after the last day still counts, so the reduction dates
        // decide here and not whether it exists now.
        if (entered ? isReducedBy(movables, holding, entered->end) : !movables.exists(holding)) continue;
        std::optional<HoldingView> view = viewOf(movables, holding);
        if (!view || !isWithin(view->batch.新日, entered)) continue;
        // A unit value of 1200 that includes a later change of 200 goes back to 1000.
        if (entered) view->unitValue -= changesAfter(movables, holding, entered->end);
        held.push_back(*view);
    }
    return held;
}

}  // namespace vurevidi::documents
