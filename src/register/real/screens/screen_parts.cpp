/*
 * Holds small helpers for building option groups and for sending property cards to print or to a
 * workbook.
 */
#include "register/real/screens/screen_parts.h"

#include "register/real/card_workbook.h"

namespace vurevidi::real {

std::vector<Words> kindCaptions() {
    std::vector<Words> captions;
    for (const Kind kind : kinds) captions.push_back(nameOf(kind));
    return captions;
}

ui::Item subheading(Panel& panel, const char* text) {
    return panel.make<Label>(text).note();
}

void printCards(Panel& panel, Cards cards, bool withSeals, Output output) {
    // Without a card layout under the root, the call ends here and nothing is printed.
    if (hasCardLayout(panel.root()))
        panel.print(cardReport(panel.root(), std::move(cards), withSeals), output);
}

void showCardWorkbook(Panel& panel, const Cards& cards) {
    showWorkbook(panel, cardWorkbook(cards, settings(panel.root())), cardName(cards.kind()));
}

void showWorkbook(Panel& panel, const Workbook& book, const Words& name) {
    panel.desktop().showWorkbook(book, name);
    panel.say("處理完畢", "注意");
}

}  // namespace vurevidi::real
