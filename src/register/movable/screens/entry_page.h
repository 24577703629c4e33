#pragma once

#include "common/forms/forms.h"
#include "register/movable/pick_lists.h"
#include "register/movable/registration.h"
#include "register/movable/screens/entry_papers.h"
#include "register/movable/screens/screen_words.h"
#include "register/movable/vendor_book.h"

namespace vurevidi::movable {

template <class Register>
class EntryPageOf;

/// The boxes that one register's entry page has and the other's lacks.
template <class Register>
struct EntryParts;

/// Movables name their vendor, show a picture and print cards and loan receipts.
template <>
struct EntryParts<Movables> {
    explicit EntryParts(EntryPageOf<Movables>& page);

    VendorBook vendors;
    /// The vendor behind the boxes, with its number.
    Vendor vendor;
    RowForm<Vendor> vendorForm;
    ComboBox& vendorName;
    TextBox& fax;
    Picture& picture;
    EntryPapers& papers;
};

/// Software names its using unit and user beside the custodian, and prints the labels of the page.
template <>
struct EntryParts<Software> {
    explicit EntryParts(EntryPageOf<Software>& page);

    ComboBox& usingUnit;
    ComboBox& user;
    CheckBox& barCodes;
    Button& labels;
    PickList<SoftwareHolding> usingUnits, users, usersOfUnit;
};

/// Takes one acquisition of the header's item, or shows a stored holding for editing.
template <class Register>
class EntryPageOf : public Panel {
public:
    using HoldingRow = typename Register::HoldingRow;
    using BatchRow = typename Register::BatchRow;
    using ItemRow = typename Register::ItemRow;

    /// `deleted` runs after the clerk has confirmed a deletion.
    EntryPageOf(Panel& parent, Register& ranges, const ItemRow& header, Action deleted);

    /// As the screen opens: reads the register, so that a damaged table is named at once.
    void readTables();
    /// Before the page is shown for an entry: builds what its lists and checks look up, side by side for a
    /// large register. What is built already only catches up.
    void buildIndexes();
    void startEntry();
    void load(RowId holding);
    /// When a holding is opened from the list or the page's tab is chosen: the loan of a movable is new.
    void resetPapers() {
        if constexpr (isMovableRegister<Register>) parts_.papers.resetLoan();
    }
    PageButtons& buttons() { return buttons_; }
    /// What the clerk typed since the entry was started, continued, shown or saved.
    TypedInput& typedInput() { return typed_; }
    /// Asks as the save button does.
    void save();

private:
    friend struct EntryParts<Register>;
    using Kind = SchemeOf<Register>;
    using Words_ = RegistrationWords<Register>;

    void layOut();
    ui::Item contentGroup();
    /// The rows of the content that differ: brand and model, or name and brand, and the custody.
    std::vector<ui::Item> ownBoxes();
    ui::Item voucherGroup();
    /// A caption that acts when it is clicked.
    ui::Item withLink(const Words& caption, const Words& tip, QWidget& box, Action rule);
    void layOutButtons();
    void attachRules();
    void attachOwnRules();

    void startAtNextSerial();
    /// What a new entry keeps of the one before, beyond the source and the attachments.
    void startOwn(HoldingRow& holding, BatchRow& batch);
    void continueEntry();
    void continueOwn();
    void loadOwn();
    void offerChoices();
    void offerOwnChoices();
    void offerMethods();
    void quantityLeft();
    void showUnitPrice(Decimal price);
    void deriveUnitPrice();

    EntryOf<Register> entered() const;
    void readOwn(EntryOf<Register>& entry) const;
    /// Inside the save's transaction, before the entry is written.
    void storeOwn();
    WorkArea areaOfPrices() const;
    void remove();
    void step(Step step);

    // Movables only.
    void showVendor(const Vendor& vendor);
    void vendorLeft();
    void pickPicture();
    Loan shownItem() const;
    ui::Item vendorGroup();
    ui::Item pictureGroup();

    Register& ranges_;
    const ItemRow& header_;
    Action deleted_;
    const PickLists<Register> lists_{ranges_};

    /// The rows behind the boxes, with the fields that the page does not show.
    EntryOf<Register> shown_;
    /// The batch last saved or shown, whose accounting a continued entry takes over.
    BatchRow lastBatch_;

    RowForm<HoldingRow> holdingForm_{*this};
    RowForm<BatchRow> batchForm_{*this};

    TextBox& range_ = make<TextBox>("起訖序號", 12).readOnly();
    NumberBox& quantity_ = holdingForm_.number("數量", &HoldingRow::數量, "#####");
    NumberBox& life_ = make<NumberBox>("年限", "##").named("登錄年限").readOnly();
    NumberBox& total_ = make<NumberBox>("財產總價", "#,###,###,###");
    NumberBox& unitPrice_ = make<NumberBox>("單價", "#,###,###,###.#####").readOnly();
    NumberBox& shortUnitPrice_ = make<NumberBox>("兩位小數", "#,###,###,###.##").readOnly();
    NumberBox& subsidy_ = make<NumberBox>("補助金額", "#,###,###,###").showingZero();
    ComboBox& funding_ = batchForm_.combo("", &BatchRow::補助).named("補助");
    DateBox& acquired_ = batchForm_.date("新品日期", &BatchRow::購日);
    DateBox& entryDay_ = batchForm_.date("", &BatchRow::新日).named("新日");
    ComboBox& method_ = batchForm_.combo("方式", &BatchRow::新因);
    ComboBox& brand_ = batchForm_.combo("廠牌型式", &BatchRow::廠牌).named("廠牌");
    /// The model of a movable, the name of software.
    ComboBox& model_ = batchForm_.combo(Words_::batchName, Kind::nameOfBatch);
    ComboBox& unit_ = holdingForm_.combo(Words_::unit, Kind::unit);
    ComboBox& custodian_ = holdingForm_.combo("保管人", Kind::custodian);
    ComboBox& location_ = holdingForm_.combo("地點", &HoldingRow::地點);
    ComboBox& source_ = holdingForm_.pick("來源區分", &HoldingRow::來源);
    ComboBox& publicUse_ =
        batchForm_.pick("公用區分", &BatchRow::公用, {"公務用", "公共用", "事業用", "非公用"});
    TextBox& accessories_ = batchForm_.text(Words_::attachments, Kind::attachments);
    MemoBox& remark_ = holdingForm_.memo("備註說明", &HoldingRow::memo);

    TextBox& voucherNumber_ = batchForm_.text("增加單編號", &BatchRow::新號);
    ComboBox& accountingWord_ = batchForm_.combo("傳票用字", &BatchRow::新傳字);
    TextBox& accountingNumber_ = batchForm_.text("傳票用號", &BatchRow::新傳號);
    ComboBox& account_ = batchForm_.combo("會計科目", &BatchRow::新會計);
    PageButtons& buttons_ = make<PageButtons>();
    EntryParts<Register> parts_{*this};
    /// Made last, so that it hears every drop-down of the page.
    TypedInput& typed_ = *new TypedInput(*this);
};

using EntryPage = EntryPageOf<Movables>;

}  // namespace vurevidi::movable
