#pragma once

#include <vector>

#include "records/sources.h"
#include "register/real/code_choices.h"
#include "register/real/screens/code_box.h"
#include "register/real/screens/item_page.h"
#include "register/real/screens/picture_panel.h"

namespace vurevidi::real {

inline constexpr const char* areaMask = "#######.##";

/// An item page with the boxes of one kind of item. Fields without a box are saved as they were shown.
template <ItemType Item>
class ItemForm : public ItemPage {
protected:
    ItemForm(Panel& screen, const RealTables& tables, ItemHeader& header)
        : ItemPage(screen, tables, header, kindOfType<Item>) {}

    /// What the page shows for a new item after `before`.
    virtual Item itemAfter(const Item& before) const = 0;

    /// A drop-down for a text and, unless that is null, its code. A list may depend on a box made earlier.
    CodeBox& coded(const Words& caption, Text Item::*text, Text Item::*code, CodeBox::Source source) {
        const int limit = layoutOf<Item>().specOf(&shown_, &(shown_.*text)).width;
        CodeBox& box = make<CodeBox>(caption, limit, std::move(source));
        codeBoxes_.push_back({&box, text, code});
        return box;
    }
    CodeBox::Source landList(const char* id) {
        return [this, id] { return codeList(root(), CodeTable::Land, id); };
    }
    CodeBox::Source generalList(const char* id) {
        return [this, id] { return codeList(root(), CodeTable::General, id); };
    }
    static CodeBox::Source orderedByCode(CodeBox::Source list) {
        return [list] { return inCodeOrder(list()); };
    }

    /// A rule that moves the focus to the box.
    template <class Box>
    static Action focusOn(Box& box) {
        return [&box] { box.setFocus(); };
    }

    /// The property source, which is hidden where the installation has no list of sources.
    ComboBox& sourceBox(const Words& caption) {
        ComboBox& box = form_.pick(caption, &Item::源, propertySourceChoices(root()));
        return propertySources.exists(root()) ? box : box.hidden();
    }

    PicturePanel& picturePanel(const Words& switchCaption) {
        PicturePanel& panel = make<PicturePanel>(switchCaption, [this] { return storedPicture_; });
        form_.tie(panel.picture(), &Item::pic);
        return panel;
    }

    /// The boxes that record the scrapping.
    std::vector<ui::Item> scrappingBoxes() {
        return {form_.date("報廢日期", &Item::廢日), form_.text("報廢單字號", &Item::廢字, 10),
                form_.text("報廢原因", &Item::廢因), form_.text("奉准文號", &Item::廢文),
                form_.text("報廢後處理經過", &Item::廢處)};
    }

    void showItem(const Item& item) {
        shown_ = item;
        form_.show(item);
        for (const CodedField& field : codeBoxes_) {
            field.box->refreshList();
            field.box->setEntry({.code = field.code ? item.*field.code : Text(), .text = item.*field.text});
        }
    }

    Item enteredItem() const {
        Item item = form_.read(shown_);
        item.序 = key().序;
        for (const CodedField& field : codeBoxes_) {
            const Code entry = field.box->entry();
            item.*field.text = entry.text;
            if (field.code) item.*field.code = entry.code;
        }
        return item;
    }

    RowForm<Item> form_{*this};

private:
    struct CodedField {
        CodeBox* box;
        Text Item::*text;
        Text Item::*code;
    };

    const Item& storedItem() const {
        const Table<Item>& items = tableOf<Item>(tables_);
        return items[findItem(items, key()).value()];
    }

    void notePicture() {
        if constexpr (requires { &Item::pic; }) storedPicture_ = storedItem().pic;
    }

    void showStored() override {
        showItem(storedItem());
        notePicture();
    }

    void showNew() override { showItem(itemAfter(enteredItem())); }

    void refreshCodeLists() override {
        for (const CodedField& field : codeBoxes_) field.box->refreshList();
    }

    Balance store(const std::vector<LedgerLine>& lines) override {
        const Balance balance = saveItem(tables_, header_.entry(), enteredItem(), lines);
        notePicture();
        return balance;
    }

    Item shown_;
    std::vector<CodedField> codeBoxes_;
    /// Of the item last shown or saved.
    Text storedPicture_;
};

}  // namespace vurevidi::real
