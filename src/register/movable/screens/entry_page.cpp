/*
 * Enters, shows, saves and deletes the holdings of one item number together with their batch.
 * startEntry() and continueEntry() set up a new entry at the next free serial, while load() shows
 * a stored one; each leaves the rows behind the boxes in shown_. save() lays the boxes over these
 * rows, checks the prices, stores the result and loads it again. The common course is written once
 * as a template, and specialised methods supply what movables and software do differently, mostly
 * through parts_.
 */
#include "register/movable/screens/entry_page.h"

#include <string>
#include <utility>
#include <vector>

#include "records/lists.h"
#include "records/sources.h"
#include "register/movable/screens/holding_pages.h"

namespace vurevidi::movable {

// The parts of the movable page that others build on.
template <>
void EntryPageOf<Movables>::showVendor(const Vendor& vendor);
// A specialisation must be declared before the first use that would instantiate the general
// template. Several of these are called by functions that stand before their definitions.
template <>
void EntryPageOf<Movables>::vendorLeft();
template <>
void EntryPageOf<Movables>::pickPicture();
template <>
Loan EntryPageOf<Movables>::shownItem() const;
template <>
ui::Item EntryPageOf<Movables>::vendorGroup();
template <>
ui::Item EntryPageOf<Movables>::pictureGroup();
template <>
std::vector<ui::Item> EntryPageOf<Movables>::ownBoxes();
template <>
std::vector<ui::Item> EntryPageOf<Software>::ownBoxes();

// The register's own rules come after the common ones. Software sets a second rule on leaving the
// voucher number, and its price in whole 元 is the one that has to remain on the screen.
template <class Register>
EntryPageOf<Register>::EntryPageOf(Panel& parent, Register& ranges, const ItemRow& header, Action deleted)
    : Panel(parent), ranges_(ranges), header_(header), deleted_(std::move(deleted)) {
    attachRules();
    attachOwnRules();
    layOut();
    layOutButtons();
}

// Makes the caption a clickable label beside the box. The box then has no caption of its own, so
// it is given the accessible name separately.
template <class Register>
ui::Item EntryPageOf<Register>::withLink(const Words& caption, const Words& tip, QWidget& box, Action rule) {
    box.setAccessibleName(caption);
    return ui::Captioned{make<Label>(caption).tip(tip).onClick(std::move(rule)), box};
}

template <>
void EntryPageOf<Movables>::layOut() {
    const ui::Item content = contentGroup();
    const ui::Column references{voucherGroup(), ui::Grow{vendorGroup()}};
    setContent(ui::Grow{ui::Row{ui::Grow{content, 5}, ui::Grow{references, 2},
                                ui::Column{ui::Grow{pictureGroup()}, parts_.papers}}});
}

template <>
void EntryPageOf<Software>::layOut() {
    const ui::Item content = contentGroup();
    const ui::Column references{
        voucherGroup(), ui::Group{"", ui::Row{ui::Stretch{}, parts_.barCodes, parts_.labels}}, ui::Stretch{}};
    setContent(ui::Grow{ui::Row{ui::Grow{content, 5}, ui::Grow{references, 2}}});
}

template <class Register>
ui::Item EntryPageOf<Register>::contentGroup() {
    const ui::Item funding = withLink("經費來源", "按此清除經費來源", funding_, [this] { funding_.clear(); });
    const ui::Item entryDay =
        withLink("入帳日期", "按此填入新品日期", entryDay_, [this] { entryDay_.setDate(acquired_.date()); });
    // clang-format off
    std::vector<ui::Item> boxes{
        range_,    quantity_,         life_,
        total_,    unitPrice_,        shortUnitPrice_,
        subsidy_,  ui::Span{funding},
        acquired_, entryDay,          method_};
    // These have to fill whole lines of three places, a Span taking the rest of its line;
    // otherwise the boxes after them would shift.
    for (const ui::Item& box : ownBoxes()) boxes.push_back(box);
    for (const ui::Item& box : std::vector<ui::Item>{
        source_,   publicUse_,        ui::Stretch{},
        ui::Span{accessories_},
        ui::Span{remark_}}) boxes.push_back(box);
    // clang-format on
    return ui::Group{Words_::content, ui::Grow{ui::Form{3, boxes}}};
}

template <>
std::vector<ui::Item> EntryPageOf<Movables>::ownBoxes() {
    // clang-format off
    return {brand_, ui::Span{model_},
            unit_,  custodian_,       location_};
    // clang-format on
}

template <>
std::vector<ui::Item> EntryPageOf<Software>::ownBoxes() {
    // clang-format off
    return {model_,           ui::Span{brand_},
            unit_,            custodian_,   location_,
            parts_.usingUnit, parts_.user,  ui::Stretch{}};
    // clang-format on
}

template <class Register>
ui::Item EntryPageOf<Register>::voucherGroup() {
    return ui::Group{Words_::voucher,
                     ui::Form{1, {voucherNumber_, accountingWord_, accountingNumber_, account_}}};
}

// The boxes come from vendorForm, so showVendor() fills them together and storeOwn() reads them
// back as one vendor. The name and the fax number are made in EntryParts instead, because other
// methods refer to them.
template <>
ui::Item EntryPageOf<Movables>::vendorGroup() {
    return ui::Group{
        "廠商", ui::Form{1,
                         {withLink("廠商名稱", "按此清除廠商", parts_.vendorName, [this] { showVendor({}); }),
                          parts_.vendorForm.text("連 絡 人", &Vendor::連絡),
                          parts_.vendorForm.text("連絡電話", &Vendor::電一).latin(),
                          parts_.vendorForm.text("連絡電話", &Vendor::電二).latin(), parts_.fax}}};
}

template <>
ui::Item EntryPageOf<Movables>::pictureGroup() {
    Button& open = make<Button>("開啟圖片", [this] { pickPicture(); });
    Button& remove = make<Button>("取消圖片", [this] { parts_.picture.clear(); });
    return ui::Group{"",
                     ui::Grow{ui::Row{ui::Grow{parts_.picture}, ui::Column{open, remove, ui::Stretch{}}}}};
}

template <class Register>
void EntryPageOf<Register>::layOutButtons() {
    Button& saving = make<Button>("正確存檔", [this] { save(); }).primary();
    // The entry ends at the last box of the voucher, or of the vendor. What stands beside is not on the way
    // to saving it.
    if constexpr (isMovableRegister<Register>) {
        parts_.fax.setEnterTarget(saving);
    } else {
        account_.setEnterTarget(saving);
    }
    // Enter passes over the delete button, so a clerk who goes on with Enter does not land on it.
    buttons_.layOut([this](Step to) { step(to); },
                    {saving, make<Button>("繼續本項登錄", [this] { continueEntry(); }),
                     make<Button>("刪除本筆", [this] { remove(); }).passedByEnter()});
}

template <class Register>
void EntryPageOf<Register>::attachRules() {
    // The price depends on the quantity as well as on the total, so quantityLeft() derives it too.
    quantity_.onLeave([this] { quantityLeft(); });
    total_.onLeave([this] { deriveUnitPrice(); });
    accessories_.onLeave([this] { deriveUnitPrice(); });
    voucherNumber_.onLeave([this] { deriveUnitPrice(); });

    funding_.onLeave([this] {
        // A source that was not known yet is added to the stored list, and the box is filled again
        // to offer it. The acquisition method below works the same way.
        if (addFundingSource(root(), funding_.text())) funding_.setTexts(fundingSourceChoices(root()));
    });
    method_.onLeave([this] {
        if (addAcquisitionMethod(root(), method_.text())) offerMethods();
    });
    unit_.onLeave([this] {
        // Only a blank location is filled from the unit; one already entered stays.
        if (location_.text().isBlank()) location_.setText(unit_.text());
    });
    // The list is made on entering the box, because the unit may have changed since the last time.
    // Without a unit all custodians are offered.
    custodian_.onEnter([this] {
        const Text unit = unit_.text();
        custodian_.setTexts(unit.isBlank() ? lists_.custodians.texts() : lists_.custodiansOfUnit.texts(unit));
    });
}

template <>
void EntryPageOf<Movables>::attachOwnRules() {
    // For movables the locations offered depend on the custodian, so they are renewed once that
    // box is left.
    custodian_.onLeave([this] { location_.setTexts(lists_.locationsOfCustodian.texts(custodian_.text())); });
    parts_.vendorName.onLeave([this] { vendorLeft(); });
}

template <>
void EntryPageOf<Software>::attachOwnRules() {
    // Leaving the voucher number shows the unit price in whole 元; the save divides the total as always.
    voucherNumber_.onLeave([this] {
        // The quantity is the divisor, so zero becomes 1 before dividing. A total of 1001 for 2
        // copies gives 500.5, shown as 501.
        if (quantity_.number().isZero()) quantity_.setNumber(1);
        showUnitPrice(divide(total_.number(), quantity_.number().toInt(), 0, Rounding::HalfAwayFromZero));
    });
    // Works like the custodian box, but with the using unit and its users.
    parts_.user.onEnter([this] {
        const Text unit = parts_.usingUnit.text();
        parts_.user.setTexts(unit.isBlank() ? parts_.users.texts() : parts_.usersOfUnit.texts(unit));
    });
}

template <class Register>
void EntryPageOf<Register>::readTables() {
    // The sizes themselves are not needed. Asking for them makes the tables be read here, on the
    // calling thread, before buildIndexes() hands work to others.
    for (const TableView* table : std::initializer_list<const TableView*>{
             &ranges_.holdings, &ranges_.batches, &ranges_.reductions, &ranges_.valueChanges})
        table->size();
}

template <class Register>
void EntryPageOf<Register>::buildIndexes() {
    // Each look-up builds its index when it is first asked, one after another. The page asks for all of them
    // before it is first shown, when the screen is open and its own page (a hidden one) needs them. Once its
    // table is read, an index reads nothing else and writes only itself, so those of a large register are
    // built side by side; the boxes are filled afterwards, on the screen's thread.
    readTables();
    // The results are thrown away; what counts is that each call leaves its index built. Two
    // entries must not build the same index, or two threads could write to it at once.
    std::vector<std::function<void()>> indexes{
        [this] { lists_.modelsOfNumber.texts(header_.編號); },
        [this] { std::get<0>(ranges_.holdingRanges.indexes()).groups(); },
        [this] { std::get<1>(ranges_.holdingRanges.indexes()).groups(); },
        [this] { ranges_.batchesByKey.highestKey(); },
        [this] { ranges_.holdingsByKey.highestKey(); },
        [this] { ranges_.reductionsByKey.highestKey(); },
        [this] { ranges_.changesByKey.highestKey(); },
    };
    for (const auto* list : {&lists_.units, &lists_.custodians, &lists_.locations, &lists_.custodiansOfUnit,
                             &lists_.locationsOfCustodian})
        indexes.push_back([list] { list->texts(); });
    for (const auto* list : {&lists_.brands, &lists_.voucherWords, &lists_.accounts})
        indexes.push_back([list] { list->texts(); });
    // parts_.usingUnits exists in the software register only, so this has to be decided while
    // compiling.
    if constexpr (!isMovableRegister<Register>) indexes.push_back([this] { parts_.usingUnits.texts(); });
    // Holdings and batches are counted together. Below two stretches of rows no other threads are
    // used.
    const bool isLarge = ranges_.holdings.size() + ranges_.batches.size() >= 2 * TableView::rowsPerStretch;
    // The lambda refers to the local indexes, so the work has to be finished before this method
    // returns.
    onThreads(indexes.size(), [&](std::size_t index) { indexes[index](); },
              {.mostOtherThreads = isLarge ? 8U : 0U});
}

// Starts a fresh entry that still carries over the property source and the accessories. They are
// read from the boxes into the new rows first, because showing these rows overwrites the boxes.
template <class Register>
void EntryPageOf<Register>::startEntry() {
    HoldingRow holding;
    holding.來源 = source_.text();
    BatchRow batch;
    batch.新日 = batch.購日 = today();
    batch.新因 = "採購";
    batch.*Kind::attachments = accessories_.text();
    startOwn(holding, batch);
    holdingForm_.show(holding);
    batchForm_.show(batch);
    // A new entry shows the service life of the item; load() shows that of the stored batch.
    life_.setNumber(header_.年限);
    offerChoices();
    location_.setTexts(lists_.locations.texts());
    startAtNextSerial();
    // Comes last, so that the values filled in above do not count as typed by the clerk.
    typed_.forget();
}

template <>
void EntryPageOf<Movables>::startOwn(Holding&, Batch&) {
    showVendor({});
    resetPapers();
}

template <>
void EntryPageOf<Software>::startOwn(SoftwareHolding& holding, SoftwareBatch& batch) {
    // Location and software name are carried over from the entry before as well. The name stands
    // in the model box.
    holding.地點 = location_.text();
    batch.軟體名稱 = model_.text();
}

// Starts another entry like the last one: boxes that are not cleared keep their contents. The
// voucher word and the account come from lastBatch_, the batch that load() showed last, which
// after a save is the saved one.
template <class Register>
void EntryPageOf<Register>::continueEntry() {
    clearAll(voucherNumber_, accountingNumber_, custodian_);
    // The blank choice lets the boxes also stand for a last batch that had no word or no account.
    accountingWord_.setTexts(lists_.voucherWords.textsWithBlank());
    account_.setTexts(lists_.accounts.textsWithBlank());
    accountingWord_.setText(lastBatch_.新傳字);
    account_.setText(lastBatch_.新會計);
    continueOwn();
    startAtNextSerial();
    typed_.forget();
}

template <>
void EntryPageOf<Movables>::continueOwn() {
    clearAll(parts_.picture, publicUse_);
    parts_.vendorName.setTexts(parts_.vendors.names());
    // A number that no vendor has stays with its own batch only.
    if (parts_.vendor.廠商.isBlank()) parts_.vendor = {};
}

template <>
void EntryPageOf<Software>::continueOwn() {
    clearAll(model_, brand_, funding_, unit_, parts_.usingUnit, parts_.user, location_);
}

// Gives the new entry empty rows. entered() lays the boxes over shown_, so fields of a loaded
// holding that have no box would otherwise slip into the new one.
template <class Register>
void EntryPageOf<Register>::startAtNextSerial() {
    shown_ = {};
    shown_.holding.編號 = header_.編號;
    // This serial is also the start from which quantityLeft() counts the range.
    shown_.holding.序1 = serialText(ranges_.nextSerial(header_.編號));
    range_.setText(shown_.holding.序1);
    quantity_.setNumber(1);
    clearAll(total_, subsidy_, unitPrice_, shortUnitPrice_);
    // Leaves the clerk at the quantity, the first box to fill in.
    quantity_.setFocus();
}

// Shows a stored entry and makes it the base for the next save, step or deletion. The rows go in
// first, since the lists of loadOwn() depend on them.
template <class Register>
void EntryPageOf<Register>::load(RowId holding) {
    shown_ = loadEntry(ranges_, holding);
    lastBatch_ = shown_.batch;
    holdingForm_.show(shown_.holding);
    batchForm_.show(shown_.batch);
    range_.setText(shortRangeText(shown_.holding));
    life_.setNumber(shown_.batch.年限);
    // Total and subsidy belong to the entry and not to one of its rows, so the two forms do not
    // fill them.
    total_.setNumber(shown_.total);
    subsidy_.setNumber(shown_.subsidy);
    // Shows the price as stored and does not derive it from the total again.
    showUnitPrice(shown_.batch.單價);
    offerChoices();
    loadOwn();
    typed_.forget();
}

template <>
void EntryPageOf<Movables>::loadOwn() {
    // A vendor number of the batch that has no vendor shows no name, but is kept for saving; see
    // vendorLeft().
    showVendor(parts_.vendors.numbered(shown_.batch.廠商));
    custodian_.setTexts(lists_.custodians.texts());
    location_.setTexts(lists_.locationsOfCustodian.texts(shown_.holding.保管));
}

// Narrows custodians and users to the units of the loaded holding, while all locations stay on
// offer.
template <>
void EntryPageOf<Software>::loadOwn() {
    custodian_.setTexts(lists_.custodiansOfUnit.texts(shown_.holding.保管單位));
    parts_.user.setTexts(parts_.usersOfUnit.texts(shown_.holding.使用單位));
    location_.setTexts(lists_.locations.texts());
}

template <class Register>
void EntryPageOf<Register>::offerChoices() {
    funding_.setTexts(fundingSourceChoices(root()));
    offerMethods();
    brand_.setTexts(lists_.brands.texts());
    model_.setTexts(lists_.modelsOfNumber.texts(header_.編號));
    unit_.setTexts(lists_.units.texts());
    source_.setTexts(propertySourceChoices(root()));
    accountingWord_.setTexts(lists_.voucherWords.texts());
    account_.setTexts(lists_.accounts.texts());
    offerOwnChoices();
}

template <>
void EntryPageOf<Movables>::offerOwnChoices() {
    parts_.vendorName.setTexts(parts_.vendors.names());
}

template <>
void EntryPageOf<Software>::offerOwnChoices() {
    parts_.usingUnit.setTexts(parts_.usingUnits.texts());
}

template <class Register>
void EntryPageOf<Register>::offerMethods() {
    std::vector<Text> methods;
    for (const AcquisitionMethod& method : acquisitionMethods(root())) methods.push_back(method.新因);
    method_.setTexts(methods);
}

// Shows the serials that the quantity will take up: start 11 with quantity 3 covers 11 to 13.
// deriveUnitPrice() goes first, because it turns a zero into 1. A negative quantity still gives an
// empty range, and then the start stands alone.
template <class Register>
void EntryPageOf<Register>::quantityLeft() {
    deriveUnitPrice();
    const std::int64_t start = shown_.holding.序1.toInt();
    const SerialRange serials{start, start + quantity_.number().toInt() - 1};
    range_.setText(serials.isEmpty() ? shown_.holding.序1 : rangeText(serials));
}

template <class Register>
void EntryPageOf<Register>::showUnitPrice(Decimal price) {
    unitPrice_.setNumber(price);
    shortUnitPrice_.setNumber(price);
}

// Shows the same figure that save() puts into its question, since both come from perUnit().
template <class Register>
void EntryPageOf<Register>::deriveUnitPrice() {
    if (quantity_.number().isZero()) quantity_.setNumber(1);
    showUnitPrice(perUnit(total_.number(), quantity_.number().toInt()));
}

// Keeps the whole row besides filling the boxes: readOwn() takes the vendor's number from it, and
// storeOwn() lays the boxes over it. An empty Vendor clears the page's vendor.
template <>
void EntryPageOf<Movables>::showVendor(const Vendor& vendor) {
    parts_.vendor = vendor;
    parts_.vendorForm.show(vendor);
}

// A typed name is looked up and replaces the vendor shown. Emptying the name drops the vendor, so
// the batch is saved without its number.
template <>
void EntryPageOf<Movables>::vendorLeft() {
    if (!parts_.vendorName.text().isBlank())
        return showVendor(parts_.vendors.named(parts_.vendorName.text()));
    // A stored number that no vendor has shows no name either, and stays.
    if (!parts_.vendor.廠商.isBlank()) parts_.vendor = {};
}

template <>
void EntryPageOf<Movables>::pickPicture() {
    const std::optional<Path> file = desktop().pickPicture();
    Picture& picture = parts_.picture;
    if (!file) {
        // Cancelling takes a picture away, but not a path that the clerk cannot see.
        if (root().files().exists(root().pathOf(picture.path().trimmed().utf8()))) picture.clear();
        return;
    }
    const Text path = file->string();
    // The path is stored in the batch's pic field, whose width sets the limit. When a longer path
    // is refused, the picture shown before stays.
    const std::size_t longest = namedFields<Batch>({"pic"}).front().width;
    if (path.size() > longest) return refuse("圖檔的路徑太長，無法儲存。請先把圖檔移到路徑較短的資料夾。");
    picture.setPath(path);
}

// Lays the boxes over the rows of shown_, so fields without a box keep what was loaded or set at
// the start.
template <class Register>
EntryOf<Register> EntryPageOf<Register>::entered() const {
    EntryOf<Register> entry{holdingForm_.read(shown_.holding), batchForm_.read(shown_.batch), total_.number(),
                            subsidy_.number(), header_.年限};
    readOwn(entry);
    // An empty quantity counts as one. save() divides by it, so it must not stay zero.
    if (entry.holding.數量 == 0) entry.holding.數量 = 1;
    return entry;
}

template <>
void EntryPageOf<Movables>::readOwn(Entry& entry) const {
    entry.batch.廠商 = parts_.vendor.inx;
}

template <>
void EntryPageOf<Software>::readOwn(EntryOf<Software>&) const {}

// Takes model, quantity, serials and custodian from the boxes, so the papers show what stands on
// the screen even before it is saved.
template <>
Loan EntryPageOf<Movables>::shownItem() const {
    return {.itemName = header_.品名,
            .model = model_.text(),
            .quantity = quantity_.number(),
            .unit = header_.單位,
            .number = header_.編號,
            .serials = range_.text(),
            .custodian = custodian_.text()};
}

template <>
void EntryPageOf<Movables>::storeOwn() {
    parts_.vendors.storeContacts(parts_.vendorForm.read(parts_.vendor));
}

template <>
void EntryPageOf<Software>::storeOwn() {}

template <>
WorkArea EntryPageOf<Movables>::areaOfPrices() const {
    return ranges_.area;
}

/// Software is measured against the threshold of property, as in the first work area.
template <>
WorkArea EntryPageOf<Software>::areaOfPrices() const {
    return WorkArea::General;
}

template <class Register>
void EntryPageOf<Register>::save() {
    // The property source comes from its list, as the guide tells the clerk; only without a list is it empty.
    if (source_.text().isBlank() && !source_.choices().empty()) {
        source_.setFocus();
        return refuse("請在「來源區分」選定財產來源。");
    }
    // Read once, so that the price check, the question and the storing work with the same values.
    const EntryOf<Register> entry = entered();
    const Pricing pricing = checkedPricing(ranges_, entry);
    // Set when the total cannot be divided evenly, as with 100 for 3 units; the last serial then
    // has a price of its own, and the clerk is told so before the question.
    if (pricing.lastPrice)
        warn("本項單價無法整除，自動將「餘數」歸入序號 " + serialText(pricing.range.last) + "　");
    if (!confirm(saveQuestion(areaOfPrices(), perUnit(entry.total, entry.holding.數量)))) return;

    // The vendor's contacts and the entry are stored together: if saveEntry() throws, commit() is
    // not reached for either.
    Transaction transaction(root());
    storeOwn();
    const RowId written = saveEntry(ranges_, entry);
    transaction.commit();
    notify("存檔完成!!");
    // Reads the entry back, so that the boxes, shown_ and lastBatch_ agree with the tables and the
    // next save starts from the stored rows.
    load(written);
}

// Finds the holding by its number and first serial. An entry that was not saved yet has none
// stored, so nothing is deleted, but the page is still reported as done with through deleted_().
template <class Register>
void EntryPageOf<Register>::remove() {
    if (!confirmWarily("確認刪除本筆??")) return;
    if (const auto stored = ranges_.holdingAt(shown_.holding.編號, shown_.holding.序1.toInt()))
        deleteHolding(ranges_, *stored);
    range_.clear();
    deleted_();
}

// Counts from the serial shown, whether it is stored or not. Where no holding lies that way, the
// page stays as it is.
template <class Register>
void EntryPageOf<Register>::step(Step step) {
    if (const auto reached = holdingAfterStep(ranges_, header_.編號, shown_.holding.序1.toInt(), step))
        load(*reached);
}

// vendorForm has to be declared before vendorName and fax, which are made from it. The page's
// batch form, register and header are used here or by the callback, so the page must set them up
// before parts_.
EntryParts<Movables>::EntryParts(EntryPageOf<Movables>& page)
    : vendors(page.root()),
      vendorForm(page),
      vendorName(vendorForm.combo("", &Vendor::廠商).named("廠商")),
      fax(vendorForm.text("傳真號碼", &Vendor::傳真).latin()),
      picture(page.batchForm_.tie(page.make<Picture>(200, 100).named("pic"), &Batch::pic)),
      papers(page.make<EntryPapers>(page.ranges_, [&page] { return page.shownItem(); })) {}

EntryParts<Software>::EntryParts(EntryPageOf<Software>& page)
    : usingUnit(page.holdingForm_.combo("使用單位", &SoftwareHolding::使用單位)),
      user(page.holdingForm_.combo("使用人", &SoftwareHolding::使用人)),
      barCodes(page.make<CheckBox>("加印條碼")),
      labels(page.make<Button>("列印軟體標籤",
                               [&page] {
                                   // Read when the button is clicked, so the label is for the
                                   // holding shown at that moment.
                                   const SoftwareHolding& shown = page.shown_.holding;
                                   std::vector<RowId> holdings;
                                   // An entry that is not stored yet is not found, and
                                   // printLabels() gets an empty list.
                                   if (auto id = page.ranges_.holdingAt(shown.編號, shown.序1.toInt()))
                                       holdings.push_back(*id);
                                   printLabels(page, page.ranges_, holdings,
                                               page.parts_.barCodes.isChecked());
                               })),
      usingUnits(page.ranges_.holdings, &SoftwareHolding::使用單位),
      users(page.ranges_.holdings, &SoftwareHolding::使用人),
      usersOfUnit(page.ranges_.holdings, &SoftwareHolding::使用人, &SoftwareHolding::使用單位) {}

// Both registers are instantiated here, after the specialisations above, because the template's
// bodies are not in the header.
template class EntryPageOf<Movables>;
template class EntryPageOf<Software>;

}  // namespace vurevidi::movable
