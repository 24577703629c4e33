/*
 * Runs the life of one item on its page: open, start new, save, delete, print and step. The item
 * is identified by key(), which is read back from the header's number and the serial box, so those
 * two are set before anything that looks the item up or reads the form. The derived page supplies
 * the fields through showStored(), showNew() and store(), while the ledger panel supplies the
 * lines.
 */
#include "register/real/screens/item_page.h"

#include "register/real/screens/picture_panel.h"
#include "register/real/screens/screen_parts.h"

namespace vurevidi::real {

ItemPage::ItemPage(Panel& screen, const RealTables& tables, ItemHeader& header, Kind kind)
    : Panel(screen),
      tables_(tables),
      header_(header),
      ledger_(make<LedgerPanel>(tables, kind)),
      kind_(kind),
      serial_(make<TextBox>(kind == Kind::Land ? "序號" : "序", 4).sized(5).readOnly()) {}

void ItemPage::layOut(std::vector<ui::Item> top, const ui::Item& sections, PicturePanel* picture,
                      const std::vector<ui::Item>& ownButtons) {
    top.insert(top.begin(), serial_);
    top.push_back(ui::Stretch{});
    if (picture) top.push_back(picture->viewSwitch());
    std::vector<ui::Item> bottom{ui::Grow{ledger_}};
    if (picture) bottom.push_back(*picture);
    setContent(ui::Grow{ui::Column{ui::Row(top), sections, ui::Grow{ui::Row(bottom)}}});

    std::vector<ui::Item> bar{withSeals_, asWorkbook_, make<Button>("列印財產卡", [this] { printCard(); }),
                              ui::Stretch{}, make<Button>("正確存檔", [this] { save(); }).primary()};
    bar.insert(bar.end(), ownButtons.begin(), ownButtons.end());
    bar.push_back(make<Button>("刪除本筆", [this] { remove(); }).passedByEnter());
    buttons_.layOut([this](Step to) { step(to); }, bar);
    // typed_ is null until here, so a derived constructor must call layOut() before the page is
    // opened, started or saved.
    typed_ = new TypedInput(*this);
}

void ItemPage::step(Step to) {
    if (const auto next = stepFrom(tables_, kind_, key(), to)) open(*next);
}

void ItemPage::open(const ItemKey& key) {
    header_.showEntry(catalogueEntryOf(tables_, kind_, key));
    serial_.setText(key.序);
    showStored();
    ledger_.showLines(linesOf(tables_.ledger, key));
    ledger_.refreshSummaries();
    typed_->forget();
}

void ItemPage::startNew() {
    // The serial comes first because showNew() reads the form, and enteredItem() puts key().序 into
    // the item it returns.
    takeNextSerial(today());
    showNew();
    typed_->forget();
}

void ItemPage::takeNextSerial(Date entryDate) {
    serial_.setText(
        withItems(tables_, kind_, [this](const auto& items) { return nextSerial(items, header_.number()); }));
    ledger_.startLines(entryDate);
    ledger_.refreshSummaries();
}

void ItemPage::refreshLists() {
    refreshCodeLists();
    ledger_.refreshSummaries();
}

void ItemPage::save() {
    if (confirm("確認正確存檔??")) saveUnasked();
}

void ItemPage::saveUnasked() {
    ledger_.showTotals(store(ledger_.lines()));
    typed_->forget();
    notify("存檔完成");
    refreshLists();
}

void ItemPage::remove() {
    if (!confirm("確認刪除本筆??")) return;
    // The boxes still hold the deleted item afterwards, so startNew() uses it as the model for the
    // new one.
    deleteItem(tables_, kind_, key());
    startNew();
    focusFirstBox();
}

void ItemPage::printCard() {
    // The card is built from the tables, not from the boxes. The workbook choice wins over the
    // print question and does not use the seal box.
    Cards card = cardOfItem(tables_, kind_, key());
    if (asWorkbook_.isChecked()) {
        showCardWorkbook(*this, card);
    } else if (const auto output = askOutput("是否「預覽列印」本筆財產卡??")) {
        printCards(*this, std::move(card), withSeals_.isChecked(), *output);
    }
}

}  // namespace vurevidi::real
