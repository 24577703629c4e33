/*
 * Lets the clerk tick the copies of a voucher, and prints a report once for each chosen copy. The
 * click rules keep the boxes consistent: the unnumbered copy and the first three numbered ones
 * exclude each other, and unticking them all brings the unnumbered one back. choice() takes the
 * ticks down as a CopyChoice, which printCopies() turns into single print jobs.
 */
#include "register/movable/screens/copy_boxes.h"

#include <string>

#include "common/forms/layout.h"

namespace vurevidi::movable {

CopyBoxes::CopyBoxes(Panel& parent, CheckBox& preview, Kind kind)
    : Panel(parent), kind_(kind), preview_(preview) {
    constexpr std::array numerals{"一", "二", "三", "四"};
    for (std::size_t copy = 0; copy < numbered_.size(); ++copy) {
        const std::string numeral = numerals[copy];
        // The approval sheet gets bare numerals, because layOut() puts 第 and 聯 round the whole
        // row.
        numbered_[copy] =
            &make<CheckBox>(kind == Kind::ApprovalSheet ? numeral : "第" + numeral + "聯").onClick([this] {
                numberedClicked();
            });
    }
    // hasFourth_ starts unticked, so the fourth copy waits for it, except on the approval sheet.
    numbered(4).setEnabled(kind == Kind::ApprovalSheet);
    layOut();
}

void CopyBoxes::layOut() {
    switch (kind_) {
        case Kind::Voucher:
            return setContent(ui::Cells{{{unnumbered_, ui::Stretch{}, ui::Stretch{}, hasFourth_},
                                         {numbered(1), numbered(2), numbered(3), numbered(4)}}});
        case Kind::ThreeCopies:
            // All boxes are made whatever the kind, so the two that get no place here have to be
            // hidden.
            setAllVisible(false, numbered(4), hasFourth_);
            return setContent(ui::Row{unnumbered_, numbered(1), numbered(2), numbered(3)});
        case Kind::ApprovalSheet:
            return setContent(
                ui::Column{ui::Row{unnumbered_, hasFourth_},
                           ui::Row{"第", numbered(1), numbered(2), numbered(3), numbered(4), "聯"}});
    }
}

CopyChoice CopyBoxes::choice() const {
    CopyChoice choice{.preview = preview_.isChecked(),
                      .unnumbered = unnumbered_.isChecked(),
                      .hasFourth = hasFourth_.isChecked()};
    for (std::size_t copy = 0; copy < numbered_.size(); ++copy)
        choice.numbered[copy] = numbered_[copy]->isChecked();
    return choice;
}

void CopyBoxes::unnumberedClicked() {
    const bool inCopies = !unnumbered_.isChecked();
    if (kind_ == Kind::ApprovalSheet) {
        // Cleared first, so that the last line of this method does not tick the fourth copy on an
        // approval sheet.
        hasFourth_.setChecked(false);
    } else {
        preview_.setEnabled(!inCopies);
        if (inCopies) preview_.setChecked(false);
    }
    for (const int copy : {1, 2, 3}) numbered(copy).setChecked(inCopies);
    numbered(4).setChecked(inCopies && hasFourth_.isChecked());
}

// The fourth copy does not count here: with that one alone ticked, the unnumbered copy is chosen
// again. On the approval sheet the fourth is then cleared as well.
void CopyBoxes::numberedClicked() {
    const bool none = !numbered(1).isChecked() && !numbered(2).isChecked() && !numbered(3).isChecked();
    unnumbered_.setChecked(none);
    if (none && kind_ == Kind::ApprovalSheet) unnumberedClicked();
}

void CopyBoxes::hasFourthClicked() {
    numbered(4).setEnabled(hasFourth_.isChecked());
    // choice() reads the tick of a disabled box too, so disabling alone would still print the
    // copy.
    if (!hasFourth_.isChecked()) numbered(4).setChecked(false);
}

// The report is taken by value, since its variable and copy name are rewritten for each copy.
void printCopies(Panel& screen, Report report, const CopyChoice& choice, const CopyStyle& style) {
    for (const Copy& copy : copiesOf(choice, style)) {
        report.variables[style.variable] = copy.caption;
        // Drops half-width and full-width blanks, so 第 一 聯 becomes 第一聯. The unnumbered copy gets
        // an empty name.
        report.copy =
            copy.isNumbered ? copy.caption.replaced(" ", "").replaced("　", "").utf8() : std::string();
        using enum CopyStyle::Prompt;
        // With unnumberedOnly the dialog comes up for the unnumbered copy and is skipped for the
        // numbered ones.
        const bool direct = style.prompt == none || (copy.isNumbered && style.prompt == unnumberedOnly);
        const Output printer = direct ? Output::PrinterWithoutDialog : Output::Printer;
        screen.print(report, choice.preview ? Output::Preview : printer);
    }
}

}  // namespace vurevidi::movable
