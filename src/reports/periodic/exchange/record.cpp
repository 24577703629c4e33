/*
 * Builds the fields of a record and joins them into segments. Text gives way to its width, but
 * figures go through `fitting`, which throws instead, since a figure short of a digit would still
 * read as a valid one.
 */
#include "reports/periodic/exchange/record.h"

#include <string>

#include "common/value/error.h"

namespace vurevidi::periodic::exchange {
namespace {

const Text separator = "|";

Text fitting(const Text& digits, std::size_t width) {
    if (digits.size() > width) {
        throw Error("數值 " + digits.utf8() + " 超過交換檔案的欄位寬度（" + std::to_string(width) +
                    " 位），未產出檔案。");
    }
    return digits.paddedLeft(width);
}

}  // namespace

Text text(const Text& source, std::size_t width) {
    // The characters are replaced before the width is applied, one blank for each, so a CR LF pair
    // becomes two blanks.
    return source.replaced("\r", " ").replaced("\n", " ").replaced(separator, " ").paddedRight(width);
}

Text blank(std::size_t width) {
    return Text().paddedRight(width);
}

Text number(Decimal figure, std::size_t width, int decimals) {
    return fitting(figure.fixed(decimals), width);
}

Text zeroLed(std::int64_t figure, std::size_t width) {
    return fitting(Text::zeroLed(figure, width), width);
}

Text rocDate(Date date) {
    return text(date.rocDigits(), 7);
}

// Position 7 becomes "000007". Position 1,000,000 has seven digits and is an `Error`.
Text itemNumber(std::size_t position) {
    return zeroLed(std::int64_t(position), 6);
}

Record operator+(Record fields, const Record& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

Text separated(const Record& fields) {
    Text segment;
    // Compares addresses, not contents, so a later field with the same text as the first still
    // gets its separator. An empty record never enters the loop, so `front()` is not called on it.
    for (const Text& field : fields) segment += &field == &fields.front() ? field : separator + field;
    return segment;
}

Text terminated(const Record& fields) {
    return separated(fields) + separator;
}

Line itemEnd(const Text& item) {
    return {separated({item, "EOR"})};
}

}  // namespace vurevidi::periodic::exchange
