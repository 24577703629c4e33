#include "register/movable/screens/entry_page.h"

#include <string>
#include <utility>
#include <vector>

#include "records/lists.h"
#include "records/sources.h"

namespace vurevidi::movable {

EntryPage::EntryPage(Panel& parent, Movables& movables, const CatalogueItem& header, Action deleted)
    : Panel(parent), movables_(movables), header_(header), deleted_(std::move(deleted)) {
    attachRules();
    const ui::Item content = contentGroup();
    const ui::Column references{voucherGroup(), ui::Grow{vendorGroup()}};
    setContent(ui::Grow{ui::Row{ui::Grow{content, 5}, ui::Grow{references, 2},
                                ui::Column{ui::Grow{pictureGroup()}, papers_}}});
    layOutButtons();
}

ui::Item EntryPage::withLink(const Words& caption, const Words& tip, QWidget& box, Action rule) {
    box.setAccessibleName(caption);
    return ui::Captioned{make<Label>(caption).tip(tip).onClick(std::move(rule)), box};
}

ui::Item EntryPage::contentGroup() {
    const ui::Item funding = withLink("經費來源", "按此清除經費來源", funding_, [this] { funding_.clear(); });
    const ui::Item entryDay =
        withLink("入帳日期", "按此填入新品日期", entryDay_, [this] { entryDay_.setDate(acquired_.date()); });
    // clang-format off
    const ui::Form form{3, {
        range_,    quantity_,         life_,
        total_,    unitPrice_,        shortUnitPrice_,
        subsidy_,  ui::Span{funding},
        acquired_, entryDay,          method_,
        brand_,    ui::Span{model_},
        unit_,     custodian_,        location_,
        source_,   publicUse_,        ui::Stretch{},
        ui::Span{accessories_},
        ui::Span{remark_}}};
    // clang-format on
    return ui::Group{"輸入財產內容", ui::Grow{form}};
}

ui::Item EntryPage::voucherGroup() {
    return ui::Group{"財產增加單",
                     ui::Form{1, {voucherNumber_, accountingWord_, accountingNumber_, account_}}};
}

ui::Item EntryPage::vendorGroup() {
    return ui::Group{"廠商",
                     ui::Form{1,
                              {withLink("廠商名稱", "按此清除廠商", vendorName_, [this] { showVendor({}); }),
                               vendorForm_.text("連 絡 人", &Vendor::連絡),
                               vendorForm_.text("連絡電話", &Vendor::電一).latin(),
                               vendorForm_.text("連絡電話", &Vendor::電二).latin(), fax_}}};
}

ui::Item EntryPage::pictureGroup() {
    Button& open = make<Button>("開啟圖片", [this] { pickPicture(); });
    Button& remove = make<Button>("取消圖片", [this] { picture_.clear(); });
    return ui::Group{"", ui::Grow{ui::Row{ui::Grow{picture_}, ui::Column{open, remove, ui::Stretch{}}}}};
}

void EntryPage::layOutButtons() {
    Button& saving = make<Button>("正確存檔", [this] { save(); }).primary();
    // The entry ends here. The picture and the papers are not on the way to saving it.
    fax_.setEnterTarget(saving);
    buttons_.layOut([this](Step to) { step(to); },
                    {saving, make<Button>("繼續本項登錄", [this] { continueEntry(); }),
                     make<Button>("刪除本筆", [this] { remove(); }).passedByEnter()});
}

void EntryPage::attachRules() {
    quantity_.onLeave([this] { quantityLeft(); });
    total_.onLeave([this] { deriveUnitPrice(); });
    accessories_.onLeave([this] { deriveUnitPrice(); });
    voucherNumber_.onLeave([this] { deriveUnitPrice(); });

    funding_.onLeave([this] {
        if (addFundingSource(root(), funding_.text())) funding_.setTexts(fundingSourceChoices(root()));
    });
    method_.onLeave([this] {
        if (addAcquisitionMethod(root(), method_.text())) offerMethods();
    });
    unit_.onLeave([this] {
        if (location_.text().isBlank()) location_.setText(unit_.text());
    });
    custodian_.onEnter([this] {
        const Text unit = unit_.text();
        custodian_.setTexts(unit.isBlank() ? lists_.custodians.texts() : lists_.custodiansOfUnit.texts(unit));
    });
    custodian_.onLeave([this] { location_.setTexts(lists_.locationsOfCustodian.texts(custodian_.text())); });
    vendorName_.onLeave([this] { vendorLeft(); });
}

void EntryPage::buildIndexes() {
    // Each look-up builds its index when it is first asked. Asking now keeps that wait out of the first
    // entry.
    offerChoices();
    for (const auto* list :
         {&lists_.custodians, &lists_.locations, &lists_.custodiansOfUnit, &lists_.locationsOfCustodian})
        list->texts();
    movables_.nextSerial({});
    movables_.nextBatchKey();
}

void EntryPage::startEntry() {
    holdingForm_.show({.來源 = source_.text()});
    batchForm_.show({.新日 = today(), .購日 = today(), .新因 = "採購", .附屬 = accessories_.text()});
    showVendor({});
    life_.setNumber(header_.年限);
    offerChoices();
    location_.setTexts(lists_.locations.texts());
    resetLoan();
    startAtNextSerial();
}

void EntryPage::continueEntry() {
    clearAll(voucherNumber_, accountingNumber_, picture_, custodian_, publicUse_);
    accountingWord_.setTexts(lists_.voucherWords.textsWithBlank());
    account_.setTexts(lists_.accounts.textsWithBlank());
    accountingWord_.setText(lastBatch_.新傳字);
    account_.setText(lastBatch_.新會計);
    vendorName_.setTexts(vendors_.names());
    // A number that no vendor has stays with its own batch only.
    if (vendor_.廠商.isBlank()) vendor_ = {};
    startAtNextSerial();
}

void EntryPage::startAtNextSerial() {
    shown_ = {.holding = {.編號 = header_.編號, .序1 = serialText(movables_.nextSerial(header_.編號))}};
    range_.setText(shown_.holding.序1);
    quantity_.setNumber(1);
    clearAll(total_, subsidy_, unitPrice_, shortUnitPrice_);
    quantity_.setFocus();
}

void EntryPage::load(RowId holding) {
    shown_ = loadEntry(movables_, holding);
    lastBatch_ = shown_.batch;
    holdingForm_.show(shown_.holding);
    batchForm_.show(shown_.batch);
    range_.setText(shortRangeText(shown_.holding));
    life_.setNumber(shown_.batch.年限);
    total_.setNumber(shown_.total);
    subsidy_.setNumber(shown_.subsidy);
    showUnitPrice(shown_.batch.單價);
    showVendor(vendors_.numbered(shown_.batch.廠商));
    offerChoices();
    custodian_.setTexts(lists_.custodians.texts());
    location_.setTexts(lists_.locationsOfCustodian.texts(shown_.holding.保管));
}

void EntryPage::offerChoices() {
    funding_.setTexts(fundingSourceChoices(root()));
    offerMethods();
    brand_.setTexts(lists_.brands.texts());
    model_.setTexts(lists_.modelsOfNumber.texts(header_.編號));
    unit_.setTexts(lists_.units.texts());
    source_.setTexts(propertySourceChoices(root()));
    accountingWord_.setTexts(lists_.voucherWords.texts());
    account_.setTexts(lists_.accounts.texts());
    vendorName_.setTexts(vendors_.names());
}

void EntryPage::offerMethods() {
    std::vector<Text> methods;
    for (const AcquisitionMethod& method : acquisitionMethods(root())) methods.push_back(method.新因);
    method_.setTexts(methods);
}

void EntryPage::quantityLeft() {
    deriveUnitPrice();
    const std::int64_t start = shown_.holding.序1.toInt();
    const SerialRange serials{start, start + quantity_.number().toInt() - 1};
    range_.setText(serials.isEmpty() ? shown_.holding.序1 : rangeText(serials));
}

void EntryPage::showUnitPrice(Decimal price) {
    unitPrice_.setNumber(price);
    shortUnitPrice_.setNumber(price);
}

void EntryPage::deriveUnitPrice() {
    if (quantity_.number().isZero()) quantity_.setNumber(1);
    showUnitPrice(perUnit(total_.number(), quantity_.number().toInt()));
}

void EntryPage::showVendor(const Vendor& vendor) {
    vendor_ = vendor;
    vendorForm_.show(vendor);
}

void EntryPage::vendorLeft() {
    if (!vendorName_.text().isBlank()) return showVendor(vendors_.named(vendorName_.text()));
    // A stored number that no vendor has shows no name either, and stays.
    if (!vendor_.廠商.isBlank()) vendor_ = {};
}

void EntryPage::pickPicture() {
    const std::optional<Path> file = desktop().pickPicture();
    if (!file) {
        // Cancelling takes a picture away, but not a path that the clerk cannot see.
        if (root().files().exists(root().pathOf(picture_.path().trimmed().utf8()))) picture_.clear();
        return;
    }
    const Text path = file->string();
    const std::size_t longest = namedFields<Batch>({"pic"}).front().width;
    if (path.size() > longest) return refuse("圖檔的路徑太長，無法儲存。請先把圖檔移到路徑較短的資料夾。");
    picture_.setPath(path);
}

Entry EntryPage::entered() const {
    Entry entry{holdingForm_.read(shown_.holding), batchForm_.read(shown_.batch), total_.number(),
                subsidy_.number(), header_.年限};
    entry.batch.廠商 = vendor_.inx;
    if (entry.holding.數量 == 0) entry.holding.數量 = 1;
    return entry;
}

Loan EntryPage::shownItem() const {
    return {.itemName = header_.品名,
            .model = model_.text(),
            .quantity = quantity_.number(),
            .unit = header_.單位,
            .number = header_.編號,
            .serials = range_.text(),
            .custodian = custodian_.text()};
}

void EntryPage::save() {
    const Entry entry = entered();
    const Pricing pricing = checkedPricing(movables_, entry);
    if (pricing.lastPrice)
        warn("本項單價無法整除，自動將「餘數」歸入序號 " + serialText(pricing.range.last) + "　");
    if (!confirm(saveQuestion(movables_.area, perUnit(entry.total, entry.holding.數量)))) return;

    Transaction transaction(root());
    vendors_.storeContacts(vendorForm_.read(vendor_));
    const RowId written = saveEntry(movables_, entry);
    transaction.commit();
    notify("存檔完成!!");
    load(written);
}

void EntryPage::remove() {
    if (!confirmWarily("確認刪除本筆??")) return;
    if (const auto stored = movables_.holdingAt(shown_.holding.編號, shown_.holding.序1.toInt()))
        deleteHolding(movables_, *stored);
    range_.clear();
    deleted_();
}

void EntryPage::step(Step step) {
    if (const auto reached = holdingAfterStep(movables_, header_.編號, shown_.holding.序1.toInt(), step))
        load(*reached);
}

}  // namespace vurevidi::movable
