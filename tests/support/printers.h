#pragma once

#include <ostream>

#include "common/value/value.h"

/// How values read in the message of a failed expectation.
namespace vurevidi {

inline void PrintTo(const Text& text, std::ostream* out) {
    *out << '"' << text.utf8() << '"';
}
inline void PrintTo(const Decimal& number, std::ostream* out) {
    *out << number.toString();
}
inline void PrintTo(const Date& date, std::ostream* out) {
    *out << (date.isEmpty() ? "(no date)" : date.rocText());
}
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.text().utf8();
}

}  // namespace vurevidi
