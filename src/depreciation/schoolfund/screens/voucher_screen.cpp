/*
 * Lays out the voucher screen from a list of voucher kinds and prints the chosen one. Each entry
 * of `kinds_` gets a radio button in the same order, so the number of the choice, counted from 1,
 * leads back to the entry whose `build` makes the report. Dates, number and check boxes are read
 * at the press of the print button.
 */
#include "depreciation/schoolfund/screens/voucher_screen.h"

#include <QGridLayout>
#include <utility>

#include "common/forms/with_progress.h"
#include "records/work_area.h"

namespace vurevidi::schoolfund {

VoucherScreen::VoucherScreen(Session& session, const char* name, std::vector<VoucherKind> kinds)
    : WorkScreen(session, name, "提列折舊資產「增加、減損單」"), kinds_(std::move(kinds)) {
    setSubtitle(nameOf(WorkArea::General));
    nameCopyBoxes();
    setContent(
        ui::Cells{{
            {ui::Group{"日期範圍", ui::Form{1, {ui::Row{start_}, ui::Row{end_}}}},
             ui::Group{"「憑單」列印", kind_}},
            {ui::Group{"設  定  列  印  條  件", ui::Column{ui::Row{number_}, ui::Row{unpaged_, headSeal_}}},
             ui::Group{"分聯設定", copies_}},
        }},
        {preview_, print_, returnButton().named("Command2")});
}

/// A line for each heading.
Options& VoucherScreen::makeKindOptions() {
    std::vector<Words> captions;
    for (const VoucherKind& kind : kinds_) captions.push_back(kind.caption);
    Options& options = make<Options>("", captions);

    auto& grid = static_cast<QGridLayout&>(*options.layout());
    int line = -1, column = 0;
    for (std::size_t at = 0; at < kinds_.size(); ++at) {
        // Kinds under one heading must stand next to each other, since a change of heading starts
        // a new line. Headings A, A, B give label A at (0, 0) with options at (0, 1) and (0, 2),
        // then label B at (1, 0) with its option at (1, 1).
        if (at == 0 || kinds_[at].heading != kinds_[at - 1].heading) {
            grid.addWidget(&make<Label>(kinds_[at].heading).heading(), ++line, column = 0);
        }
        QRadioButton& option = options.option(int(at) + 1);
        grid.removeWidget(&option);
        grid.addWidget(&option, line, ++column);
        // A hidden option keeps its number and column, so the choices after it still match
        // `kinds_`.
        if (!kinds_[at].isShown) option.hide();
    }
    return options;
}

void VoucherScreen::nameCopyBoxes() {
    copies_.unnumbered().named("Check2");
    for (int copy = 1; const char* name : {"Check3", "Check4", "Check5", "Check8"})
        copies_.numbered(copy++).named(name);
    copies_.hasFourth().named("Check9");
}

void VoucherScreen::printVouchers() {
    if (start_.date().isEmpty()) return inform("應先輸入「報表開始日期」!!");
    // Written into the box itself, so the date stays there even if the next check refuses the
    // press.
    if (end_.date().isEmpty()) end_.setDate(today());
    if (kind_.choice() == 0) return inform("應先選擇「作業區分」!!");

    const VoucherKind& kind = kinds_.at(kind_.choice() - 1);
    const VoucherRequest request{.period = {start_.date(), end_.date()},
                                 .number = number_.text().trimmed(),
                                 .unpaged = unpaged_.isChecked(),
                                 .withHeadSeal = headSeal_.isChecked()};
    Report report = withProgress(*this, "憑單製作中…", [&] { return kind.build(root(), request); });
    const movable::CopyChoice copies = copies_.choice();
    report.variables.insert({{"四", copies.hasFourth}, {"會", false}});
    printCopies(*this, std::move(report), copies, kind.copies);
}

}  // namespace vurevidi::schoolfund
