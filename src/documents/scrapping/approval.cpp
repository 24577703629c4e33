/*
 * Turns approved rows of the scrapping queue into posted reductions. enterIntoReductions passes
 * each row to enter, which finds the holding, compares the reductions it already has and either
 * posts or gives a reason. Posted rows leave the queue together at the end, and refused ones stay
 * in it.
 */
#include "documents/scrapping/approval.h"

#include <algorithm>
#include <optional>

#include "register/movable/changes.h"
#include "register/movable/posting.h"

namespace vurevidi::documents {
namespace {

/// The leading 6 of a queued number may be the queue's own.
std::optional<RowId> holdingOf(const Movables& movables, const Text& queuedNumber, SerialRange part) {
    if (part.isEmpty()) return {};
    const Text number = queuedNumber.trimmed();
    std::vector<RowId> ids = movables.holdingRanges.covering(number, part);
    // The number is tried as it stands first, so one that really begins with 6 is not cut: 6123 is
    // looked up as 123 only when nothing covers the part under 6123.
    if (ids.empty() && number.beginsWith("6")) ids = movables.holdingRanges.covering(number.mid(1), part);
    // If several holdings cover the part, the lowest row is taken.
    return ids.empty() ? std::nullopt : std::optional(std::ranges::min(ids));
}

/// Returns why the row cannot be entered, or nothing when it was.
std::optional<std::string> enter(Movables& movables, const ScrapProposal& row, const Approval& approval) {
    if (isRealProperty(row.編號)) return "不動產的減損請在不動產登錄畫面辦理";
    const SerialRange part = serialsOf(row.序);
    const std::optional<RowId> id = holdingOf(movables, row.編號, part);
    if (!id) return "找不到涵蓋這段序號的財產";

    // A repeated entry updates its reduction, which keeps its voucher numbers.
    const Holding& holding = movables.holdings[*id];
    // The search spans the whole holding, not just the part. If serials 1 to 3 of a holding 1 to
    // 10 are reduced, entering 5 to 6 is refused; entering 1 to 3 again for the same day is a
    // repeat.
    const auto earlier = reductionsTouching(movables, holding.編號, rangeOf(holding));
    const auto repeated = std::ranges::find_if(earlier, [&](const Reduction* other) {
        return rangeOf(*other) == part && other->減日 == approval.day;
    });
    if (!earlier.empty() && repeated == earlier.end())
        return "已於 " + earlier.front()->減日.rocText() + " 減損";

    // The dereference is sound because the test above has returned if there were earlier
    // reductions but no repeat among them.
    Reduction reduction = earlier.empty() ? Reduction() : **repeated;
    reduction.減因 = reduction.減損 = scrapping;
    reduction.減日 = approval.day;
    reduction.減核 = approval.number;
    reduction.地點 = approval.depositPlace;
    postReduction(movables, *id, part, reduction);
    return {};
}

}  // namespace

std::vector<std::string> enterIntoReductions(Movables& movables, ScrappingQueue& queue,
                                             const std::vector<RowId>& approved, const Approval& approval) {
    // Checked before the transaction opens, so a missing date leaves register and queue as they
    // were.
    if (!approved.empty() && approval.day.isEmpty()) throw Error("請先輸入異動日期。");
    std::vector<std::string> refusals;
    std::vector<RowId> entered;
    Transaction transaction(movables.root);
    for (const RowId id : approved) {
        const ScrapProposal& row = queue.rows[id];
        if (const auto reason = enter(movables, row, approval)) {
            refusals.push_back(row.編號.utf8() + "　" + row.序.utf8() + "：" + *reason);
        } else {
            entered.push_back(id);
        }
    }
    // Removal waits until the loop is over, because the approved row ids and the reference to the
    // current row must hold while it runs.
    queue.rows.remove(entered);
    // Postings and removals are committed together, so that no row is saved as reduced while it
    // still stands in the queue.
    transaction.commit();
    return refusals;
}

}  // namespace vurevidi::documents
