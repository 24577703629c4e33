/*
 * Joins the reductions of a period to their batches and holdings, works out their values, and
 * saves them as a work table and a report. The selection remembers each reduction's row id; the
 * valuation fills in the residual, the accumulated depreciation and the book values; the last step
 * stamps the voucher number and writes it back through the remembered id. The steps run in that
 * order, and the table of reductions must keep its rows in place between the first and the last,
 * or the ids would point at other reductions.
 */
#include "depreciation/schoolfund/vouchers/movable_decreases.h"

#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "common/value/queries.h"
#include "depreciation/engine/builders.h"
#include "depreciation/engine/movable_entries.h"
#include "depreciation/engine/totals.h"
#include "depreciation/worksheet/movable_rows.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"
#include "records/settings.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;
using worksheet::Held;

/// Books are not depreciated, and their vouchers show this life.
constexpr int lifeOfBooks = 3;

// The batch's 購日 goes into `新日`, so that is the date from which setDecreaseBookValues counts. The
// cost is that of the reduced units alone, not of the whole batch.
MovableDecrease lineOf(const Reduction& reduction, const Held& held) {
    MovableDecrease line{worksheet::describedRow(held)};
    copyByName(reduction, line);
    line.新 = held.batch->新日;
    line.新日 = held.batch->購日;
    line.保管 = held.holding->保管;
    line.總價 = (reduction.單價 * reduction.數量).rounded();
    return line;
}

/// The engine's sums over a batch at a month's end, each worked out once however many lines ask for it.
class BatchTotals {
public:
    explicit BatchTotals(const IndexedRegister& assets) : assets_(assets) {}

    // A reduction on 15 March asks for the sums at the last day of February. Only a new pair of
    // batch and month end runs the engine. The reference stays valid over later calls, because a
    // std::map does not move its elements when others are added.
    const depreciation::Totals& beforeMonthOf(const MovableDecrease& line) {
        const Date monthEnd = (Month(line.減日) - 1).lastDay();
        const auto [place, isNew] = known_.try_emplace({IndexedRegister::keyOf(line), monthEnd});
        if (isNew) {
            place->second = totalsOf(折舊計算_批次_編號(assets_, monthEnd, line.編號, line.inx),
                                     [](const depreciation::AssetEntry&) { return true; });
        }
        return place->second;
    }

private:
    const IndexedRegister& assets_;
    std::map<std::pair<depreciation::RowKey, Date>, depreciation::Totals> known_;
};

/// Earlier versions stamped ideographic spaces on reductions printed without a number.
bool hasNumber(const MovableDecrease& line) {
    return !line.減號.replaced("　", "").isBlank();
}

}  // namespace

// `reduction` is not listed: the row id serves the write-back and does not reach the work table.
Fields MovableDecrease::fields() const {
    return {FIELD(來源, sourceWidth),
            FIELD(新),
            FIELD(新日),
            FIELD(編號, 11),
            FIELD(序1, 5),
            FIELD(序2, 5),
            FIELD(品名, nameWidth),
            FIELD(型式, 50),
            FIELD(廠牌, 50),
            FIELD(單位, 10),
            FIELD(數量, 5),
            FIELD(總價, amountWidth),
            FIELD(單價, 16, 5),
            FIELD(使用, 16),
            FIELD(地點, 16),
            FIELD(保管, 16),
            FIELD(年限, 2),
            FIELD(減號, numberWidth),
            FIELD(減損, reasonWidth),
            FIELD(減傳字, 10),
            FIELD(減傳號, 10),
            FIELD(減日),
            FIELD(inx, 10),
            FIELD(殘值, amountWidth),
            FIELD(總月, 5),
            FIELD(折日),
            FIELD(折月, amountWidth),
            FIELD(折末, amountWidth),
            FIELD(舊月, 6),
            FIELD(本月, amountWidth),
            FIELD(上月, amountWidth),
            FIELD(末月折舊, amountWidth),
            FIELD(累計折舊, amountWidth)};
}

