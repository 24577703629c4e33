#include "depreciation/software/screens/report_screen.h"

#include <utility>

#include "common/forms/with_progress.h"
#include "depreciation/software/statements.h"
#include "depreciation/software/vouchers.h"

namespace vurevidi::software {
namespace {

/// Each copy but the unnumbered one prints its caption, and every copy asks for the printer.
const movable::CopyStyle copyStyle{.variable = "public_聯",
                                   .numbered = {"第一聯", "第二聯", "第三聯", "第四聯"},
                                   .unnumbered = "",
                                   .preview = ""};

}  // namespace

ReportScreen::ReportScreen(Session& session)
    : WorkScreen(session, "電腦軟體_報表", "軟體登錄「增減移撥憑單」列印") {
    setSubtitle("無形資產");
    copies_.unnumbered().named("不分聯");
    for (int copy = 1; const char* name : {"第一聯", "第二聯", "第三聯", "第四聯"})
        copies_.numbered(copy++).named(name);
    copies_.hasFourth().named("有第四聯");
    emptyNumbers();

    const ui::Group conditions{
        "設  定  列  印  條  件",
        ui::Column{mode_, ui::Form{2, {firstNumber_, lastNumber_, firstDay_, lastDay_}},
                   ui::Row{unpaged_, headSeal_}}};
    const ui::Group copies{"分聯設定", copies_};
    setContent(ui::Column{ui::Row{ui::Group{"表單選項", report_}, ui::Grow{conditions}}, copies},
               {preview_, print_, resetButton().onClick([this] { resetSelection(); }), returnButton()});
    copyGroup_ = &copies.box();
    keepRoomOf(firstNumber_, lastNumber_, unpaged_, *copyGroup_);
}

void ReportScreen::reportChosen() {
    const bool statement = isStatement();
    mode_.option(ByNumber).setVisible(!statement);
    firstNumber_.setVisible(!statement);
    lastNumber_.setVisible(!statement);
    unpaged_.setVisible(!statement);
    if (copyGroup_) copyGroup_->setVisible(!statement);
    if (statement) {
        mode_.setChoice(ByDate);
        // A statement prints the month of its last day: the boxes say so before it prints.
        spreadToMonth(lastDay_.date().isEmpty() ? firstDay_ : lastDay_);
    }
    // Shown again, the number boxes take what the selection allows.
    setAllEnabled(mode_.choice() == ByNumber, firstNumber_, lastNumber_);
    setAllEnabled(mode_.choice() == ByDate, firstDay_, lastDay_);
}

void ReportScreen::modeChosen() {
    const bool byDate = mode_.choice() == ByDate;
    print_.setEnabled(false);
    setAllEnabled(!byDate, firstNumber_, lastNumber_);
    setAllEnabled(byDate, firstDay_, lastDay_);
    if (byDate) {
        emptyNumbers();
        firstDay_.setFocus();
    } else {
        clearAll(firstDay_, lastDay_);
        firstNumber_.setFocus();
    }
}

void ReportScreen::spreadToMonth(DateBox& typed) {
    if (!isStatement() || typed.date().isEmpty()) return;
    const Month month(typed.date());
    firstDay_.setDate(month.firstDay());
    lastDay_.setDate(month.lastDay());
}

void ReportScreen::emptyNumbers() {
    // Blank, not filled with blanks: a box full of blanks would refuse what the clerk types where they click.
    clearAll(firstNumber_, lastNumber_);
}

void ReportScreen::resetSelection() {
    emptyNumbers();
    clearAll(firstDay_, lastDay_);
}

void ReportScreen::printReport() {
    movable::CopyChoice copies = copies_.choice();
    // An unnumbered print is the only one, even beside a fourth copy ticked while the first three are not.
    if (copies.unnumbered) copies.numbered = {};
    const bool byDate = mode_.choice() == ByDate;
    if (isStatement()) {
        const Date end = lastDay_.date();
        if (end.isEmpty()) return inform("應先輸入「結束日期」!!");
        Report report = withProgress(*this, "報表製作中…", [&] {
            return report_.choice() == BalanceTable ? balanceTableReport(root(), end)
                                                    : registerBookReport(root(), end);
        });
        print(report, preview_.isChecked() ? Output::Preview : Output::Printer);
        return;
    }
    const VoucherRequest request{.kind = VoucherKind(report_.choice()),
                                 .firstNumber = byDate ? Text() : firstNumber_.text(),
                                 .lastNumber = byDate ? Text() : lastNumber_.text(),
                                 .firstDay = byDate ? firstDay_.date() : Date(),
                                 .lastDay = byDate ? lastDay_.date() : Date(),
                                 .unpaged = unpaged_.isChecked(),
                                 .withHeadSeal = headSeal_.isChecked()};
    Report report = voucherReport(root(), request);
    report.variables.insert({"public_有第四聯", copies.hasFourth});
    movable::printCopies(*this, std::move(report), copies, copyStyle);
}

}  // namespace vurevidi::software
