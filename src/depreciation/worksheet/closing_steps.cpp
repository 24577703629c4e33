#include "depreciation/worksheet/closing_steps.h"

#include <algorithm>

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/real_rows.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {

void dropEmptyRows(Sheet& sheet) {
    std::erase_if(sheet.rows, [](const Row& row) {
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
    if (sheet.period.end >= sheet.period.monthEnd(1)) return;
    for (Row& row : sheet.rows) {
        if (row.isCarried()) row.本月 = row.上月;
    }
}

void uncountCarriedChanges(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.isCarriedChange()) row.數量 = 0;
    }
}

void markOwners(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        const depreciation::RealItem* item =
            isRealProperty(row.編號) ? realItemOf(row, sheet.assets) : nullptr;
        if (!item) continue;
        for (const Text& owner : {depreciation::ministry, depreciation::otherPublic}) {
            if (item->remark.contains(owner)) row.其他 = owner;
        }
    }
}

void floorBookValues(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.總價 <= 0) continue;
        row.上月 = std::max<Decimal>(row.上月, 0);
        row.本月 = std::max<Decimal>(row.本月, 0);
    }
}

void floorClosingValues(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.本月 < 0 && row.上月 >= 0 && !row.isDecrease()) row.本月 = 0;
    }
}

void setSummaryCosts(Sheet& sheet) {
    constexpr int lastRealCategory = 2;
    for (Row& row : sheet.rows) row.總 = categoryOf(row.編號) > lastRealCategory ? row.總價 : row.原;
}

void reduceBooksAtCost(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.總價 < 0 && isBook(row.編號)) row.本月 = row.總價;
    }
}

void uncountLandChanges(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (!row.isChangeLine() || !isParcel(row)) continue;
        row.數量 = row.舊月 = row.總月 = 0;
        row.折月 = row.折末 = 0;
    }
}

void restWornOutAtResidual(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.舊月 > row.總月 && isStructure(row)) row.上月 = row.本月 = row.殘值;
    }
}

void carryLandAtCost(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (isLand(row.編號)) row.上月 = row.本月 = row.總價;
    }
}

void uncountChangeLines(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.isChangeLine() && !row.來源.beginsWith(depreciation::fund_kind::deferred)) row.數量 = 0;
    }
}

void classifyByArea(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (row.GG.isBlank() && !row.s3.isZero())
            row.GG = row.s3 > 0 ? row_kind::increase : row_kind::decrease;
    }
}

}  // namespace vurevidi::worksheet
