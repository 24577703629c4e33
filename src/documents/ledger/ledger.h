#pragma once

#include <optional>

#include "common/report/report.h"
#include "documents/holding_view.h"
#include "documents/selection.h"

/// The detail ledger cards, and the detail list that is printed from the same screen.
namespace vurevidi::documents {

struct LedgerRequest {
    /// Property numbers. A print of everything keeps whole 元 where a print of chosen numbers keeps tenths.
    Selection numbers;
    /// Each using unit of a number has a card and a balance of its own.
    bool byUnit = false;
    /// For the cards only.
    bool withoutReduced = false, withDepreciation = false;
    /// The depreciation is as of these days. Lines outside them are left out only when there is a first day.
    Period days;

    std::optional<Period> printedDays() const {
        return days.start.isEmpty() ? std::nullopt : std::optional(days);
    }
    int valuePlaces() const { return numbers.isEverything() ? 0 : 1; }
    /// The field of a value that keeps `valuePlaces`.
    FieldSpec valueField(const char* name) const {
        return FieldSpec::number(name, numbers.isEverything() ? 10 : 12, valuePlaces());
    }
};

struct LedgerPrint {
    Report report;
    /// The work table sql\明細, which the workbook is written from.
    RowSet details;
};

/// Every movement of each number in date order, with the balance after it. Saves sql\明細 and sql\明細帳.
LedgerPrint ledgerCards(const Movables& movables, const LedgerRequest& request);

/// The holdings that are not reduced, at their current unit values. Saves sql\明細.
LedgerPrint ledgerDetailList(const Movables& movables, const LedgerRequest& request, const Text& sealLine);

/// Writes 明細帳.xls into the data root.
void writeLedgerWorkbook(DataRoot& root, const RowSet& details);

}  // namespace vurevidi::documents
