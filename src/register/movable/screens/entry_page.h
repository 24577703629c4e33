#pragma once

#include "common/forms/forms.h"
#include "register/movable/pick_lists.h"
#include "register/movable/registration.h"
#include "register/movable/screens/entry_papers.h"
#include "register/movable/vendor_book.h"

namespace vurevidi::movable {

/// Takes one acquisition of the header's item, or shows a stored holding for editing.
class EntryPage : public Panel {
public:
    /// `deleted` runs after the clerk has confirmed a deletion.
    EntryPage(Panel& parent, Movables& movables, const CatalogueItem& header, Action deleted);

    /// Once, when the tables are ready.
    void buildIndexes();
    void startEntry();
    void load(RowId holding);
    void resetLoan() { papers_.resetLoan(); }
    PageButtons& buttons() { return buttons_; }

private:
    ui::Item contentGroup();
    ui::Item voucherGroup();
    ui::Item vendorGroup();
    ui::Item pictureGroup();
    void layOutButtons();
    /// A caption that acts when it is clicked.
    ui::Item withLink(const Words& caption, const Words& tip, QWidget& box, Action rule);
    void attachRules();

    void startAtNextSerial();
    void continueEntry();
    void offerChoices();
    void offerMethods();
    void quantityLeft();
    void showUnitPrice(Decimal price);
    void deriveUnitPrice();
    void showVendor(const Vendor& vendor);
    void vendorLeft();
    void pickPicture();

    Entry entered() const;
    Loan shownItem() const;
    void save();
    void remove();
    void step(Step step);

    Movables& movables_;
    const CatalogueItem& header_;
    Action deleted_;
    const PickLists<Movables> lists_{movables_};
    VendorBook vendors_{root()};

    /// The rows behind the boxes, with the fields that the page does not show.
    Entry shown_;
    /// The batch last saved or shown, whose accounting a continued entry takes over.
    Batch lastBatch_;
    Vendor vendor_;

    RowForm<Holding> holdingForm_{*this};
    RowForm<Batch> batchForm_{*this};
    RowForm<Vendor> vendorForm_{*this};

    TextBox& range_ = make<TextBox>("起訖序號", 12).readOnly();
    NumberBox& quantity_ = holdingForm_.number("數量", &Holding::數量, "#####");
    NumberBox& life_ = make<NumberBox>("年限", "##").named("登錄年限").readOnly();
    NumberBox& total_ = make<NumberBox>("財產總價", "#,###,###,###");
    NumberBox& unitPrice_ = make<NumberBox>("單價", "#,###,###,###.#####").readOnly();
    NumberBox& shortUnitPrice_ = make<NumberBox>("兩位小數", "#,###,###,###.##").readOnly();
    NumberBox& subsidy_ = make<NumberBox>("補助金額", "#,###,###,###");
    ComboBox& funding_ = batchForm_.combo("", &Batch::補助).named("補助");
    DateBox& acquired_ = batchForm_.date("新品日期", &Batch::購日);
    DateBox& entryDay_ = batchForm_.date("", &Batch::新日).named("新日");
    ComboBox& method_ = batchForm_.combo("方式", &Batch::新因);
    ComboBox& brand_ = batchForm_.combo("廠牌型式", &Batch::廠牌).named("廠牌");
    ComboBox& model_ = batchForm_.combo("型式", &Batch::型式);
    ComboBox& unit_ = holdingForm_.combo("使用單位", &Holding::使用);
    ComboBox& custodian_ = holdingForm_.combo("保管人", &Holding::保管);
    ComboBox& location_ = holdingForm_.combo("地點", &Holding::地點);
    ComboBox& source_ = holdingForm_.pick("來源區分", &Holding::來源);
    ComboBox& publicUse_ =
        batchForm_.pick("公用區分", &Batch::公用, {"公務用", "公共用", "事業用", "非公用"});
    TextBox& accessories_ = batchForm_.text("附屬設備", &Batch::附屬);
    MemoBox& remark_ = holdingForm_.memo("備註說明", &Holding::memo);

    TextBox& voucherNumber_ = batchForm_.text("增加單編號", &Batch::新號);
    ComboBox& accountingWord_ = batchForm_.combo("傳票用字", &Batch::新傳字);
    TextBox& accountingNumber_ = batchForm_.text("傳票用號", &Batch::新傳號);
    ComboBox& account_ = batchForm_.combo("會計科目", &Batch::新會計);
    ComboBox& vendorName_ = vendorForm_.combo("", &Vendor::廠商).named("廠商");
    TextBox& fax_ = vendorForm_.text("傳真號碼", &Vendor::傳真).latin();
    PageButtons& buttons_ = make<PageButtons>();
    Picture& picture_ = batchForm_.tie(make<Picture>(200, 100).named("pic"), &Batch::pic);
    EntryPapers& papers_ = make<EntryPapers>(movables_, [this] { return shownItem(); });
};

}  // namespace vurevidi::movable
