/*
 * Runs the print options: the chosen document decides which inputs show, and printing builds that
 * document for the dates given. Every run takes its dates from range(), which completes an empty
 * end date. Postings go to a folder that the user picks, apart from the printed documents.
 */
#include "register/old_software/screens/print_area.h"

#include "records/settings.h"

namespace vurevidi::old_software {

PrintArea::PrintArea(Panel& parent) : Panel(parent) {
    unit_.setText(settings(root()).經辦單位);
    setAllVisible(false, allDates_, withoutReduced_, pageKeyCaption_, pageKey_);
    const ui::Item directory{ui::Column{pageKeyCaption_, pageKey_}};
    setContent(ui::Group{
        "報表選項",
        ui::Column{document_, ui::Captioned{"啟用日期範圍", ui::Row{start_, end_}},
                   ui::Cells{{{preview_, seal_, barCodes_}, {allDates_, withoutReduced_, toFile_}}},
                   directory, ui::Form{2, {unit_, clerk_}}, ui::Row{ui::Stretch{}, print_, export_}}});
}

void PrintArea::documentChosen() {
    const bool directory = document_.choice() == Directory;
    setAllVisible(directory, allDates_, withoutReduced_, toFile_, pageKeyCaption_, pageKey_);
    seal_.setText(document_.choice() == Increase ? "首長用印" : "是否用印");
    // The directory may cover all dates; the other documents need a first one.
    if (directory) {
        print_.setEnabled(true);
    } else if (start_.date().isEmpty()) {
        print_.setEnabled(false);
    }
}

void PrintArea::startLeft() {
    if (start_.date().isEmpty()) return;
    // A start date is enough to print or export, since range() supplies the end.
    setAllEnabled(true, print_, export_);
}

void PrintArea::optionTicked(CheckBox& box) {
    // The dates are cleared either way. Left empty, the start sets no lower limit and the end
    // becomes today.
    clearAll(start_, end_);
    if (box.isChecked()) {
        focusPageKey();
    } else {
        start_.setFocus();
    }
}

void PrintArea::focusPageKey() {
    if (pageKey_.isVisible()) pageKey_.option(1).setFocus();
}

DateRange PrintArea::range() {
    // Today is written into the input itself, so the user sees it and later runs keep it.
    if (end_.date().isEmpty()) end_.setDate(today());
    return {start_.date(), end_.date()};
}

void PrintArea::print() {
    const DateRange dates = range();
    // Done before the choice, so that any print settles the default years, even of a document that
    // does not use them.
    settleDefaultYears(root());
    const Output output = preview_.isChecked() ? Output::Preview : Output::Printer;
    switch (document_.choice()) {
        case Directory: return printDirectory(dates);
        case Increase: Panel::print(increaseVoucher(root(), dates, isSealed()), output); return;
        case Reduction: Panel::print(reductionVoucher(root(), dates, isSealed()), output); return;
        case Labels:
            Panel::print(labelSheets(root(), dates, barCodes_.isChecked(), isSealed()), output);
            return;
        default: return;
    }
}

void PrintArea::printDirectory(DateRange dates) {
    const DirectoryRequest request{.started = dates,
                                   .withoutReduced = withoutReduced_.isChecked(),
                                   .pageKey = PageKey(pageKey_.choice())};
    // The workbook takes no seal and no preview, so those two boxes have no effect on it.
    if (toFile_.isChecked()) {
        writeDirectoryWorkbook(root(), request);
        inform("檔案產出於 軟體目錄.xls");
    } else {
        Panel::print(directoryReport(root(), request, isSealed()),
                     preview_.isChecked() ? Output::Preview : Output::Printer);
    }
}

void PrintArea::exportPostings() {
    const std::optional<Path> folder = desktop().pickFolder(root().folder());
    // Leaving before range() is called keeps an empty end date empty when the user cancels.
    if (!folder) return;
    writeItemPostings(root(), *folder, range());
    inform("「電腦軟體」檔案製作完畢!!");
}

}  // namespace vurevidi::old_software
