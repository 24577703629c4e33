#pragma once

#include "common/forms/forms.h"
#include "records/catalogue.h"

namespace vurevidi::real {

/// The property number that all pages of the registration screen work on, with what the catalogue says of it.
class ItemHeader : public Panel {
public:
    /// `numberTyped` runs when the clerk leaves the number box with a number typed into it.
    ItemHeader(Panel& parent, Action numberTyped);

    CatalogueItem entry() const { return form_.read(); }
    Text number() const { return number_.text().trimmed(); }

    /// Both end the typing of a number.
    void showEntry(const CatalogueItem& entry);
    void showNumber(const Text& number);

    /// Empties the header and lets the clerk type a number.
    void askForNumber();
    /// Where Enter leads from a typed number.
    void setEnterTarget(Control& target) { number_.setEnterTarget(target); }

private:
    RowForm<CatalogueItem> form_{*this};
    TextBox& number_ = form_.text("編號", &CatalogueItem::編號)
                           .latin()
                           .sized(14)
                           .readOnly()
                           .tip("已知編號的財產,直接輸入該編號");
};

}  // namespace vurevidi::real
