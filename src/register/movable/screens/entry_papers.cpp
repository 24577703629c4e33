/*
 * Builds the printing panel of a movable's entry page and answers its three buttons. Labels and
 * cards start from the register's stored holding, found by the number and serial that the page
 * shows, while the loan receipt is filled from the page's boxes alone and so needs no saved entry.
 * The register itself is only read.
 */
#include "register/movable/screens/entry_papers.h"

#include <utility>
#include <vector>

#include "records/settings.h"
#include "register/movable/cards.h"
#include "register/movable/screens/holding_pages.h"

namespace vurevidi::movable {

EntryPapers::EntryPapers(Panel& parent, const Movables& movables, std::function<Loan()> shownItem)
    : Panel(parent), movables_(movables), shownItem_(std::move(shownItem)) {
    // The loan word lives in the settings, not in the entry: it is read once here and written back
    // when the binding reports a value, so resetLoan leaves it alone.
    loanWord_.setText(settings(root()).借字);
    loanWord_.bind([this](const Value& word) {
        updateSettings(root(), [&](Settings& unit) { unit.借字 = word.text(); });
    });

    Button& labels = make<Button>("列印財產標籤", [this] { printHoldingLabels(); });
    Button& cards = make<Button>("列印甲式財產卡", [this] { printCards(); });
    Button& receipt = make<Button>("物品借據", [this] { printLoanReceipt(); });
    const ui::Cells prints{{{labels, ui::Span{barCodes_}}, {cards, cardPerSerial_, seals_}}};
    const ui::Form borrower{1, {ui::Row{borrowerTitle_, borrowerName_}, ui::Row{returnDay_}}};
    setContent(ui::Column{
        ui::Group{"", prints},
        ui::Group{"物品借用", ui::Column{ui::Row{loanWord_, receiptNumber_, "號", ui::Stretch{}}, borrower,
                                         ui::Row{ui::Stretch{}, previewLoan_, receipt}}}});
}

void EntryPapers::resetLoan() {
    returnDay_.setDate(today());
    clearAll(receiptNumber_, borrowerTitle_, borrowerName_);
}

// Looked up afresh for each print, since the page may show another holding by then. The pointer
// leads into the register's own table.
const Holding* EntryPapers::storedHolding() const {
    const Loan shown = shownItem_();
    const std::optional<RowId> id = movables_.holdingAt(shown.number, shown.serials.toInt());
    return id ? &movables_.holdings[*id] : nullptr;
}

void EntryPapers::printHoldingLabels() {
    std::vector<LabelSource> sources;
    const Holding* holding = storedHolding();
    // The one-element set limits the source to this holding's own batch. Without a stored holding
    // the list stays empty.
    if (auto source = holding ? labelSourceOf(movables_, *holding, {holding->inx}) : std::nullopt) {
        // The price that the page shows, without the value changes.
        source->單價 = movables_.batchOf(holding->inx)->單價;
        sources.push_back(*source);
    }
    printLabels(*this, sources, barCodes_.isChecked());
}

void EntryPapers::printCards() {
    Report report = typeACardReportOf(movables_, storedHolding(), cardPerSerial_.isChecked(),
                                      {.seals = seals_.isChecked()});
    if (const auto output = askOutput("是否「預覽列印」本筆甲式財產卡??")) print(std::move(report), *output);
}

void EntryPapers::printLoanReceipt() {
    // A local copy, so the borrower's details reach the receipt without being stored.
    Loan loan = shownItem_();
    loan.receiptNumber = receiptNumber_.text();
    loan.returnDay = returnDay_.date();
    loan.borrowerTitle = borrowerTitle_.text();
    loan.borrowerName = borrowerName_.text();
    print(loanReceipt(root(), loan), outputOf(previewLoan_));
}

}  // namespace vurevidi::movable
