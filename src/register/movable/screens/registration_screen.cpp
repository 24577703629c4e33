#include "register/movable/screens/registration_screen.h"

#include <utility>

#include "records/installation.h"
#include "register/movable/catalogue_search.h"
#include "register/movable/holding_list.h"

namespace vurevidi::movable {

RegistrationScreen::RegistrationScreen(Session& session) : WorkScreen(session, "ya2", "三至五類新增作業") {
    upgradeMovableTables(root(), movables_.area);
    entry_.buildIndexes();
    if (movables_.area == WorkArea::NonConsumables) setCaption("三至六類新增作業");
    setSubtitle(nameOf(movables_.area));
    addPages();
    number_.setEnterTarget(new_);

    const ui::Row header{make<Label>("欲登錄之財產項目　").heading(),
                         number_.sized(14),
                         headerForm_.text("品名", &CatalogueItem::品名).readOnly().sized(34),
                         headerForm_.text("單位", &CatalogueItem::單位).readOnly().sized(8),
                         headerForm_.number("年限", &CatalogueItem::年限).readOnly().sized(4),
                         ui::Stretch{},
                         make<Button>("編號查詢", [this] { lookUpNumber(); }).named("查詢"),
                         new_};
    setContent(ui::Grow{ui::Column{ui::Group{"", header}, ui::Grow{pages_}}},
               {ui::Grow{entry_.buttons()}, returnButton()});
    resize(largest.width(), 610);
}

void RegistrationScreen::addPages() {
    pages_.add("財產選項", ui::Grow{tree_}, [this] {
        tree_.clear();
        chooseAnew();
    });
    pages_.add("關鍵字查詢", ui::Grow{keywords_}, [this] {
        chooseAnew();
        keywords_.focusKeyword();
    });
    pages_.add("既有查詢", ui::Grow{holdings_}, [this] { listHoldings(); });
    pages_.add("登錄作業", ui::Grow{entry_}, [this] { entry_.resetLoan(); });
    pages_.add("財產標籤指定列印", ui::Grow{labels_}, [this] { labels_.offer(holdings_.markedHoldings()); });
    for (const Page page : {Holdings, EntryForm, Labels}) pages_.setPageEnabled(page, false);

    connect(&pages_, &Pages::currentChanged, this, [this](int page) {
        if (std::exchange(shownPage_, page) == Holdings && page > Holdings) number_.setReadOnly(false);
    });
}

void RegistrationScreen::showHeader(const CatalogueItem& entry, bool registrable) {
    if (!entry.編號.trimmedEquals(header_.編號) || entry.編號.isBlank()) {
        if (pages_.currentIndex() == EntryForm) pages_.showPage(Tree);
        pages_.setPageEnabled(EntryForm, false);
    }
    header_ = entry;
    header_.編號 = entry.編號.trimmed();
    headerForm_.show(header_);
    new_.setEnabled(registrable);
}

void RegistrationScreen::choose(const CatalogueItem& entry, bool registrable) {
    showHeader(entry, registrable);
    pages_.setPageEnabled(Holdings, true);
    if (registrable && pages_.currentIndex() == Tree && levelOf(entry.編號) == Level::Subclass)
        new_.setFocus();
}

void RegistrationScreen::chooseAnew() {
    number_.setReadOnly(true);
    showHeader({}, false);
    pages_.setPageEnabled(Holdings, false);
}

void RegistrationScreen::lookUpNumber() {
    pages_.showPage(Tree);
    tree_.clear();
    chooseAnew();
    number_.setReadOnly(false);
    number_.setFocus();
}

void RegistrationScreen::numberLeft() {
    const Text typed = number_.text().trimmed();
    if (number_.isReadOnly() || (typed.isBlank() && header_.編號.isBlank())) return;
    const CatalogueItem* found = movables_.itemOf(typed);
    const std::optional<std::string> fault = faultOfNumber(movables_, typed);
    if (!fault) {
        number_.setReadOnly(true);
        return choose(*found, true);
    }

    CatalogueItem refused = found ? *found : CatalogueItem();
    refused.編號 = {};
    showHeader(refused, false);
    pages_.setPageEnabled(Holdings, false);
    if (typed.isBlank()) return;
    askToRetype(*this, *fault);
    number_.setFocus();
}

void RegistrationScreen::searchModels(const Text& keyword) {
    showHeader({}, false);
    number_.setReadOnly(true);
    pages_.showPage(Holdings);
    holdings_.list(holdingsOfModel(movables_, keyword));
}

void RegistrationScreen::listHoldings() {
    if (header_.編號.isBlank()) return;
    number_.setReadOnly(true);
    pages_.showPage(Holdings);
    pages_.setPageEnabled(EntryForm, false);
    holdings_.list(holdingsUnder(movables_, header_.編號));
}

void RegistrationScreen::openHolding(RowId holding) {
    showHeader(*movables_.itemOf(movables_.holdings[holding].編號), true);
    entry_.load(holding);
    entry_.resetLoan();
    pages_.showPage(EntryForm);
}

void RegistrationScreen::startEntry() {
    pages_.showPage(EntryForm);
    entry_.startEntry();
}

}  // namespace vurevidi::movable
