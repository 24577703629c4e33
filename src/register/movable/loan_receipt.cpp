/*
 * Fills the layout "借" for one loan. The receipt has no rows, so every value travels as a layout
 * variable, and the number is trimmed to keep stored blanks out of the gap before " - ".
 */
#include "register/movable/loan_receipt.h"

#include "records/settings.h"

namespace vurevidi::movable {

Report loanReceipt(DataRoot& root, const Loan& loan) {
    return reportOf(root, "借", {},
                    {{"ss1", loan.receiptNumber},
                     {"ss2", loan.returnDay},
                     {"ss3", loan.itemName},
                     {"ss4", loan.model},
                     {"ss5", loan.quantity},
                     {"ss6", loan.unit},
                     {"ss7", loan.number.trimmed() + " - " + loan.serials},
                     {"ss8", loan.custodian},
                     {"ss9", loan.borrowerTitle},
                     {"ss10", loan.borrowerName}});
}

}  // namespace vurevidi::movable
