#pragma once

#include <variant>

#include "common/value/date.h"
#include "common/value/decimal.h"
#include "common/value/error.h"
#include "common/value/text.h"

namespace vurevidi {

/// What a field, a box, a cell or a layout variable holds, where its type is known only at run time.
class Value {
public:
    Value() = default;
    Value(Text text) : held_(std::move(text)) {}
    Value(const char* utf8) : held_(Text(utf8)) {}
    Value(const std::string& utf8) : held_(Text(utf8)) {}
    Value(Decimal number) : held_(number) {}
    /// A `bool` is held as 1 or 0.
    template <std::integral Integer>
    Value(Integer number) : held_(Decimal(number)) {}
    Value(Date date) : held_(date) {}

    bool isText() const { return std::holds_alternative<Text>(held_); }
    bool isNumber() const { return std::holds_alternative<Decimal>(held_); }
    bool isDate() const { return std::holds_alternative<Date>(held_); }
    /// A blank text, zero or the empty date.
    bool isBlank() const;

    /// A number as its digits, a date as ROC text.
    Text text() const;
    /// The text held, without a copy; null when it holds a number or a date.
    const Text* heldText() const { return std::get_if<Text>(&held_); }
    /// A text as the number it begins with, a date as 0.
    Decimal number() const;
    /// A text that reads as an ROC date as that date, anything else as the empty date.
    Date date() const;

    /// As the type of a row's member.
    template <class Member>
    Member as() const {
        if constexpr (std::same_as<Member, Text>) {
            return text();
        } else if constexpr (std::same_as<Member, Date>) {
            return date();
        } else if constexpr (std::same_as<Member, Decimal>) {
            return number();
        } else if constexpr (std::same_as<Member, bool>) {
            return !number().isZero();
        } else {
            return Member(number().toInt());
        }
    }

    bool operator==(const Value&) const = default;
    std::strong_ordering operator<=>(const Value&) const = default;

private:
    std::variant<Text, Decimal, Date> held_;
};

}  // namespace vurevidi
