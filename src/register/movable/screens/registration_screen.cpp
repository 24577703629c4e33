/*
 * Drives five pages around one shared header: finding an item, listing holdings, entering one and
 * printing labels. A page or the number box reports a choice, showHeader() stores it in header_,
 * and the tree and entry pages hold references to that same row. From there listHoldings(),
 * openHolding() and startEntry() move between the pages, while setPageEnabled() and the lock on
 * number_ keep the clerk to what fits the choice. A header row with a blank number stands for no
 * choice.
 */
#include "register/movable/screens/registration_screen.h"

#include <utility>

#include "register/movable/catalogue_search.h"
#include "register/movable/holding_list.h"
#include "register/movable/screens/change_look.h"

namespace vurevidi::movable {
namespace {

/// Catalogue rows come with the data: no screen adds them. The login's rebuild of the d4 tables takes the
/// rows of a pm2 that is put in place.
const char* const emptySoftwareCatalogue =
    "軟體分類表（d4\\pm2）沒有資料，無法選取軟體項目。"
    "請將含有欄位 編號、品名、年限、單位、殘值、分類說明 的分類表存為 d4\\pm2.dbf，再重新登入即可載入。";

}  // namespace

template <class Register>
RegistrationScreenOf<Register>::RegistrationScreenOf(Session& session)
    : WorkScreen(session, Words_::screen, Words_::caption) {
    Look::prepare(ranges_);
    setSubtitle(Look::subtitleOf(ranges_));
    if constexpr (isMovableRegister<Register>) {
        if (ranges_.area == WorkArea::NonConsumables) setCaption("三至六類新增作業");
    }
    entry_.readTables();
    addPages();
    number_.setEnterTarget(new_);

    const ui::Row header{make<Label>(Words_::heading).heading(),
                         number_.sized(14),
                         headerForm_.text("品名", &ItemRow::品名).readOnly().sized(34),
                         headerForm_.text("單位", &ItemRow::單位).readOnly().sized(8),
                         headerForm_.number("年限", &ItemRow::年限).readOnly().sized(4),
                         ui::Stretch{},
                         make<Button>("編號查詢", [this] { lookUpNumber(); }).named("查詢"),
                         new_};
    ui::Column content{ui::Group{"", header}, ui::Grow{pages_}};
    // The old content is nested below the message, so the pages stay on the screen even when there
    // is nothing to choose.
    if (!isMovableRegister<Register> && ranges_.catalogue.empty())
        content =
            ui::Column{make<Label>(emptySoftwareCatalogue).named("分類表").heading().wrapping(), content};
    setContent(ui::Grow{content}, {ui::Grow{entry_.buttons()}, returnButton()});
    resize(largest.width(), 610);
    askBeforeLeaving(entry_.typedInput(), [this] { entry_.save(); });
}

// The pages must be added in the order of the enum Page, Tree = 0 to Labels = 4, because
// currentIndex() and the signal's page number are compared with it.
template <class Register>
void RegistrationScreenOf<Register>::addPages() {
    pages_.add(Words_::treePage, ui::Grow{tree_}, [this] {
        tree_.clear();
        chooseAnew();
    });
    pages_.add("關鍵字查詢", ui::Grow{keywords_}, [this] {
        chooseAnew();
        keywords_.focusKeyword();
    });
    pages_.add("既有查詢", ui::Grow{holdings_}, [this] { listHoldings(); });
    pages_.add("登錄作業", ui::Grow{entry_}, [this] { entry_.resetPapers(); });
    pages_.add(Words_::labelPage, ui::Grow{labels_}, [this] { labels_.offer(holdings_.markedHoldings()); });
    // Later steps open these: choose() the list, startEntry() and openHolding() the entry page,
    // and the marking of a holding the labels.
    for (const Page page : {Holdings, EntryForm, Labels}) pages_.setPageEnabled(page, false);
    // The software list opens with the screen; it lists nothing until a number is shown.
    if constexpr (!isMovableRegister<Register>) pages_.setPageEnabled(Holdings, true);

    // The signal tells only the new page, so shownPage_ keeps the one being left. Going from
    // Holdings (2) to EntryForm (3) or Labels (4) unlocks the number that listHoldings() locked;
    // going back to Tree or Keyword does not.
    connect(&pages_, &Pages::currentChanged, this, [this](int page) {
        if (std::exchange(shownPage_, page) == Holdings && page > Holdings) number_.setReadOnly(false);
    });
}

template <class Register>
void RegistrationScreenOf<Register>::showHeader(const ItemRow& entry, bool registrable) {
    // This must compare before header_ is overwritten. Choosing the same number again leaves the
    // entry page open, while another number or a blank one closes it, and the page is left before
    // it is disabled.
    if (!entry.編號.trimmedEquals(header_.編號) || entry.編號.isBlank()) {
        if (pages_.currentIndex() == EntryForm) pages_.showPage(Tree);
        pages_.setPageEnabled(EntryForm, false);
    }
    header_ = entry;
    header_.編號 = entry.編號.trimmed();
    headerForm_.show(header_);
    new_.setEnabled(registrable);
}

template <class Register>
void RegistrationScreenOf<Register>::choose(const ItemRow& entry, bool registrable) {
    showHeader(entry, registrable);
    pages_.setPageEnabled(Holdings, true);
    // Headings at other levels leave the focus in the tree, so that the clerk can go on opening
    // branches.
    if (registrable && pages_.currentIndex() == Tree &&
        levelIn<typename Register::TablesType>(entry.編號) == Level::Subclass)
        new_.setFocus();
}

template <class Register>
void RegistrationScreenOf<Register>::chooseAnew() {
    number_.setReadOnly(true);
    showHeader({}, false);
    pages_.setPageEnabled(Holdings, false);
}

template <class Register>
void RegistrationScreenOf<Register>::lookUpNumber() {
    pages_.showPage(Tree);
    tree_.clear();
    chooseAnew();
    // The unlocking has to come after chooseAnew(), which locks the box.
    number_.setReadOnly(false);
    number_.setFocus();
}

template <class Register>
void RegistrationScreenOf<Register>::numberLeft() {
    const Text typed = number_.text().trimmed();
    // A locked box holds a choice that was made elsewhere. Blank over blank changes nothing, but
    // blank over a chosen number goes on and clears the choice.
    if (number_.isReadOnly() || (typed.isBlank() && header_.編號.isBlank())) return;
    // A typed number is a new choice, accepted or not: the entry page is not left open for another number.
    if (pages_.currentIndex() == EntryForm) pages_.showPage(Tree);
    pages_.setPageEnabled(EntryForm, false);

    const ItemRow* found = ranges_.itemOf(typed);
    const std::optional<std::string> fault = faultOfNumber(ranges_, typed);
    if (!fault) {
        // No fault has to mean that itemOf() found a row, because found is read here without a
        // check.
        number_.setReadOnly(true);
        // Software is registered only under a code without rows below it.
        return choose(*found, isMovableRegister<Register> || !hasEntriesBelow(ranges_, typed));
    }

    // The name and unit of a refused row stay visible, but its blank number keeps listHoldings()
    // and the entry page from working with it.
    ItemRow refused = found ? *found : ItemRow();
    refused.編號 = {};
    showHeader(refused, false);
    pages_.setPageEnabled(Holdings, false);
    if (typed.isBlank()) return;
    askToRetype(*this, *fault);
    number_.setFocus();
}

// The header is emptied first: with a blank number listHoldings() returns at once and cannot
// replace the matches by a list for the earlier item.
template <class Register>
void RegistrationScreenOf<Register>::searchModels(const Text& keyword) {
    showHeader({}, false);
    number_.setReadOnly(true);
    pages_.showPage(Holdings);
    holdings_.list(holdingsOfModel(ranges_, keyword));
}

// Also handed to the entry page as its callback. The list is shown before the entry page is
// disabled, so the disabled page is not the current one.
template <class Register>
void RegistrationScreenOf<Register>::listHoldings() {
    if (header_.編號.isBlank()) return;
    number_.setReadOnly(true);
    pages_.showPage(Holdings);
    pages_.setPageEnabled(EntryForm, false);
    holdings_.list(holdingsUnder(ranges_, header_.編號));
}

// The header comes first, because entry_ refers to header_ and showHeader() may close the entry
// page that the last step shows. The holding's number must have a catalogue row.
template <class Register>
void RegistrationScreenOf<Register>::openHolding(RowId holding) {
    showHeader(*ranges_.itemOf(ranges_.holdings[holding].編號), true);
    entry_.buildIndexes();
    entry_.load(holding);
    entry_.resetPapers();
    pages_.showPage(EntryForm);
}

template <class Register>
void RegistrationScreenOf<Register>::startEntry() {
    pages_.showPage(EntryForm);
    entry_.buildIndexes();
    entry_.startEntry();
}

// The member bodies are in this source file, so each register that uses the screen needs its
// instantiation here.
template class RegistrationScreenOf<Movables>;
template class RegistrationScreenOf<Software>;

}  // namespace vurevidi::movable
