#pragma once

#include <vector>

#include "common/forms/boxes.h"
#include "common/forms/buttons.h"
#include "common/forms/lists.h"
#include "common/forms/panel.h"
#include "common/table/fields.h"

namespace vurevidi {

/// The boxes of one row type. Each call makes a box that fits its field and ties it to the member, so a long
/// entry page is a table of fields:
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
        return tie(panel_.make<TextBox>(caption, limit > 0 ? limit : specOf(member).width), member);
    }
    MemoBox& memo(const Words& caption, Text Row::*member, int lines = 3) {
        return tie(panel_.make<MemoBox>(caption, lines), member);
    }
    /// Without a mask, as many digits as the field has.
    template <class Number>
    NumberBox& number(const Words& caption, Number Row::*member, std::optional<Mask> mask = {}) {
        if (!mask) {
            const FieldSpec& field = specOf(member);
            mask = Mask(field.width - (field.decimals > 0 ? field.decimals + 1 : 0), field.decimals, true);
        }
        return tie(panel_.make<NumberBox>(caption, *mask), member);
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
        return pick(caption, member).typable(specOf(member).width);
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
        for (const Tie& tied : ties_) tied.box->setValue(tied.get(row));
    }
    void clear() { show(Row{}); }
    /// `row` with the values of the boxes written into it.
    Row read(Row row = {}) const {
        for (const Tie& tied : ties_) tied.set(row, tied.box->value());
        return row;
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
    std::function<void(const Edit&)> store_;
};

}  // namespace vurevidi
