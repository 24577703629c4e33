/*
 * Runs the registration of real property as a set of tabs driven by the number in the header.
 * Choosing on the selection page or typing an accepted number ends in `headerChanged`, which
 * closes the item pages, opens up the list of existing items and decides whether a new one can be
 * started. From there a click in the list or the new button shows the item page of the header's
 * kind. The tables are corrected on opening and again in `cleanUp`.
 */
#include "register/real/screens/registration_screen.h"

#include "records/settings.h"
#include "register/real/screens/import_screen.h"
#include "register/real/screens/item_pages.h"
#include "register/real/screens/selection_page.h"
#include "register/real/selection.h"
#include "register/real/tidying.h"

namespace vurevidi::real {
namespace {

// The values are tab positions, so the constructor must add the pages in this order, the item
// pages last and in the order of `kinds`; a kind of value 1 then sits at tab 3.
enum Tab { selectionTab, existingTab, firstItemTab };

int tabOf(Kind kind) {
    return firstItemTab + static_cast<int>(kind);
}

}  // namespace

RegistrationScreen::RegistrationScreen(Session& session)
    : WorkScreen(session, "xa1", "第一、二類登錄作業"),
      tables_(root(), currentArea(root())),
      header_(make<ItemHeader>([this] { takeTypedNumber(); })),
      selection_(makeSelectionPage()) {
    // Runs before the item pages are built, so they start from upgraded and corrected tables.
    tidyOnOpening(tables_);
    setSubtitle(nameOf(tables_.area));

    pages_.add("選擇不動產項目", ui::Grow{selection_});
    pages_.add("既有不動產查詢", existingItemsPage(), [this] { listExistingItems(); });
    pages_.setPageEnabled(existingTab, false);
    addItemPages();
    header_.setEnterTarget(new_);

    std::vector<ui::Item> buttons;
    for (ItemPage* page : itemPages_) buttons.push_back(ui::Grow{page->buttons()});
    buttons.push_back(returnButton());
    const ui::Group top{
        "", ui::Row{header_, ui::Stretch{}, make<Button>("編號查詢", [this] { askForNumber(); }), new_}};
    setContent(ui::Grow{ui::Column{top, ui::Grow{pages_}}}, buttons);
    resize(largest);
    selection_.focusKinds();
}

// Called from the initialiser list, before `new_`, `existing_` and `pages_` are constructed; the
// callbacks may use them because they run later.
SelectionPage& RegistrationScreen::makeSelectionPage() {
    const auto showEntry = [this](bool canRegister) {
        return [this, canRegister](const CatalogueItem& entry) {
            header_.showEntry(entry);
            headerChanged(canRegister);
        };
    };
    const auto showKind = [this](Kind kind) {
        header_.showNumber(prefixOf(kind));
        headerChanged(false);
    };
    // An open land page would take the imported line away again at its next save.
    const auto import = [this] {
        openScreen(session(), makeScreen<ImportScreen>, [this] { closeItemPages(); });
    };
    return make<SelectionPage>(tables_, SelectionPage::Rules{.kindChosen = showKind,
                                                             .subclassChosen = showEntry(false),
                                                             .itemChosen = showEntry(true),
                                                             .importAsked = import,
                                                             .backgroundClicked = [this] { reset(); }});
}

ui::Item RegistrationScreen::existingItemsPage() {
    existing_.tip("在「編號」上按滑鼠左鍵選擇欲作業項目");
    existing_
        .column("編號-序號", 16, [](const ListedItem& item) { return item.key.編號 + "-" + item.key.序; })
        .onClick([this](std::size_t row) { openItem(existing_.rows()[row].key); });
    existing_.column("財產名稱", 56, &ListedItem::name);
    existing_.column("來源", 14, &ListedItem::source);
    existing_.column("建築日期", 11, &ListedItem::date);
    existing_.column("餘額", 16,
                     [](const ListedItem& item) { return item.balance ? Value(*item.balance) : Value(); });
    return ui::Grow{ui::Column{
        ui::Row{count_, ui::Stretch{}, make<Label>("----  在欲查詢或作業").note(),
                make<Label>("「編號」").heading(), make<Label>("上按滑鼠左鍵以為選擇  ----").note(),
                ui::Stretch{}},
        ui::Grow{existing_},
    }};
}

void RegistrationScreen::addItemPages() {
    // The array follows the values of `Kind`, which index it in `itemPage`; the captions below use
    // the same index.
    itemPages_ = {&makeLandPage(*this, tables_, header_), &makeImprovementPage(*this, tables_, header_),
                  &makeBuildingPage(*this, tables_, header_)};
    constexpr std::array captions{"土地登錄作業", "土地改良物登錄", "房屋建築及設備登錄"};
    for (const Kind kind : kinds) {
        ItemPage& page = itemPage(kind);
        pages_.add(captions.at(static_cast<std::size_t>(kind)), ui::Grow{page},
                   [&page] { page.refreshLists(); });
        // `page` is a reference, so the capture refers to the item page itself and outlives this
        // turn of the loop.
        askBeforeLeaving(page.typedInput(), [&page] { page.saveUnasked(); });
    }
    closeItemPages();
}

// `canRegister` is true for a catalogue item and false for a kind or a subclass, which can be
// listed but not registered under.
void RegistrationScreen::headerChanged(bool canRegister) {
    closeItemPages();
    pages_.setPageEnabled(existingTab, true);
    new_.setEnabled(canRegister);
}

/// A closed page would save under another number, so what it held is no longer asked about.
void RegistrationScreen::closeItemPages() {
    for (const Kind kind : kinds) {
        pages_.setPageEnabled(tabOf(kind), false);
        itemPage(kind).typedInput().forget();
    }
}

void RegistrationScreen::showItemPage(Kind kind) {
    pages_.showPage(tabOf(kind));
    itemPage(kind).focusFirstBox();
}

// Needs a number that has a kind, since `value()` throws on an empty result.
Kind RegistrationScreen::headerKind() const {
    return kindOf(header_.number()).value();
}

void RegistrationScreen::listExistingItems() {
    closeItemPages();
    existing_.setRows(itemsUnder(tables_, header_.number()));
    count_.setText("既有資料筆數 :" + QString::number(existing_.rowCount()).rightJustified(5));
    existing_.setFocus();
}

void RegistrationScreen::openItem(const ItemKey& key) {
    const Kind kind = headerKind();
    itemPage(kind).open(key);
    // The list may have been opened under a kind or subclass, which left the button disabled; with
    // an item open, another can be added.
    new_.setEnabled(true);
    showItemPage(kind);
}

void RegistrationScreen::startItem() {
    itemPage(headerKind()).startNew();
    showItemPage(headerKind());
}

// Takes the tabs back to their starting state before the header asks, so nothing opened for the
// previous number stays reachable.
void RegistrationScreen::askForNumber() {
    selection_.clearLists();
    pages_.showPage(selectionTab);
    closeItemPages();
    pages_.setPageEnabled(existingTab, false);
    new_.setEnabled(false);
    header_.askForNumber();
}

void RegistrationScreen::takeTypedNumber() {
    if (const auto why = whyRefused(tables_.catalogue, header_.number())) {
        desktop().show({.text = *why, .icon = Message::Icon::Stop, .title = ""});
        return header_.askForNumber();
    }
    // `whyRefused` has just found the number by the same search, so the entry is there.
    header_.showEntry(findCatalogueEntry(tables_.catalogue, header_.number()).value());
    headerChanged(true);
}

void RegistrationScreen::cleanUp() {
    tidyOnLeaving(tables_);
}

}  // namespace vurevidi::real
