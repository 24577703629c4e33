/*
 * Fills, clears and locks the header whose number the item pages use as half of their key. Showing
 * an entry or a number locks the number box, and askForNumber() unlocks it, so numberTyped runs
 * only for a number the clerk could edit.
 */
#include "register/real/screens/item_header.h"

namespace vurevidi::real {

ItemHeader::ItemHeader(Panel& parent, Action numberTyped) : Panel(parent) {
    number_.onLeave([this, numberTyped] {
        if (!number_.isReadOnly() && !number().isBlank()) numberTyped();
    });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setContent(ui::Row{
        make<Label>("欲登錄之不動產項目　").heading(),
        number_,
        form_.text("品名", &CatalogueItem::品名).sized(34).readOnly(),
        form_.text("單位", &CatalogueItem::單位).sized(8).readOnly(),
        form_.number("年限", &CatalogueItem::年限).sized(4).readOnly(),
    });
}

void ItemHeader::showEntry(const CatalogueItem& entry) {
    form_.show(entry);
    number_.setReadOnly(true);
}

void ItemHeader::showNumber(const Text& number) {
    // The name, unit and life of an item shown before belong to it alone.
    form_.clear();
    // Has to follow clear(), which empties this box too because it belongs to form_.
    number_.setText(number);
    number_.setReadOnly(true);
}

void ItemHeader::askForNumber() {
    form_.clear();
    number_.setReadOnly(false);
    number_.setFocus();
}

}  // namespace vurevidi::real
