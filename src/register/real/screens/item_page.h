#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "register/real/items.h"
#include "register/real/screens/item_header.h"
#include "register/real/screens/ledger_panel.h"

namespace vurevidi::real {

class PicturePanel;

/// What the pages of land, land improvements and buildings share: the serial, the ledger lines, and the
/// buttons that save, delete, print and step. Nothing is written until the clerk saves.
class ItemPage : public Panel {
public:
    /// Shows a stored item, and its number in the header.
    void open(const ItemKey& key);
    /// Prepares a new item of the header's number.
    void startNew();
    /// Reads the drop-down lists anew.
    void refreshLists();
    /// Where the clerk begins a new item.
    virtual void focusFirstBox() = 0;

    PageButtons& buttons() { return buttons_; }
    /// What the clerk typed since the item was shown or saved.
    TypedInput& typedInput() { return *typed_; }
    /// The save, for a clerk who has already said so.
    void saveUnasked();

protected:
    ItemPage(Panel& screen, const RealTables& tables, ItemHeader& header, Kind kind);

    /// `top` stands beside the serial, and `sections` between that and the ledger. `picture` may be null.
    void layOut(std::vector<ui::Item> top, const ui::Item& sections, PicturePanel* picture = nullptr,
                const std::vector<ui::Item>& ownButtons = {});

    ItemKey key() const { return {header_.number(), serial_.text()}; }
    /// Gives the page the next serial of the header's number and a ledger to fill.
    void takeNextSerial(Date entryDate);

    const RealTables& tables_;
    ItemHeader& header_;
    LedgerPanel& ledger_;

private:
    virtual void showStored() = 0;
    virtual void showNew() = 0;
    virtual void refreshCodeLists() = 0;
    /// Saves what the boxes hold with these lines.
    virtual Balance store(const std::vector<LedgerLine>& lines) = 0;

    void step(Step to);
    void save();
    void remove();
    void printCard();

    Kind kind_;
    TextBox& serial_;
    TypedInput* typed_ = nullptr;
    PageButtons& buttons_ = make<PageButtons>();
    CheckBox& withSeals_ = make<CheckBox>("印").tip("財產卡加印用印位置");
    CheckBox& asWorkbook_ = make<CheckBox>("Excel").tip("以試算表開啟財產卡");
};

}  // namespace vurevidi::real
