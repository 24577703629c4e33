/*
 * Marks worksheet rows as custodial and sets what they were worth at the base date and at the
 * opening and close of the month. The functions are separate passes that change `sheet.rows` in
 * place and hand results on through the rows' fields. Some write the mark to `來源`, one to `源`, and
 * the valuing passes test one or the other, so a pass sees only the marks set before it runs.
 * Likewise `valueCustodialReductions` adds up the `原` that the other rows hold when it is called.
 */
#include <algorithm>
#include <set>

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/closing_steps.h"
#include "depreciation/worksheet/real_rows.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {
namespace {

using depreciation::RowKey;
using depreciation::fund_kind::custodial;

const Text liaisonOffice = "軍訓連絡";

bool isCustodialStructure(const Row& row) {
    return row.來源 == custodial && isStructure(row);
}

bool isStructureInCustody(const Row& row) {
    return row.來源.beginsWith(custody) && isStructure(row);
}

}  // namespace

void valueAtBaseDate(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        if (isLand(row.編號)) row.原 = row.總價;
        // A structure that starts to depreciate after the base date, or has no months to spread
        // over, keeps the `原` it came with.
        if (!isCustodialStructure(row) || row.總月 <= 0 || row.折日 > sheet.baseDate()) return;
        row.原 = bookValueAfter(row, monthsBetween(row.折日, sheet.baseDate()));
        // The floor holds only for a positive cost: a row of -500 has to keep its negative value,
        // which a floor at 0 would wipe out.
        if (row.總價 > 0) row.原 = std::max<Decimal>(row.原, 0);
    });
}

void valueCustodialReductions(Sheet& sheet) {
    const auto isValued = [](const Row& row) { return row.isReductionLine() && isCustodialStructure(row); };
    for (const auto& [item, rows] : rowsMarkedBy(sheet, &Row::item, isValued)) {
        for (Row* row : rows) {
            if (!isValued(*row)) continue;
            // Reset first, as the value is built by subtraction: other rows of the item at 500 and
            // 120 give -620. `源` comes from the last of them.
            row->原 = 0;
            for (const Row* held : rows) {
                if (held->isReductionLine()) continue;
                row->原 -= held->原;
                row->源 = held->源;
            }
        }
    }
}

void valueLateCustodialAtCost(Sheet& sheet) {
    // With a base date of 1 July, carried structures dated 1 June or later stand at full cost.
    const Date since = sheet.baseDate().plusMonths(-1);
    eachRow(sheet, [&](Row& row) {
        if (isCustodialStructure(row) && row.isCarried() && row.新日 >= since) row.原 = row.總價;
    });
}

void markCustodialByAcquisitionLine(Sheet& sheet) {
    std::set<RowKey> marked;
    for (const LedgerLine& line : sheet.assets.rows().ledger) {
        if (line.s6 == depreciation::entry_kind::acquisition && line.s5.contains(custodial)) {
            marked.emplace(line.編號, line.序);
        }
    }
    eachRow(sheet, [&](Row& row) {
        if (!isRealProperty(row.編號) || !marked.contains(row.item())) return;
        if (row.isAcquisitionLine()) {
            row.來源 = custodial;
            row.原 = row.總價;
        } else if (row.總價 >= 0) {
            // On another line of the item, an amount of 0 stays custodial and a positive one, say
            // 800, becomes deferred. A negative one keeps its source.
            row.來源 = row.總價.isZero() ? custodial : depreciation::fund_kind::deferred;
        }
    });
}

void markCustodialBySource(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        if (row.源.beginsWith(liaisonOffice) || row.源.beginsWith(depreciation::fund_kind::otherCustodial)) {
            row.來源 = custodial;
        }
    });
}

void markCustodialByFunding(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.s5.contains(custody)) row.來源 = custodial;
    }
}

void uncountCustodialChanges(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.isChangeLine() && row.來源.beginsWith(custodial)) row.數量 = 0;
    }
}

void completeCustodialBaseValues(Sheet& sheet) {
    const Date baseDate = sheet.baseDate();
    eachRow(sheet, [&](Row& row) {
        if (!isStructureInCustody(row) || !(row.isAcquisitionLine() || row.isChangeLine())) return;
        // A zero is replaced by the cost only while the months still run past the base date.
        if (row.原.isZero() && row.折日.plusMonths(row.總月) > baseDate) row.原 = row.總價;
        const Date endOfLife = row.增日.plusMonths(row.年限 * monthsPerYear);
        // Tested last, so that a change whose spread began after the life counted from `增日` was
        // over ends at 0, even if it has just been given its cost.
        if (row.isChangeLine() && endOfLife < row.折日 && row.折日 < baseDate) row.原 = 0;
    });
}

void respreadCustodialChanges(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (!row.isChangeLine() || !isStructureInCustody(row) || row.折日.isEmpty()) continue;
        // Its item leaves in the period, or the period is too short: what it opened with stays.
        if (row.depreciationStopped) continue;
        // `總月` has to be renewed before `depreciate` runs, or the change would be spread over its
        // former months.
        row.總月 = monthsLeftOf(row);
        keepLateDecrease(row);
        depreciate(row, sheet.period.end);
        if (row.總月 == 0 && opensAtItsAmount(row, sheet)) row.上月 = row.總價;
    }
}

void nameCustodialSources(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.s5.beginsWith(custodial) && isStructure(row) && row.增日 < sheet.baseDate() &&
            row.源.isBlank()) {
            row.源 = custodial;
        }
    }
}

void alignCustodialDecreases(Sheet& sheet) {
    eachRow(sheet, [&](Row& row) {
        if (row.isDecrease() && row.源.beginsWith(custodial)) row.原 = row.總;
    });
}

void reduceCustodialAtCost(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.數量 < 0 && row.源.beginsWith(custodial) && !isStructure(row)) row.本月 = row.總價;
    }
}

void carryLiaisonOfficeAtCost(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (!row.源.beginsWith(liaisonOffice)) continue;
        row.來源 = custodial;
        // Read before `carryAtCost` and put back after it, so the opening does not depend on that
        // call: cost for a carried row, the value it had for another.
        const Decimal opening = row.isCarried() ? row.總價 : row.上月;
        row.carryAtCost();
        row.上月 = opening;
    }
}

void carryMinistryAtCost(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (!depreciation::isMinistrys(row.來源)) continue;
        row.上月 = row.本月 = row.總價;
        row.折月 = row.折末 = 0;
    }
}

}  // namespace vurevidi::worksheet
