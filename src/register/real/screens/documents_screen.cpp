#include "register/real/screens/documents_screen.h"

#include "common/forms/preview_box.h"
#include "register/real/documents/balance_statement.h"
#include "register/real/documents/detail_ledger.h"
#include "register/real/documents/house_export.h"
#include "register/real/documents/vouchers.h"
#include "register/real/screens/land_groups_panel.h"

namespace vurevidi::real {
namespace {

movable::CopyStyle copyStyleOf(VoucherKind kind) {
    const Text open = "第   　 聯";
    if (kind == VoucherKind::Increase)
        return {.variable = "GG",
                .unnumbered = open,
                .preview = open,
                .prompt = movable::CopyStyle::Prompt::unnumberedOnly};
    return {.variable = "GG", .preview = kind == VoucherKind::ValueChange ? "第  　  聯" : open};
}

}  // namespace

DocumentsScreen::DocumentsScreen(Session& session)
    : WorkScreen(session, "xb1", "第一、二類「憑證、明細、清冊」列印") {
    setSubtitle(nameOf(tables_.area));
    nameCopyBoxes();
    layOut();
}

void DocumentsScreen::nameCopyBoxes() {
    copies_.unnumbered().named("Check4");
    copies_.numbered(1).named("Check5");
    copies_.numbered(2).named("Check6");
    copies_.numbered(3).named("Check7");
}

void DocumentsScreen::layOut() {
    const ui::Group reports{"報表選項",
                            ui::Row{ui::Grow{ui::Column{subheading(*this, "報表名稱"), kind_, ui::Stretch{},
                                                        bySection_, ui::Row{term_}}},
                                    ui::Grow{ui::Column{subheading(*this, "列印內容"), report_, ui::Stretch{},
                                                        ui::Row{listAsWorkbook_, cardsAsWorkbook_}}}}};
    const ui::Group vouchers{"登記憑證選項", ui::Column{subheading(*this, "憑單名稱"), voucher_,
                                                        ui::Row{voucherNumber_, headSeal_}, ui::Stretch{},
                                                        subheading(*this, "分聯選擇"), copies_}};
    const ui::Group printing{"列印設定", ui::Column{subheading(*this, "日期範圍設定"), dates_, withSeals_,
                                                    ui::Stretch{}, ui::Row{preview_, ui::Stretch{}, print_}}};
    setContent(ui::Column{ui::Row{ui::Grow{reports}, vouchers, printing},
                          make<LandGroupsPanel>(tables_, withSeals_)},
               {houseSheet_, returnButton().named("Command2")});
}

void DocumentsScreen::kindChosen() {
    voucher_.clear();
    preview_.setEnabled(true);
}

void DocumentsScreen::reportChosen() {
    cardsAsWorkbook_.setVisible(report_.choice() == PropertyCards);
    listAsWorkbook_.setVisible(report_.choice() == DetailList);
    if (report_.choice() == DetailLedger) dates_.chooseAll();
}

void DocumentsScreen::voucherChosen() {
    kind_.clear();
    report_.clear();
    cardsAsWorkbook_.hide();
}

/// Prints whatever has all its choices made, which can be more than one document.
void DocumentsScreen::printChosen() {
    const DateRange dates = dates_.completed();
    if (kind_.choice()) {
        const Kind kind = kinds.at(kind_.choice() - 1);
        if (report_.choice() == PropertyCards) printKindCards(kind);
        if (dates.isGiven()) printList(kind, dates);
    }
    if (voucher_.choice() && dates.isGiven()) printVouchers(dates);
    if (report_.choice() == BalanceStatement)
        print(結存表(tables_, dates, withSeals_.isChecked()), outputOf(preview_));
}

void DocumentsScreen::printKindCards(Kind kind) {
    if (cardsAsWorkbook_.isChecked()) {
        showCardWorkbook(*this, cardsOfKind(tables_, kind));
    } else {
        printCards(*this, cardsOfKind(tables_, kind), withSeals_.isChecked(), outputOf(preview_));
    }
}

void DocumentsScreen::printList(Kind kind, const DateRange& dates) {
    const ListRequest request{dates, withSeals_.isChecked(), today()};
    const int report = report_.choice();
    if (report == DetailList && listAsWorkbook_.isChecked()) {
        showWorkbook(*this, detailListWorkbook(tables_, kind, request), "明細清冊_" + nameOf(kind));
    } else if (report == DetailList) {
        print(detailList(tables_, kind, request, bySection_.isChecked()), outputOf(preview_));
    } else if (report == DetailLedger) {
        print(detailLedger(tables_, kind), outputOf(preview_));
    } else if (report == HalfYear) {
        print(halfYearReport(tables_, kind, request, term_.text()), outputOf(preview_));
    }
}

void DocumentsScreen::printVouchers(DateRange dates) {
    if (dates.last.isEmpty()) dates.last = today();
    const VoucherRequest request{VoucherKind(voucher_.choice() - 1), dates, voucherNumber_.text(),
                                 headSeal_.isChecked()};
    movable::printCopies(*this, voucherReport(tables_, request), copies_.choice(), copyStyleOf(request.kind));
}

void DocumentsScreen::exportHouses() {
    const bool confirmed = confirm("確認要匯出至excel資料夾中??");
    prepareHouseExport(root());
    if (confirmed) exportHouseSheet(tables_, HouseSheet(houseSheet_.choice() - 1));
}

}  // namespace vurevidi::real
