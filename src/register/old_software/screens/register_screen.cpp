/*
 * Runs a screen with two linked entries: a software title, and the numbered items kept under it.
 * Choosing a title row fills the title form, loads its items and starts a blank item; choosing an
 * item row then lays the stored item over that blank. The grids draw from titles_ and items_,
 * which are copies taken from the tables, so a change shows up once they are filled again. The
 * title number on screen is the key that item serials, deletions and the card are built on.
 */
#include "register/old_software/screens/register_screen.h"

#include "common/value/queries.h"
#include "records/installation.h"
#include "records/lists.h"

namespace vurevidi::old_software {
namespace {

/// The values of `offered` in the items whose `by` begins with `start`.
std::vector<Text> narrowed(const Table<SoftwareItem>& items, Text SoftwareItem::*by, const Text& start,
                           Text SoftwareItem::*offered) {
    // Blanks around the typed text do not count: " 資訊 " still finds the unit 資訊室. A blank text
    // would match every item, so the callers return before that.
    const Text begin = start.trimmed();
    return distinctTexts(where(items, [&](const SoftwareItem& item) { return (item.*by).beginsWith(begin); }),
                         offered);
}

}  // namespace

RegisterScreen::RegisterScreen(Session& session) : WorkScreen(session, "xa4", "電腦軟體管理作業") {
    // Runs before the first read of the tables, so the next number, the choices and the grids are
    // taken from its result.
    upgradeOldSchemeItems(root());
    source_.setTexts({"購置", "自行開發", "委託開發", "授權使用", "隨硬體附贈", "他機關贈與", "其他"});
    disposal_.setTexts({"依約辦理", "轉贈", "銷毀"});
    edition_.setTexts({"主機版", "單機版", "網路版"});
    // A spin box shows this text in place of its minimum, so a count of 0 looks empty. It is a
    // blank because an empty text would turn the substitution off.
    users_.setSpecialValueText(" ");
    media_.setSpecialValueText(" ");
    usingUnit_.onLeave([this] { offerUsers(); });
    custodianUnit_.onLeave([this] { offerCustodians(); });
    funding_.onLeave([this] { fundingLeft(); });
    setUpGrids();

    titleForm_.show({.編號 = nextTitleNumber(softwareTitles(root()))});
    offerTitleChoices();
    itemForm_.show({});
    // An item needs a title to belong to, so its form stays closed until startItem opens it.
    itemForm_.setEnabled(false);
    showTitles();

    setContent(ui::Grow{ui::Row{ui::Grow{titleArea(), 3}, ui::Grow{itemArea(), 5},
                                ui::Column{batchChange_, printArea_, ui::Stretch{}}}},
               {returnButton()});
    resize(largest);
    askBeforeLeaving(typedTitle_, [this] { saveTitle(); });
    askBeforeLeaving(typedItem_, [this] { saveItem(); });
    askBeforeLeaving(batchChange_.typedInput(), [this] { batchChange_.apply(); });
}

ui::Item RegisterScreen::titleArea() {
    Button& save = make<Button>("正確存檔", [this] { saveTitle(); }).named("存檔軟體");
    Button& remove = make<Button>("刪除本筆", [this] { deleteTitle(); }).named("刪除軟體").passedByEnter();
    // The local button hides the method of the same name, hence the explicit this.
    Button& reset = make<Button>("清空畫面", [this] { this->reset(); });
    // clang-format off
    const ui::Form form{1, {
        number_, kind_, name_, function_, edition_, users_, hardware_, environment_}};
    // clang-format on
    return ui::Group{"軟　體　名　稱",
                     ui::Column{form, ui::Row{ui::Stretch{}, save, remove, reset}, ui::Grow{titleList_}}};
}

// Each source line of the form fills one row of three cells. A Stretch keeps a cell empty and
// Span{funding_, 2} takes two, so moving a widget means keeping the sum at three.
ui::Item RegisterScreen::itemArea() {
    Button& start = make<Button>("新增資料", [this] { startItem(); });
    // clang-format off
    const ui::Form form{3, {
        serial_,         version_,       quantity_,
        rent_,           total_,         ui::Stretch{},
        started_,        entered_,       disposed_,
        source_,         ui::Span{sourceUnit_},
        medium_,         media_,         ui::Stretch{},
        custodianUnit_,  custodian_,     ui::Stretch{},
        usingUnit_,      user_,          ui::Stretch{},
        ui::Span{funding_, 2},           subsidy_,
        account_,        voucherWord_,   voucherNumber_,
        increaseNumber_, ui::Stretch{},  ui::Stretch{},
        reason_,         disposal_,      receiver_,
        ui::Span{documents_}}};
    // clang-format on
    return ui::Group{"使　用　細　目",
                     ui::Column{form, ui::Row{ui::Stretch{}, saveItem_, deleteItem_, start, printCard_},
                                ui::Grow{itemList_}}};
}

// The cells are looked up by row in titles_ and items_ without a range check, so the row count of
// a grid must be set again whenever its vector changes.
void RegisterScreen::setUpGrids() {
    titleList_.column("編號", 5, [this](std::size_t row) { return Value(titles_[row].編號); })
        .centred()
        .onClick([this](std::size_t row) { chooseTitle(row); });
    titleList_.column("軟體別", 7, [this](std::size_t row) { return Value(titles_[row].別); });
    titleList_.column("軟體名稱", 14, [this](std::size_t row) { return Value(titles_[row].名稱); });
    itemList_.column("序號", 6, [this](std::size_t row) { return Value(items_[row].序); })
        .centred()
        .onClick([this](std::size_t row) { chooseItem(row); });
    itemList_.column("使用單位", 30, [this](std::size_t row) { return Value(items_[row].使用單位); });
}

void RegisterScreen::offerTitleChoices() {
    const Table<SoftwareTitle>& titles = softwareTitles(root());
    hardware_.setTexts(distinctTexts(titles, &SoftwareTitle::硬體));
    environment_.setTexts(distinctTexts(titles, &SoftwareTitle::環境));
    function_.setTexts(distinctTexts(titles, &SoftwareTitle::功能));
}

void RegisterScreen::showTitles() {
    titles_ = titlesInOrder(softwareTitles(root()));
    titleList_.setRowCount(titles_.size());
}

SoftwareTitle RegisterScreen::titleOnScreen() const {
    return titleForm_.read();
}

// The title form is filled first because startItem takes the title number from it to find the next
// serial. The call of at() throws on a bad row, which covers the unchecked index further down.
void RegisterScreen::chooseTitle(std::size_t row) {
    titleForm_.show(titles_.at(row));
    typedTitle_.forget();
    showItemsOf(titles_[row].編號);
    startItem();
}

void RegisterScreen::showItemsOf(const Text& title) {
    items_ = itemsOf(softwareItems(root()), title);
    itemList_.setRowCount(items_.size());
}

// A blank name or a refused question skips the saving and keeps the typed input marked as unsaved,
// but the lists are refreshed either way. The namespace is spelled out because this method hides
// the function of the same name.
void RegisterScreen::saveTitle() {
    const SoftwareTitle title = titleOnScreen();
    if (!title.名稱.isBlank() && confirm("確認正確存檔??")) {
        old_software::saveTitle(root(), title);
        typedTitle_.forget();
    }
    showTitles();
    items_.clear();
    itemList_.setRowCount(0);
}

void RegisterScreen::deleteTitle() {
    if (!confirm("確認刪除本筆??")) return;
    old_software::deleteTitle(root(), number_.text());
    reset();
}

void RegisterScreen::startItem() {
    const std::vector<SoftwareItem>& all = softwareItems(root()).rows();
    itemForm_.show({.序 = nextSerial(softwareItems(root()), number_.text()),
                    .數量 = 1,
                    .啟用 = today(),
                    .購置 = today()});
    // Offers the values found in the items of all titles. This also widens the lists that
    // offerUsers and offerCustodians narrowed for the item before.
    for (const auto& [box, field] : std::initializer_list<std::pair<ComboBox*, Text SoftwareItem::*>>{
             {&custodian_, &SoftwareItem::保管人},
             {&custodianUnit_, &SoftwareItem::保管單位},
             {&sourceUnit_, &SoftwareItem::來單},
             {&usingUnit_, &SoftwareItem::使用單位},
             {&user_, &SoftwareItem::使用人},
             {&receiver_, &SoftwareItem::轉贈},
             {&account_, &SoftwareItem::會計},
             {&voucherWord_, &SoftwareItem::傳字}})
        box->setTexts(distinctTexts(all, field));
    funding_.setTexts(fundingSourceChoices(root()));
    itemForm_.setEnabled(true);
    setAllEnabled(true, saveItem_, deleteItem_, printCard_);
    // Comes after the form and the lists are filled, so what the code put there does not count as
    // typed.
    typedItem_.forget();
    version_.setFocus();
}

// Reads the item again by title number and serial instead of trusting the copy behind the grid. If
// it is gone by now, the blank item from startItem stays on screen.
void RegisterScreen::chooseItem(std::size_t row) {
    const SoftwareItem chosen = items_.at(row);
    startItem();
    if (const auto stored = findItem(softwareItems(root()), chosen.編號, chosen.序)) itemForm_.show(*stored);
}

void RegisterScreen::saveItem() {
    const SoftwareTitle title = titleOnScreen();
    const std::optional<SoftwareItem> item = savableItem(title, itemForm_.read());
    if (!item) return;
    // The item to be stored may differ from what was typed, so its unit and user go back to the
    // screen before the question is asked.
    usingUnit_.setText(item->使用單位);
    user_.setText(item->使用人);
    if (!confirm("確認正確存檔??")) return;
    // The title is saved with its item.
    old_software::saveItem(root(), title, *item);
    typedTitle_.forget();
    typedItem_.forget();
    showTitles();
    showItemsOf(title.編號);
}

void RegisterScreen::deleteItem() {
    if (!confirm("確認刪除本筆??")) return;
    old_software::deleteItem(root(), number_.text(), serial_.text());
    startItem();
    // With a current title row the whole title is loaded again, which also starts a new item.
    // Without one, as for a title not chosen from the grid, the items of the number on screen are
    // enough.
    const std::optional<std::size_t> row = titleList_.currentRow();
    if (row && *row < titles_.size()) {
        chooseTitle(*row);
    } else {
        showItemsOf(number_.text());
    }
}

// The card is built from the two keys, the signers and the seal, so unsaved typing in the item
// form is not passed to it. Without a chosen output nothing is printed.
void RegisterScreen::printCard() {
    const Report card =
        custodyCard(root(), number_.text(), serial_.text(), printArea_.signers(), printArea_.isSealed());
    if (const std::optional<Output> output = askOutput("是否「預覽列印」本筆財產卡??")) print(card, *output);
}

void RegisterScreen::offerUsers() {
    if (usingUnit_.text().isBlank()) return;
    user_.setTexts(
        narrowed(softwareItems(root()), &SoftwareItem::使用單位, usingUnit_.text(), &SoftwareItem::使用人));
}

void RegisterScreen::offerCustodians() {
    if (custodianUnit_.text().isBlank()) return;
    custodian_.setTexts(narrowed(softwareItems(root()), &SoftwareItem::保管單位, custodianUnit_.text(),
                                 &SoftwareItem::保管人));
}

// Takes the item as funded in full unless told otherwise: with a total of 50000 an empty subsidy
// becomes 50000, while one of 20000 is kept.
void RegisterScreen::fundingLeft() {
    if (!funding_.text().isBlank() && subsidy_.number() == 0) subsidy_.setNumber(total_.number());
}

// Passes on the funding source standing in the box, whether or not its item was saved.
void RegisterScreen::cleanUp() {
    addFundingSource(root(), funding_.text());
}

}  // namespace vurevidi::old_software
