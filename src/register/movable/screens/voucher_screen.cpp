/*
 * Leads the clerk from the kind of voucher to the selection mode and its conditions, then turns
 * the boxes into one request. kindChosen() and modeChosen() enable just the boxes that belong to
 * the choice, and printVouchers() passes the report on to be printed in copies.
 */
#include "register/movable/screens/voucher_screen.h"

#include <utility>

#include "records/installation.h"
#include "register/movable/vouchers.h"

namespace vurevidi::movable {

VoucherScreen::VoucherScreen(Session& session) : WorkScreen(session, "yb2", "財產登錄「增減移撥憑單」列印") {
    // A number that is written back needs the full width of its field.
    upgradeMovableTables(root(), movables_.area);
    setSubtitle(nameOf(movables_.area));
    setAllEnabled(false, firstNumber_, lastNumber_, firstDay_, lastDay_, baseNumber_);
    withoutAccounting_.setVisible(movables_.area == WorkArea::NonConsumables);

    const ui::Group conditions{
        "設  定  列  印  條  件",
        ui::Column{mode_, ui::Form{2, {firstNumber_, lastNumber_, firstDay_, lastDay_, baseNumber_}}}};
    const ui::Group options{"列印選項",
                            ui::Cells{{{headSeal_, withoutNames_}, {unpaged_, withoutAccounting_}}}};
    setContent(ui::Column{ui::Row{ui::Group{"表單選項", kind_}, ui::Grow{conditions}},
                          ui::Row{ui::Group{"分聯設定", copies_}, options}},
               {preview_, print_, resetButton(), returnButton()});
}

// Going back to the first step: the mode must be chosen anew, and printing stays off until a first
// number or first day has been left.
void VoucherScreen::kindChosen() {
    mode_.clear();
    clearAll(firstNumber_, lastNumber_, baseNumber_);
    setAllEnabled(false, firstNumber_, lastNumber_, firstDay_, lastDay_, baseNumber_, print_);
    mode_.setEnabled(true);
    mode_.setFocus();
}

void VoucherScreen::modeChosen() {
    const bool byDate = mode_.choice() == ByDate;
    print_.setEnabled(false);
    setAllEnabled(!byDate, firstNumber_, lastNumber_);
    setAllEnabled(byDate, firstDay_, lastDay_, baseNumber_);
    if (byDate) {
        clearAll(firstNumber_, lastNumber_);
        firstDay_.setFocus();
    } else {
        // The days must be emptied, because voucherReport() goes by date as soon as a first day is
        // set, whatever numbers stand beside it.
        clearAll(firstDay_, lastDay_, baseNumber_);
        firstNumber_.setFocus();
    }
}

void VoucherScreen::printVouchers() {
    // An open end means up to today. With a selection by number this day has no effect, since the
    // first day is empty.
    if (lastDay_.date().isEmpty()) lastDay_.setDate(today());
    const CopyChoice copies = copies_.choice();
    // The choices count from 1 and VoucherKind from 0, so choice 3, 財產移動單, becomes 2, Transfer.
    const VoucherRequest request{.kind = VoucherKind(kind_.choice() - 1),
                                 .firstNumber = firstNumber_.text(),
                                 .lastNumber = lastNumber_.text(),
                                 .firstDay = firstDay_.date(),
                                 .lastDay = lastDay_.date(),
                                 .baseNumber = baseNumber_.text().trimmed(),
                                 .unpaged = unpaged_.isChecked(),
                                 .hasFourthCopy = copies.hasFourth,
                                 .withoutAccountingSeal = withoutAccounting_.isChecked(),
                                 .withoutItemNames = withoutNames_.isChecked(),
                                 .withHeadSeal = headSeal_.isChecked()};
    // There is no report when both the first day and the first number are empty; then nothing is
    // printed.
    if (std::optional<Report> report = voucherReport(movables_, request))
        printCopies(*this, std::move(*report), copies, copyStyleOf(request.kind));
}

}  // namespace vurevidi::movable
