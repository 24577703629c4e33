/*
 * Turns a `RowSet` or composed lines into the bytes of a text file, and the bytes of such a file
 * back into lines. Both row writers walk the rows in order, let a helper make the bytes of one
 * field, and add the line end themselves. Texts pass through `onOneLine` first, so a value cannot
 * break its row in two.
 */
#include "common/sheet/text_file.h"

#include <algorithm>

namespace vurevidi {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr char endOfFileMark = '\x1A';

// No second byte of a character is a control code, a blank, a quote or a comma, so bytes can be searched.
Text onOneLine(const Text& text) {
    std::string bytes = text.bytes();
    // CR and LF each become a blank of their own, so CR LF leaves two blanks and the length in
    // bytes stays as it was.
    std::ranges::replace_if(
        bytes, [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    return Text::fromBytes(bytes);
}

std::string csvField(const Value& value) {
    if (value.isNumber()) return value.number().toString();
    if (value.isDate()) {
        if (value.isBlank()) return {};
        const Date date = value.date();
        const Text text = Text::zeroLed(date.year(), 4) + "/" + Text::zeroLed(date.month(), 2) + "/" +
                          Text::zeroLed(date.day(), 2);
        return text.bytes();
    }
    // The quotes go before the trimming, so that blanks which stood in front of a quote at the end
    // are trimmed too.
    return '"' + onOneLine(value.text()).replaced("\"", "").rightTrimmed().bytes() + '"';
}

Text fixedWidthField(const FieldSpec& field, const Value& value) {
    const std::size_t width = field.width;
    if (value.isText()) return onOneLine(value.text()).paddedRight(width);
    if (value.isDate())
        return (value.isBlank() ? Text() : Text::zeroLed(value.date().yyyymmdd(), 8)).paddedRight(width);
    const Text digits = value.number().fixed(field.decimals);
    // A cut number would read as a different amount, so it stops the whole export instead.
    if (digits.size() > width)
        throw Error("數值 " + digits.utf8() + " 超過欄位「" + field.name + "」的寬度。");
    return digits.paddedLeft(width);
}

}  // namespace

std::string csvBytes(const RowSet& rows) {
    std::string out;
    const auto addLine = [&](const auto& fieldText) {
        for (std::size_t field = 0; field < rows.fields().size(); ++field) {
            if (field > 0) out += ',';
            out += fieldText(field);
        }
        out += lineEnd;
    };
    addLine([&](std::size_t field) { return Text(rows.fields()[field].name).bytes(); });
    for (std::size_t row = 0; row < rows.size(); ++row) {
        addLine([&](std::size_t field) { return csvField(rows.at(row, field)); });
    }
    return out;
}

std::string fixedWidthBytes(const RowSet& rows) {
    std::string out;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t field = 0; field < rows.fields().size(); ++field) {
            out += fixedWidthField(rows.fields()[field], rows.at(row, field)).bytes();
        }
        out += lineEnd;
    }
    return out;
}

std::string textFileBytes(const std::vector<Text>& lines) {
    std::string out;
    for (const Text& line : lines) out.append(onOneLine(line).bytes()).append(lineEnd);
    return out;
}

std::vector<Text> textFileLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(endOfFileMark));
    std::vector<Text> lines;
    while (!bytes.empty()) {
        const std::string_view line = bytes.substr(0, bytes.find_first_of(lineEnd));
        lines.push_back(Text::fromBytes(line));
        bytes.remove_prefix(line.size());
        // CR LF goes as one end, a lone CR or LF as one byte, and at the end of the input nothing
        // is left to remove. A, CR LF, LF, B gives A, an empty line and B; a final line end adds
        // no line.
        bytes.remove_prefix(bytes.starts_with(lineEnd) ? lineEnd.size() : !bytes.empty());
    }
    return lines;
}

}  // namespace vurevidi
