#pragma once

#include "common/report/report.h"
#include "common/table/data_root.h"

namespace vurevidi::movable {

/// An item that is lent out, and to whom.
struct Loan {
    Text receiptNumber;
    Date returnDay;
    Text itemName, model;
    Decimal quantity;
    Text unit;
    /// The property number, and its serials as the entry page shows them.
    Text number, serials;
    Text custodian, borrowerTitle, borrowerName;
};

/// The layout finds the word of the receipt number in the settings.
Report loanReceipt(DataRoot& root, const Loan& loan);

}  // namespace vurevidi::movable
