#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "common/forms/boxes.h"
#include "common/forms/buttons.h"
#include "common/forms/lists.h"
#include "common/forms/panel.h"
#include "common/table/fields.h"

namespace vurevidi {

/// The boxes of one row type. Each call makes a box that fits its field and ties it to the member, so a long
/// entry page is a table of fields. An older table may hold a field narrower than the row type's: then a box
/// takes no more than the table holds.
///
///     ui::Form{2, {
///         form_.text("等則", &Land::a07).latin(),
///         form_.number("面積", &Land::a08, "#######.##"),
///         form_.date("登記日期", &Land::a10),
///     }}
template <RowType Row>
class RowForm {
public:
    using Edit = std::function<void(Row&)>;

    explicit RowForm(Panel& panel) : panel_(panel) {}
    RowForm(const RowForm&) = delete;
    RowForm& operator=(const RowForm&) = delete;

    /// Without a limit, as long as the field.
    TextBox& text(const Words& caption, Text Row::*member, int limit = 0) {
        const int own = limit > 0 ? limit : specOf(member).width;
        TextBox& box = tie(panel_.make<TextBox>(caption, own), member);
        fitText(member, own, [&box](int bytes) { box.setLimit(bytes); });
        return box;
    }
    MemoBox& memo(const Words& caption, Text Row::*member, int lines = 3) {
        return tie(panel_.make<MemoBox>(caption, lines), member);
    }
    /// Without a mask, as many digits as the field has.
    template <class Number>
    NumberBox& number(const Words& caption, Number Row::*member, std::optional<Mask> mask = {}) {
        if (!mask) mask = Mask(specOf(member).wholeDigits(), specOf(member).decimals, true);
        NumberBox& box = tie(panel_.make<NumberBox>(caption, *mask), member);
        fits_.push_back({specOf(member).name, [&box, own = *mask](const FieldSpecs& stored) {
                             // Decimals that do not fit are rounded away without a word; a figure
                             // too large for its field is refused with a message.
                             Mask narrowed = own;
                             for (const FieldSpec& field : stored) {
                                 if (field.type == 'N' || field.type == 'F')
                                     narrowed.decimals = std::min(narrowed.decimals, field.decimals);
                             }
                             box.setMask(narrowed);
                         }});
        return box;
    }
    template <class Number>
    NumberBox& number(const Words& caption, Number Row::*member, const char* mask) {
        return number(caption, member, Mask(mask));
    }
    DateBox& date(const Words& caption, Date Row::*member) {
        return tie(panel_.make<DateBox>(caption), member);
    }
    CheckBox& check(const Words& caption, bool Row::*member) {
        return tie(panel_.make<CheckBox>(caption), member);
    }
    /// A pick-only drop-down.
    ComboBox& pick(const Words& caption, Text Row::*member, const std::vector<Text>& texts = {}) {
        return tie(panel_.make<ComboBox>(caption, texts), member);
    }
    /// A drop-down that also takes a typed text.
    ComboBox& combo(const Words& caption, Text Row::*member) {
        ComboBox& box = pick(caption, member).typable(specOf(member).width);
        fitText(member, specOf(member).width, [&box](int bytes) { box.setLimit(bytes); });
        return box;
    }

    /// Ties any box to a member.
    template <class AnyBox, class Member>
    AnyBox& tie(AnyBox& box, Member Row::*member) {
        return tie(
            box, [member](const Row& row) { return Value(row.*member); },
            [member](Row& row, const Value& value) { row.*member = value.as<Member>(); });
    }
    /// Ties any box to a field by its name.
    template <class AnyBox>
    AnyBox& tie(AnyBox& box, const std::string& field) {
        return tie(
            box, [field](const Row& row) { return fieldValue(row, field); },
            [field](Row& row, const Value& value) { setField(row, field, value); });
    }

    void show(const Row& row) {
        for (const Fit& fit : fits_) fit.apply(panel_.root().storedFields(typeid(Row), fit.field));
        for (const Tie& tied : ties_) tied.box->setValue(tied.get(row));
    }
    void clear() { show(Row{}); }
    /// `row` with the values of the boxes written into it.
    Row read(Row row = {}) const {
        for (const Tie& tied : ties_) tied.set(row, tied.box->value());
        return row;
    }
    /// The boxes, for a `TypedInput`.
    std::vector<QWidget*> widgets() const {
        std::vector<QWidget*> boxes;
        for (const Tie& tied : ties_) boxes.push_back(&tied.box->widget());
        return boxes;
    }

    void setEnabled(bool enabled) {
        for (const Tie& tied : ties_) tied.box->widget().setEnabled(enabled);
    }

    /// Makes the boxes write as they are left: `store` applies the edit to the stored row.
    void bind(std::function<void(const Edit&)> store) { store_ = std::move(store); }

private:
    struct Tie {
        Input* box;
        std::function<Value(const Row&)> get;
        std::function<void(Row&, const Value&)> set;
    };

    /// Narrows a box's limit to the stored fields, which are known only once their tables are read.
    struct Fit {
        std::string field;
        std::function<void(const FieldSpecs& stored)> apply;
    };

    void fitText(Text Row::*member, int own, std::function<void(int)> setLimit) {
        fits_.push_back({specOf(member).name, [own, setLimit](const FieldSpecs& stored) {
                             int limit = own;
                             for (const FieldSpec& field : stored) {
                                 if (field.type == 'C') limit = std::min(limit, field.width);
                             }
                             setLimit(limit);
                         }});
    }

    template <class AnyBox>
    AnyBox& tie(AnyBox& box, decltype(Tie::get) get, decltype(Tie::set) set) {
        ties_.push_back({&box, std::move(get), set});
        box.bind([this, set](const Value& value) {
            if (store_) store_([&](Row& row) { set(row, value); });
        });
        return box;
    }

    template <class Member>
    static const FieldSpec& specOf(Member Row::*member) {
        static const Row sample{};
        return layoutOf<Row>().specOf(&sample, &(sample.*member));
    }

    Panel& panel_;
    std::vector<Tie> ties_;
    std::vector<Fit> fits_;
    std::function<void(const Edit&)> store_;
};

}  // namespace vurevidi
