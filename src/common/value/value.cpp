/*
 * Reads the held text, number or date as any of the three, falling back to zero or the empty date.
 */
#include "common/value/value.h"

namespace vurevidi {

bool Value::isBlank() const {
    // A default `Value` is blank too, since it holds an empty `Text`, the variant's first
    // alternative.
    if (isText()) return std::get<Text>(held_).isBlank();
    return isDate() ? date().isEmpty() : number().isZero();
}

Text Value::text() const {
    if (isText()) return std::get<Text>(held_);
    return Text::fromBytes(isDate() ? date().rocText() : number().toString());
}

Decimal Value::number() const {
    if (isNumber()) return std::get<Decimal>(held_);
    return isText() ? std::get<Text>(held_).number() : Decimal();
}

Date Value::date() const {
    if (isDate()) return std::get<Date>(held_);
    return isText() ? Date::parseRoc(std::get<Text>(held_).bytes()).value_or(Date()) : Date();
}

}  // namespace vurevidi
