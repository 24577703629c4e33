/*
 * Gives deferred rows their source, months, count and closing value, and turns deferred parcels
 * back into custodial ones. The passes share only the rows of the sheet, and those that test for a
 * deferred source depend on `來源` as earlier passes left it.
 */
#include <algorithm>

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/closing_steps.h"
#include "depreciation/worksheet/real_rows.h"
#include "depreciation/worksheet/straight_line.h"

namespace vurevidi::worksheet {
namespace {

using depreciation::fund_kind::deferred;

/// Also by a property source that only begins with 遞延.
bool isDeferred(const Row& row) {
    static const Text deferral = "遞延";
    return row.來源.beginsWith(deferral);
}

bool hasUsableMonths(const Row& row) {
    return row.總月 != 0 && row.總月 <= mostDeferredMonths;
}

}  // namespace

void markDeferredImprovements(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        if (improvesCustodialItem(row, sheet.baseDate()) && isStructure(row)) row.來源 = deferred;
    });
}

void limitDeferredMonths(Sheet& sheet) {
    const auto stays = [](const Row& row) {
        return !row.來源.beginsWith(deferred) || !row.isCarried() || hasUsableMonths(row) || isParcel(row);
    };
    // The rows to be corrected move behind the others, both parts keeping their order: with months
    // of 24, 0, 36 and 0, where 24 and 36 are usable, the zeros come last. They are parted before
    // their months change, since afterwards `stays` would no longer tell them apart.
    const auto first = std::ranges::find_if_not(sheet.rows, stays);
    for (Row& row : std::ranges::stable_partition(first, sheet.rows.end(), stays)) {
        row.總月 = row.總月 == 0 ? fewestDeferredMonths : mostDeferredMonths;
        depreciate(row, sheet.period.end);
    }
    for (Row& row : sheet.rows) {
        if (row.來源.beginsWith(deferred)) row.數量 = 1;
    }
}

void amortiseDeferredLines(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.isChangeLine() && isDeferred(row) && isStructure(row) && row.總月 > 0 &&
            row.舊月 < row.總月) {
            row.本月 = bookValueAfter(row, row.舊月);
        }
    }
}

void returnDeferredLand(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (isParcel(row) && isDeferred(row)) row.源 = row.來源 = depreciation::fund_kind::custodial;
    }
}

void settleDeferredValues(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        if (!isDeferred(row)) return;
        // Tested first, as an increase that opens at 0 would otherwise count as a rise and be
        // zeroed.
        if (row.isIncrease()) {
            row.本月 = row.總;
        } else if (row.本月 > row.上月) {
            row.本月 = 0;
        }
    });
}

}  // namespace vurevidi::worksheet
