/*
 * Builds cell values and short texts from parts that may be blank.
 */
#include "register/real/wording.h"

#include <algorithm>

namespace vurevidi::real {

Value digitsAsNumber(const Text& text) {
    constexpr std::size_t mostDigits = 15;
    const Text digits = text.trimmed();
    // "123" becomes the number 123, while 16 digits, "-5" or "1.5" stay text, returned with any
    // blanks around them.
    const bool isNumber = !digits.isBlank() && digits.size() <= mostDigits &&
                          digits.bytes().find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? Value(digits.number()) : Value(text);
}

Text worded(const Text& before, const Text& part, const Text& after) {
    return part.isBlank() ? Text() : before + part.trimmed() + after;
}

Text withoutBlanks(const Text& text) {
    return text.replaced(" ", "");
}

}  // namespace vurevidi::real
