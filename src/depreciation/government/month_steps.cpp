#include "common/value/date.h"
#include "depreciation/government/runs.h"
#include "depreciation/worksheet/row.h"

namespace vurevidi::government {

using worksheet::Row;
using worksheet::Sheet;

void clearRealSources(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (isRealProperty(row.編號)) row.來源 = row.源 = {};
    }
}

void raiseByResidual(Sheet& sheet) {
    for (Row& row : sheet.rows) {
        if (!worksheet::isStructure(row)) continue;
        for (Decimal Row::*value : {&Row::本月, &Row::上月}) {
            if (row.*value > 0 && row.*value < row.殘值) row.*value += row.殘值;
        }
    }
}

void countOpeningsBack(Sheet& sheet) {
    const Period lastMonth = sheet.previousMonth();
    const Month firstMonth(sheet.period.start);
    for (Row& row : sheet.rows) {
        if (!row.opensAsBooked) {
            if (row.isCarried()) row.上月 = row.本月 + row.折月;
            if (row.本月 == row.殘值) row.上月 = row.本月;
            // The last month of a life; a row without months has none.
            if (row.總月 > 0 && row.舊月 == row.總月) row.上月 = row.本月 + row.折末;
        }
        if (row.上月 > row.總價 && row.本月 > 0) row.上月 = row.總價;
        // What was bought before it came into the books opens at its cost.
        if (lastMonth.contains(row.入帳) && row.新日 < row.入帳) row.上月 = row.總價;
        if (row.isChangeLine() && !row.折日.isEmpty() && Month(row.折日) == firstMonth) row.上月 = row.總價;
    }
}

}  // namespace vurevidi::government
