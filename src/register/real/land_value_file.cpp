/*
 * Reads announced land values from a fixed-width text file or from the first sheet of a workbook
 * into lines of one common form. Both readers cut out the parcel codes and pass the written value
 * to the same check, which either stores it rounded or marks the line. Marked lines stay in the
 * result, so the caller can still log them. The field list at the end gives the layout in which
 * those lines are stored.
 */
#include "register/real/land_value_file.h"

#include "common/sheet/text_file.h"
#include "common/sheet/xls_reader.h"
#include "register/real/wording.h"

namespace vurevidi::real {
namespace {

constexpr int keptBytes = 100;
/// The widths of the codes.
constexpr int countyWidth = 1, townWidth = 2, sectionWidth = 4, longestSection = 10, lotWidth = 4;

// The type is switched to a binary integer, so the width of 4 given in `fields` counts bytes and
// not digits.
Field fourByteInteger(Field field) {
    field.spec.type = 'I';
    return field;
}

// The limits are tested before rounding, so -0.3 and 999,999,999.4 are both marked. A marked line
// keeps its default amount. The highest value also fits the four-byte field.
void takeValue(LandValueLine& line, const Text& written) {
    constexpr Decimal highest = 999'999'999;
    const std::optional<Decimal> value = Decimal::parse(written.bytes());
    line.異常 = !value || *value < 0 || *value > highest;
    if (!line.異常) line.調整金額 = value->rounded();
}

std::vector<LandValueLine> import_txt(Files& files, const Path& file) {
    const std::string bytes = files.read(file);
    // Plain text holds no zero bytes, while a binary workbook does; this catches a file of the
    // wrong format before it is cut into columns.
    if (bytes.find('\0') != std::string::npos) throw Error("「" + file.string() + "」不是文字檔，無法匯入。");

    std::vector<LandValueLine> lines;
    for (const Text& text : textFileLines(bytes)) {
        // Positions count from 1: the parent number at 9 with width 4 covers bytes 9 to 12.
        // Trailing blanks go, leading ones stay.
        const auto from = [&](std::size_t firstByte, std::size_t width) {
            return text.mid(firstByte - 1, width).rightTrimmed();
        };
        lines.push_back({.temp = text.left(keptBytes),
                         .a02a = from(2, countyWidth),
                         .a03a = from(3, townWidth),
                         .a04a = from(5, sectionWidth),
                         .a05本 = from(9, lotWidth),
                         .a05子 = from(13, lotWidth)});
        takeValue(lines.back(), from(42, 11));
    }
    return lines;
}

/// A code that was entered as a number has lost its leading zeros.
Text codeIn(const Value& cell, std::size_t width) {
    // The number 12 with width 4 becomes "0012"; a text cell keeps its characters as entered.
    const Text code = cell.text().rightTrimmed();
    return cell.isNumber() ? Text::rightAligned(code, width, '0') : code;
}

std::vector<LandValueLine> import_excel(Files& files, const Path& file) {
    constexpr int firstRow = 2, lastRow = 10'000;
    enum Column { County = 2, Town = 4, Section = 5, Lot = 7, NewValue = 9 };

    const Workbook sheet = readFirstSheet(files, file);
    std::vector<LandValueLine> lines;
    // Row 1 is left for headings. The first blank county ends the reading, even if filled rows
    // follow.
    for (int row = firstRow; row <= lastRow && !sheet.at({row, County}).text().isBlank(); ++row) {
        // The cell holds both lot parts in eight digits. A numeric 120003 is filled up to
        // "00120003" and gives parent 0012 and sub-number 0003.
        const Text lot = codeIn(sheet.at({row, Lot}), 2 * lotWidth);
        lines.push_back({.a02a = codeIn(sheet.at({row, County}), countyWidth).left(countyWidth),
                         .a03a = codeIn(sheet.at({row, Town}), townWidth).left(townWidth),
                         .a04a = codeIn(sheet.at({row, Section}), sectionWidth).left(longestSection),
                         .a05本 = lot.left(lotWidth).rightTrimmed(),
                         .a05子 = lot.right(lotWidth)});
        takeValue(lines.back(), sheet.at({row, NewValue}).text());
    }
    return lines;
}

}  // namespace

// The section field is wider than the four bytes of the text format, because workbook sections may
// have up to ten.
Fields LandValueLine::fields() const {
    return {FIELD(temp, keptBytes),
            FIELD(a02a, countyWidth),
            FIELD(a03a, townWidth),
            FIELD(a04a, longestSection),
            FIELD(a05本, lotWidth),
            FIELD(a05子, lotWidth),
            fourByteInteger(FIELD(調整金額, 4)),
            FIELD(異常, 1),
            FIELD(編號, 11),
            FIELD(序, 4),
            fourByteInteger(FIELD(前次單價, 4)),
            FIELD(前次面積, 12, 2),
            FIELD(前次金額, 14),
            FIELD(計算值, 14),
            FIELD(日期)};
}

std::vector<LandValueLine> readLandValues(Files& files, const Path& file, LandValueFormat format) {
    return format == LandValueFormat::Text ? import_txt(files, file) : import_excel(files, file);
}

}  // namespace vurevidi::real
