#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/value/value.h"

namespace vurevidi {

/// One field of a table: its name in UTF-8, its DBF type letter and its size.
struct FieldSpec {
    std::string name;
    char type = 'C';
    int width = 0;
    int decimals = 0;

    static FieldSpec text(std::string name, int width) { return {std::move(name), 'C', width}; }
    static FieldSpec number(std::string name, int width, int decimals = 0) {
        return {std::move(name), 'N', width, decimals};
    }
    static FieldSpec date(std::string name) { return {std::move(name), 'D', 8}; }
    static FieldSpec logical(std::string name) { return {std::move(name), 'L', 1}; }
    static FieldSpec memo(std::string name) { return {std::move(name), 'M', 4}; }

    bool isNumber() const { return type == 'N' || type == 'F' || type == 'I'; }
    int wholeDigits() const { return width - (decimals > 0 ? decimals + 1 : 0); }
    bool operator==(const FieldSpec&) const = default;
};

using FieldSpecs = std::vector<FieldSpec>;

/// The position of a field, whatever the letter case of its name.
std::optional<std::size_t> findField(const FieldSpecs& fields, std::string_view name);

/// Ties a member of a row type to its field. The member's type gives the field's: `Text` is C, the numbers
/// are N, `Date` is D, and `bool` is N(1) when it is given a width and L when it is not.
struct Field {
    enum class Kind { Text, Decimal, Int64, Int, Bool, Date };

    Field(std::string name, const Text& member, int width);
    Field(std::string name, const Decimal& member, int width, int decimals = 0);
    Field(std::string name, const std::int64_t& member, int width);
    Field(std::string name, const int& member, int width);
    Field(std::string name, const bool& member, int width = 0);
    Field(std::string name, const Date& member);
    static Field memo(std::string name, const Text& member);

    FieldSpec spec;
    Kind kind;
    const void* member;
};

using Fields = std::vector<Field>;

/// `FIELD(編號, 11)`, `FIELD(單價, 16, 5)`, `FIELD(新日)`, `MEMO(memo)`: the field has the member's name.
#define FIELD(member, ...) ::vurevidi::Field(#member, member __VA_OPT__(, ) __VA_ARGS__)
#define MEMO(member) ::vurevidi::Field::memo(#member, member)

/// A plain struct that lists its fields:
///
///     struct Vendor {
///         Text inx, 廠商;
///         Fields fields() const { return {FIELD(inx, 4), FIELD(廠商, 40)}; }
///     };
///
/// The list is asked for once. It may be built in a loop, and may name members of bases, nested structs and
/// `std::array`s. Members that it leaves out are not stored.
template <class Row>
concept RowType = std::default_initializable<Row> && requires(const Row& row) {
    { row.fields() } -> std::same_as<Fields>;
};

/// The fields of one row type, and access to a row's members by field position.
class RowLayout {
public:
    RowLayout(const Fields& fields, const void* row);

    const FieldSpecs& specs() const { return specs_; }
    Field::Kind kind(std::size_t field) const { return members_[field].kind; }
    const void* member(const void* row, std::size_t field) const {
        return static_cast<const char*>(row) + members_[field].offset;
    }
    void* member(void* row, std::size_t field) const {
        return static_cast<char*>(row) + members_[field].offset;
    }

    Value get(const void* row, std::size_t field) const;
    void set(void* row, std::size_t field, const Value& value) const;
    bool same(const void* a, const void* b, std::size_t field) const;
    /// The field that a member of `row` is stored in.
    const FieldSpec& specOf(const void* row, const void* member) const;
    /// The position of a field that must exist; throws `Error` otherwise.
    std::size_t position(std::string_view name) const;

private:
    struct Member {
        Field::Kind kind;
        std::ptrdiff_t offset;
    };
    FieldSpecs specs_;
    std::vector<Member> members_;
};

template <RowType Row>
const RowLayout& layoutOf() {
    static const Row sample{};
    static const RowLayout layout(sample.fields(), &sample);
    return layout;
}

template <RowType Row>
const FieldSpecs& fieldsOf() {
    return layoutOf<Row>().specs();
}

/// A member by its field's name, for rules whose field names come from a table of cases.
template <RowType Row>
Value fieldValue(const Row& row, std::string_view name) {
    return layoutOf<Row>().get(&row, layoutOf<Row>().position(name));
}

template <RowType Row>
void setField(Row& row, std::string_view name, const Value& value) {
    layoutOf<Row>().set(&row, layoutOf<Row>().position(name), value);
}

/// Copies every field that the two row types share by name.
template <RowType From, RowType To>
void copyByName(const From& from, To& to) {
    static const auto pairs = [] {
        std::vector<std::pair<std::size_t, std::size_t>> shared;
        for (std::size_t field = 0; field < fieldsOf<From>().size(); ++field) {
            if (const auto twin = findField(fieldsOf<To>(), fieldsOf<From>()[field].name)) {
                shared.emplace_back(field, *twin);
            }
        }
        return shared;
    }();
    for (const auto& [source, target] : pairs)
        layoutOf<To>().set(&to, target, layoutOf<From>().get(&from, source));
}

}  // namespace vurevidi
