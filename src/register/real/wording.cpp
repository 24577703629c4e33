#include "register/real/cell_values.h"

namespace vurevidi::real {

Value digitsAsNumber(const Text& text) {
    constexpr std::size_t mostDigits = 15;
    const Text digits = text.trimmed();
    const bool isNumber = !digits.isBlank() && digits.size() <= mostDigits &&
                          digits.bytes().find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? Value(digits.number()) : Value(text);
}

}  // namespace vurevidi::real
