#pragma once

#include <functional>

#include "common/forms/forms.h"
#include "register/movable/loan_receipt.h"
#include "register/movable/range_register.h"

namespace vurevidi::movable {

/// The side of the entry page that prints the labels, the type-A card and the loan receipt of its holding.
class EntryPapers : public Panel {
public:
    /// `shownItem` gives the item as the page shows it, saved or not; the borrower is added here.
    EntryPapers(Panel& parent, const Movables& movables, std::function<Loan()> shownItem);

    void resetLoan();

private:
    /// Null for an entry that was never saved.
    const Holding* storedHolding() const;
    void printHoldingLabels();
    void printCards();
    void printLoanReceipt();

    const Movables& movables_;
    std::function<Loan()> shownItem_;

    CheckBox& barCodes_ = make<CheckBox>("加印條碼");
    CheckBox& seals_ = make<CheckBox>("用印");
    CheckBox& cardPerSerial_ = make<CheckBox>("一物一卡", true);

    TextBox& loanWord_ = make<TextBox>("", 20).named("借字").sized(7);
    TextBox& receiptNumber_ = make<TextBox>("字第", 12).sized(8);
    DateBox& returnDay_ = make<DateBox>("歸還日").sized(12);
    TextBox& borrowerTitle_ = make<TextBox>("借用人職別", 20).sized(9);
    TextBox& borrowerName_ = make<TextBox>("姓名", 20).sized(9);
    CheckBox& previewLoan_ = make<CheckBox>("預覽");
};

}  // namespace vurevidi::movable
