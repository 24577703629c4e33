/*
 * Lets code that knows a row only as a `void` pointer read, write and compare its members. A
 * `Field` notes the address of a member in one sample row, and `RowLayout` turns it into a
 * distance from the row's start, which then holds for other rows of the same type. `withType`
 * brings back the member's static type from its kind.
 */
#include "common/table/fields.h"

#include <algorithm>

namespace vurevidi {
namespace {

/// Calls `use` with a null pointer of the member's type.
template <class Use>
auto withType(Field::Kind kind, Use use) {
    // The pointer only carries the type and must not be followed. `use` has to return the same
    // type for each kind.
    switch (kind) {
        case Field::Kind::Text: return use(static_cast<Text*>(nullptr));
        case Field::Kind::Decimal: return use(static_cast<Decimal*>(nullptr));
        case Field::Kind::Int64: return use(static_cast<std::int64_t*>(nullptr));
        case Field::Kind::Int: return use(static_cast<int*>(nullptr));
        case Field::Kind::Bool: return use(static_cast<bool*>(nullptr));
        case Field::Kind::Date: break;
    }
    return use(static_cast<Date*>(nullptr));
}

// Only ASCII letters are folded; the bytes of other characters are compared as they are.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<std::size_t> findField(const FieldSpecs& fields, std::string_view name) {
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (std::ranges::equal(fields[field].name, name, {}, lower, lower)) return field;
    }
    return {};
}

// Only the address of `member` is kept, so it must lie inside the row that is later given to
// `RowLayout`.
Field::Field(std::string name, const Text& member, int width)
    : spec(FieldSpec::text(std::move(name), width)), kind(Kind::Text), member(&member) {}

Field::Field(std::string name, const Decimal& member, int width, int decimals)
    : spec(FieldSpec::number(std::move(name), width, decimals)), kind(Kind::Decimal), member(&member) {}

Field::Field(std::string name, const std::int64_t& member, int width)
    : spec(FieldSpec::number(std::move(name), width)), kind(Kind::Int64), member(&member) {}

Field::Field(std::string name, const int& member, int width)
    : spec(FieldSpec::number(std::move(name), width)), kind(Kind::Int), member(&member) {}

// Without a positive width the bool becomes a logical field, otherwise a number field.
Field::Field(std::string name, const bool& member, int width)
    : spec(width > 0 ? FieldSpec::number(name, width) : FieldSpec::logical(name)),
      kind(Kind::Bool),
      member(&member) {}

Field::Field(std::string name, const Date& member)
    : spec(FieldSpec::date(std::move(name))), kind(Kind::Date), member(&member) {}

// The text constructor supplies kind and address, and its spec is then replaced. The name is
// copied first because it is moved afterwards.
Field Field::memo(std::string name, const Text& member) {
    Field field(name, member, 0);
    field.spec = FieldSpec::memo(std::move(name));
    return field;
}

RowLayout::RowLayout(const Fields& fields, const void* row) {
    for (const Field& field : fields) {
        specs_.push_back(field.spec);
        members_.push_back(
            {field.kind, static_cast<const char*>(field.member) - static_cast<const char*>(row)});
    }
}

Value RowLayout::get(const void* row, std::size_t field) const {
    return withType(kind(field),
                    [&]<class T>(T*) { return Value(*static_cast<const T*>(member(row, field))); });
}

void RowLayout::set(void* row, std::size_t field, const Value& value) const {
    withType(kind(field), [&]<class T>(T*) { *static_cast<T*>(member(row, field)) = value.as<T>(); });
}

// Compares by the type's own `==`, not byte by byte.
bool RowLayout::same(const void* a, const void* b, std::size_t field) const {
    return withType(kind(field), [&]<class T>(T*) {
        return *static_cast<const T*>(member(a, field)) == *static_cast<const T*>(member(b, field));
    });
}

// Finds the member by its address, so `wanted` must point into this very `row`; an equal copy
// elsewhere ends in the error.
const FieldSpec& RowLayout::specOf(const void* row, const void* wanted) const {
    for (std::size_t field = 0; field < specs_.size(); ++field) {
        if (member(row, field) == wanted) return specs_[field];
    }
    throw Error("程式錯誤：這個成員不是資料表的欄位。");
}

std::size_t RowLayout::position(std::string_view name) const {
    if (const auto field = findField(specs_, name)) return *field;
    throw Error("沒有「" + std::string(name) + "」這個欄位。");
}

}  // namespace vurevidi