MovableDecreases movableDecreasesOf(const IndexedRegister& assets, const VoucherRequest& request) {
    const std::span<const Reduction> reductions = assets.rows().reductions;
    MovableDecreases lines;
    for (RowId id = 0; id < reductions.size(); ++id) {
        const Reduction& reduction = reductions[id];
        if (!request.period.contains(reduction.減日)) continue;
        const std::optional<Held> held = worksheet::heldAt(assets, reduction);
        // The holding that was found must also agree in 序2, with outer blanks ignored; otherwise
        // the reduction is left out.
        if (!held || !held->holding->序2.trimmedEquals(reduction.序2)) continue;
        MovableDecrease& line = lines.emplace_back(lineOf(reduction, *held));
        line.reduction = id;
        // Blanked before the sort, so that unit and custodian no longer influence the order.
        if (request.unpaged) line.使用 = line.保管 = {};
    }
    sortBy(lines, [](const MovableDecrease& line) {
        return std::tie(line.減號, line.減傳號, line.使用, line.保管, line.編號, line.序1);
    });
    return lines;
}

// `殘值` must be set before the call, because a line past its life takes it as its book value.
void setDecreaseBookValues(MovableDecrease& line) {
    const bool isOfBooks = isBook(line.編號);
    line.折日 = worksheet::firstOfNextMonth(line.新日);
    line.總月 = isOfBooks ? 0 : line.年限 * monthsPerYear;
    // Bought on 10 March 2015 with a life of 5 years, an item starts on 1 April 2015 and ends on 1
    // April 2020. A reduction on 31 March 2020 is still depreciated; from 1 April on, both book
    // values are the residual.
    if (line.折日.plusMonths(line.總月) > line.減日) {
        depreciate(line, line.減日);
        setBoundedBookValues(line);
    } else {
        line.上月 = line.本月 = line.殘值;
    }
    // With no months to spread over, the value before the reduction is the full cost. Books keep
    // the cost afterwards too, and get their printed life only here, after the months have been
    // counted as 0.
    if (line.總月 == 0) line.上月 = line.總價;
    if (isOfBooks) {
        line.本月 = line.總價;
        line.年限 = lifeOfBooks;
    }
}

void valueSchoolDecreases(MovableDecreases& lines, const IndexedRegister& assets) {
    BatchTotals totals(assets);
    for (MovableDecrease& line : lines) {
        if (!isBook(line.編號)) {
            line.殘值 = worksheet::residualOf(line.單價, line.年限, assets.policy()) * line.數量;
            const depreciation::Totals& batch = totals.beforeMonthOf(line);
            // Of a batch of 10 units with 5,000 accumulated, 4 reduced units take 2,000. The count
            // is that of the month end before the reduction, when these units were still in the
            // batch.
            line.累計折舊 = depreciation::shareOf(batch.累計折舊, line.數量, batch.結存數量);
        }
        setDecreaseBookValues(line);
    }
}

Report movableDecreaseVoucher(DataRoot& root, MovableDecreases lines, const Text& number) {
    Table<Reduction>& reductions = reductionTable(root, WorkArea::General);
    Transaction transaction(root);
    for (MovableDecrease& line : lines) {
        // A line that already has a number keeps it, so printing again does not renumber it.
        if (number.isBlank() || hasNumber(line)) continue;
        line.減號 = number.left(MovableDecrease::numberWidth);
        reductions.update(line.reduction, [&](Reduction& reduction) { reduction.減號 = line.減號; });
    }
    RowSet rows = std::move(lines);
    root.saveWorkTable("sql/證", rows);
    // Committed last, so a failure while updating the register or saving the work table leaves
    // before this point.
    transaction.commit();
    return reportOf(root, "折證_減損單", std::move(rows));
}

}  // namespace vurevidi::schoolfund
