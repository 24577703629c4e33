/*
 * Turns the register's records into ledger lines of one common shape. Holdings become increases,
 * value changes become a rise or a fall, and reductions become decreases, each combined with the
 * batch it belongs to. Increases may also get depreciation figures, which rely on the dates, price
 * and life set just before. Reductions come last, because they are either added as lines or used
 * to take out the lines they cancel. Sorting and balances are left to the caller.
 */
#include "documents/ledger/movements.h"

#include <algorithm>
#include <set>
#include <utility>

#include "depreciation/engine/kernels.h"
#include "records/settings.h"
#include "register/movable/changes.h"

namespace vurevidi::documents {
namespace {

// Fills what all three kinds share. The number is trimmed here so that lines from different
// records compare equal later; all fields not named stay blank or 0.
template <class Row>
Movement movementOf(const Row& row, const Batch& batch) {
    return {
        .編號 = row.編號.trimmed(), .序1 = row.序1, .序2 = row.序2, .廠牌 = batch.廠牌, .型式 = batch.型式};
}

void setIncrease(Movement& line, Decimal unitValue, std::int64_t units, const LedgerRequest& request) {
    line.單價 = unitValue;
    line.總價 = unitValue * units;
    // A print of everything keeps the exact product, and the running balance rounds it. For chosen
    // numbers 33.333 times 3 is 99.999 and is stored as 100.0.
    if (!request.numbers.isEverything()) line.總價 = line.總價.rounded(request.valuePlaces());
}

void setDecrease(Movement& line, Decimal unitValue, std::int64_t units, const LedgerRequest& request) {
    // A print of everything rounds the unit value before multiplying, so the total can differ
    // between the prints: 3 units at 33.4 give 33 times 3, or 99, there, but 100.2 rounded to 100
    // for chosen numbers.
    line.減單 = request.numbers.isEverything() ? unitValue.rounded() : unitValue;
    line.減總 = (line.減單 * units).rounded();
}

Movement increaseOf(const HoldingView& view, const LedgerRequest& request) {
    const Holding& holding = view.holding;
    const Batch& batch = view.batch;
    Movement line = movementOf(holding, batch);
    line.日 = line.入帳日期 = batch.新日;
    line.字 = batch.新傳字;
    line.號 = batch.新傳號;
    line.新因 = batch.新因;
    line.數量 = holding.數量;
    line.使用 = holding.使用;
    line.保管 = holding.保管;
    line.地點 = holding.地點;
    line.年限 = view.item.年限;
    line.購置日期 = batch.購日;
    setIncrease(line, batch.單價, holding.數量, request);
    return line;
}

// The sign of 增單 picks the side of the card, and the amount is stored without it: a change of -50
// on 4 units gives 減單 50 and 減總 200. A change of 0 goes to the decrease side. 數量 and 減數 stay 0, as
// a value change moves the balance of value but not of quantity.
Movement valueChangeOf(const ValueChange& change, const Batch& batch, const LedgerRequest& request) {
    Movement line = movementOf(change, batch);
    line.日 = change.增日;
    line.字 = change.增傳字;
    line.號 = change.增傳號;
    line.新因 = change.增因;
    line.使用 = change.使用;
    (change.增單 > 0 ? setIncrease : setDecrease)(line, change.增單.abs(), change.數量, request);
    return line;
}

Movement reductionOf(const Reduction& reduction, const Holding& holding, const Batch& batch,
                     const LedgerRequest& request) {
    Movement line = movementOf(reduction, batch);
    line.日 = reduction.減日;
    line.字 = reduction.減傳字;
    line.號 = reduction.減傳號;
    line.新因 = reduction.減因;
    // The using unit is the holding's, so that in cards by unit the decrease falls on the same
    // card as the increase.
    line.使用 = holding.使用;
    line.地點 = reduction.地點;
    line.減數 = reduction.數量;
    setDecrease(line, reduction.單價, reduction.數量, request);
    return line;
}

// Tells by address whether the reduction is absent from the distinct ones that touch its first
// serial. It must therefore be given the element of the register itself; a copy would never be
// found. When nothing touches the serial, the row is kept.
bool isRepeat(const Movables& movables, const Reduction& reduction) {
    const std::int64_t start = reduction.序1.toInt();
    const auto distinct = reductionsTouching(movables, reduction.編號, {start, start});
    return !distinct.empty() && std::ranges::find(distinct, &reduction) == distinct.end();
}

std::vector<Movement> reductionsOf(const Movables& movables, const LedgerRequest& request) {
    std::vector<Movement> lines;
    for (const Reduction& reduction : movables.reductions) {
        if (!request.numbers.takes(reduction.編號) || isRepeat(movables, reduction)) continue;
        const auto holding = movables.holdingAt(reduction.編號, reduction.序1.toInt());
        const Batch* batch = movables.batchOf(reduction.inx);
        // A reduction needs both a holding at its first serial and a batch; otherwise it gives no
        // line.
        if (holding && batch)
            lines.push_back(reductionOf(reduction, movables.holdings[*holding], *batch, request));
    }
    return lines;
}

/// Takes out the increases and value changes of exactly the ranges that were reduced.
void removeReduced(std::vector<Movement>& lines, const std::vector<Movement>& reductions) {
    std::set<std::pair<Text, SerialRange>> reduced;
    for (const Movement& reduction : reductions) reduced.emplace(reduction.編號, rangeOf(reduction));
    // Number and range must both match. A reduction of serials 1 to 5 takes out a line for 1 to 5,
    // but leaves an increase for 1 to 10 whole.
    std::erase_if(lines, [&](const Movement& line) { return reduced.contains({line.編號, rangeOf(line)}); });
}

/// An increase is depreciated at its batch price over the catalogue's life, whether it was reduced or not.
void depreciate(Movement& line, const depreciation::Policy& policy, Period days) {
    const depreciation::MovableCost cost{.資料日期 = line.購置日期,
                                         .入帳月份 = line.入帳日期,
                                         .原值 = line.單價,
                                         .數量 = line.數量,
                                         .使用年限 = line.年限,
                                         .末月月份 = depreciation::endOfLife(line.購置日期, line.年限)};
    // The calculation runs twice, as of the last day for the current figures and as of the first
    // day for the accumulated depreciation brought forward.
    const depreciation::Depreciation closing = 折舊計算35(cost, policy, days.end);
    // The ledger shows the residual from the entry on, although nothing is booked in that month.
    line.殘值 = depreciation::residualByRegime(line.單價, line.年限, policy) * line.數量;
    line.末月折舊 = closing.末月折舊.rounded();
    line.每月折舊 = closing.每月折舊.rounded();
    line.上期累舊 = 折舊計算35(cost, policy, days.start).累計折舊.rounded();
    // Schools do not depreciate their books.
    if (isBook(line.編號) && !policy.isGovernment()) return;
    // Set after the return for books, so a school's book shows 0 here but keeps its residual and
    // the monthly figures above.
    line.本月折舊 = closing.本月折舊.rounded();
    line.累計折舊 = closing.累計折舊.rounded();
}

}  // namespace

// The order here is the column order of the work table, and card lines add their catalogue columns
// after it. 減總 needs no decimals because it is rounded when set; 餘額 is declared with one place,
// which a print of everything replaces.
Fields Movement::fields() const {
    return {FIELD(日),           FIELD(字, 10),       FIELD(號, 10),      FIELD(編號, 12),
            FIELD(序1, 5),       FIELD(序2, 5),       FIELD(單價, 16, 5), FIELD(廠牌, 50),
            FIELD(型式, 50),     FIELD(新因, 40),     FIELD(數量, 6),     FIELD(使用, 16),
            FIELD(保管, 16),     FIELD(地點, 16),     FIELD(總價, 18, 5), FIELD(年限, 2),
            FIELD(購置日期),     FIELD(入帳日期),     FIELD(減數, 5),     FIELD(減單, 16, 5),
            FIELD(減總, 10),     FIELD(餘數, 6),      FIELD(餘額, 12, 1), FIELD(每月折舊, 12),
            FIELD(本月折舊, 12), FIELD(累計折舊, 12), FIELD(殘值, 12),    FIELD(末月折舊, 12),
            FIELD(上期累舊, 12)};
}

std::vector<Movement> movementsOf(const Movables& movables, const LedgerRequest& request) {
    const depreciation::Policy policy = depreciation::policyOf(settings(movables.root));
    std::vector<Movement> lines;
    lines.reserve(movables.holdings.size() + movables.valueChanges.size() + movables.reductions.size());
    for (const Holding& holding : movables.holdings) {
        const auto view = request.numbers.takes(holding.編號) ? viewOf(movables, holding) : std::nullopt;
        if (!view) continue;
        lines.push_back(increaseOf(*view, request));
        // Without a last day there is no date to depreciate to, and the figures stay 0.
        if (request.withDepreciation && !request.days.end.isEmpty())
            depreciate(lines.back(), policy, request.days);
    }
    for (const ValueChange& change : movables.valueChanges) {
        const Batch* batch = movables.batchOf(change.inx);
        if (batch && request.numbers.takes(change.編號))
            lines.push_back(valueChangeOf(change, *batch, request));
    }
    // Collected even when reductions are not to be shown, since they decide which increases and
    // value changes to take out.
    const std::vector<Movement> reductions = reductionsOf(movables, request);
    if (request.withoutReduced) {
        removeReduced(lines, reductions);
    } else {
        lines.insert(lines.end(), reductions.begin(), reductions.end());
    }
    return lines;
}

}  // namespace vurevidi::documents
