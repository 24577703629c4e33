/*
 * Corrects the computed rows of a sheet in place, one rule per step. Decrease rows hold negative
 * figures, so the steps compare signs and sum rows to see what an item still holds. Steps read
 * figures that others write, 本月 above all, so the order in which a run lists them affects the
 * result. Here only dropEmptyRows removes rows and only reduceEachFund adds them.
 */
#include "depreciation/worksheet/closing_steps.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <type_traits>

#include "common/value/queries.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/real_rows.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {

namespace {

/// The deferred part of an item, or the part that is not, leaves by a reduction of its own. `leaving` keeps
/// what its own fund held; the other is returned, empty where the other fund held nothing.
Row leaveOtherFund(Row& leaving, const std::vector<Row*>& rows) {
    const auto isDeferred = [](const Row& row) {
        return row.來源.beginsWith(depreciation::fund_kind::deferred);
    };
    // The copy keeps the reduction's descriptive columns; its figures start at zero and stay there
    // when the other fund has no rows.
    Row other = leaving;
    other.總價 = other.本月 = other.原 = other.總 = other.s3 = 0;
    other.數量 = 0;
    leaving.本月 = 0;
    for (const Row* row : rows) {
        // Reduction lines, this one among them, are what leaves and not what was held.
        if (row->isReductionLine()) continue;
        if (isDeferred(*row) == isDeferred(leaving)) {
            leaving.本月 -= row->本月;
            continue;
        }
        other.來源 = row->來源;
        other.源 = row->源;
        other.數量 -= row->數量;
        other.總價 -= row->總價;
        other.本月 -= row->本月;
        other.原 -= row->原;
        other.總 -= row->總;
    }
    // other's amounts are negative, so subtracting them shrinks the reduction: -100 with 30 held
    // by the other fund becomes -70, beside a new row of -30.
    leaving.總價 -= other.總價;
    leaving.原 -= other.原;
    leaving.總 -= other.總;
    return other;
}

}  // namespace

void dropEmptyRows(Sheet& sheet) {
    std::erase_if(sheet.rows, [](const Row& row) {
        // One nonzero figure is enough to keep a row, so a value change with a count of 0 stays.
        return row.數量 == 0 && row.總價.isZero() && row.上月.isZero() && row.本月.isZero() &&
               row.s3.isZero();
    });
}

void fillBlankSources(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.源.isBlank()) row.源 = row.來源;
    }
}

void skipShortPeriod(Sheet& sheet) {
    if (!sheet.isShort()) return;
    for (Row& row : sheet.rows) {
        if (row.isCarried()) row.stopDepreciation();
    }
}

void uncountCarriedChanges(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.isCarriedChange()) row.數量 = 0;
    }
}

void markOwners(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        const depreciation::RealItem* item =
            isRealProperty(row.編號) ? realItemOf(row, sheet.assets) : nullptr;
        if (!item) return;
        for (const Text& owner : {depreciation::ministry, depreciation::otherPublic}) {
            // When a remark names both owners, the later one in the list, otherPublic, stands.
            if (item->remark.contains(owner)) row.其他 = owner;
        }
    });
}

void floorBookValues(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        // Rows without a positive cost are passed over, since a decrease rightly has negative book
        // values.
        if (row.總價 <= 0) return;
        row.上月 = std::max<Decimal>(row.上月, 0);
        row.本月 = std::max<Decimal>(row.本月, 0);
    });
}

void floorClosingValues(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        // A negative opening is left as it is, so the closing is raised only where the row fell
        // below zero within the period.
        if (row.本月 < 0 && row.上月 >= 0 && !row.isDecrease()) row.本月 = 0;
    });
}

void setSummaryCosts(Sheet& sheet) {
    constexpr int lastRealCategory = 2;
    eachRow(sheet, [](Row& row) { row.總 = categoryOf(row.編號) > lastRealCategory ? row.總價 : row.原; });
}

