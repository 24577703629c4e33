/*
 * Adds up the worksheet's rows by property class for the accounting balance. The lines are made
 * first, so a class without rows is still there with zeros; each row then finds its line by class
 * code, and add() puts it into the closing columns and into at most one of carried, increase and
 * decrease.
 */
#include "depreciation/schoolfund/accounting_balance.h"

#include <algorithm>

namespace vurevidi::schoolfund {
namespace {

void add(AccountingBalance& line, const worksheet::Row& row) {
    line.本_數 += row.數量;
    line.本_原 += row.總價;
    line.本_累 += row.總價 - row.本月;
    line.本_帳 += row.本月;
    if (row.isCarried()) {
        line.上_數 += row.數量;
        line.上_原 += row.總價;
        line.上_累 += row.總價 - row.上月;
        line.上_帳 += row.上月;
        line.減_計 += row.上月 - row.本月;
    } else if (row.isIncrease()) {
        line.增_數 += row.數量;
        line.增_帳 += row.總價;
    } else if (row.isDecrease()) {
        // Subtracting turns a decrease row's negative figures positive: 數量 −2 and 總價 −5000 raise
        // 減_數 by 2 and 減_原 by 5000, while the closing columns above fall by as much.
        line.減_數 -= row.數量;
        line.減_原 -= row.總價;
        line.減_累 -= row.總價 - row.本月;
        line.減_帳 -= row.本月;
    }
}

}  // namespace

Fields AccountingBalance::fields() const {
    return {FIELD(inx, 3),    FIELD(財產, 14),  FIELD(上_原, 12), FIELD(上_累, 12), FIELD(上_帳, 12),
            FIELD(上_數, 10), FIELD(增_帳, 12), FIELD(增_數, 10), FIELD(減_原, 12), FIELD(減_累, 12),
            FIELD(減_帳, 12), FIELD(減_數, 10), FIELD(減_計, 12), FIELD(本_原, 12), FIELD(本_累, 12),
            FIELD(本_帳, 12), FIELD(本_數, 10)};
}

std::vector<AccountingBalance> accountingBalance(const worksheet::Rows& rows) {
    std::vector<AccountingBalance> lines;
    for (const Text code : {"1", "111", "2", "3", "4", "5"})
        lines.push_back({code, worksheet::classNameOf(code)});
    for (const worksheet::Row& row : rows) {
        const auto line = std::ranges::find(lines, worksheet::classCodeOf(row.編號), &AccountingBalance::inx);
        // A row whose class code is none of the six is left out.
        if (line != lines.end()) add(*line, row);
    }
    return lines;
}

}  // namespace vurevidi::schoolfund