void reduceBooksAtCost(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        if (row.總價 < 0 && isBook(row.編號)) row.本月 = row.總價;
    });
}

void uncountLandChanges(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (!row.isChangeLine() || !isParcel(row)) continue;
        // The months and instalments are cleared with the count, so the change line keeps its
        // amounts but no depreciation figures.
        row.數量 = row.舊月 = row.總月 = 0;
        row.折月 = row.折末 = 0;
    }
}

void restWornOutAtResidual(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.舊月 <= row.總月 || !isStructure(row)) continue;
        // A row that opens at its own amount keeps that opening; only its closing moves to the
        // residual, and in a short period not even that.
        if (!opensAtItsAmount(row, sheet)) {
            row.上月 = row.本月 = row.殘值;
        } else if (!sheet.isShort()) {
            row.本月 = row.殘值;
        }
    }
}

void floorWornOutItems(Sheet& sheet) {
    // Items are keyed with their source, so a surplus in one fund does not cover a deficit in
    // another.
    const auto isLateDecrease = [](const Row& row) { return row.總價 < 0 && comesAfterLife(row); };
    const auto itemInFund = [](const Row& row) { return std::pair(row.item(), row.來源); };
    for (const auto& [item, rows] : rowsMarkedBy(sheet, itemInFund, isLateDecrease)) {
        for (Decimal Row::*value : {&Row::上月, &Row::本月}) {
            // The deficit is what the item's rows sum to below zero: 30 held and a late decrease
            // of -50 give 20, which raises the decrease to -30 and the sum to 0. Opening and
            // closing values are settled separately.
            Decimal deficit = -sumOf(rows, [&](const Row* row) { return row->*value; });
            for (Row* row : rows) {
                if (deficit <= 0) break;
                if (!isLateDecrease(*row)) continue;
                // A decrease is raised to zero at most; what remains of the deficit passes to the
                // next late decrease.
                const Decimal raised = std::min(deficit, -(row->*value));
                row->*value += raised;
                deficit -= raised;
            }
        }
    }
}

void reduceEachFund(Sheet& sheet) {
    const auto isLeaving = [](const Row& row) {
        return row.isReductionLine() && row.isDecrease() && isRealProperty(row.編號);
    };
    // New rows are collected apart and appended at the end, because the groups point into
    // sheet.rows and growing it could move the rows.
    Rows split;
    for (const auto& [item, rows] : rowsMarkedBy(sheet, &Row::item, isLeaving)) {
        for (Row* row : rows) {
            // This comes before the split, which takes the amounts that leave from the 本月 of these
            // rows.
            if (row->isCarried()) row->stopDepreciation();
        }
        for (Row* leaving : rows) {
            if (!leaving->isReductionLine()) continue;
            Row other = leaveOtherFund(*leaving, rows);
            // An item held in one fund alone yields an empty second row, which is not added.
            if (!other.總價.isZero() || !other.本月.isZero() || other.數量 != 0)
                split.push_back(std::move(other));
        }
    }
    std::ranges::move(split, std::back_inserter(sheet.rows));
}

/// A parcel's reduction keeps what its lines held as the value that leaves, whatever amount the clerk gave
/// the line, so that the parcel closes at nothing as it leaves the snapshots.
void carryLandAtCost(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        if (!isLand(row.編號)) return;
        row.上月 = row.總價;
        if (!row.isReductionLine()) row.本月 = row.總價;
    });
}

void uncountChangeLines(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.isChangeLine() && !row.來源.beginsWith(depreciation::fund_kind::deferred)) row.數量 = 0;
    }
}

void classifyByArea(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        // A kind already set is kept, and a row with neither kind nor area stays blank.
        if (row.GG.isBlank() && !row.s3.isZero())
            row.GG = row.s3 > 0 ? row_kind::increase : row_kind::decrease;
    }
}

}  // namespace vurevidi::worksheet
