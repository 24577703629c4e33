/*
 * Builds an .xls stream from front to back and has `compound::fileAround` make the file around it.
 * The constructor writes the records of the book, with a list of sheets whose positions are still
 * zero; `beginSheet` closes the sheet before and fills in the position of its own. Cells go into
 * the sheet begun last, and `finish` closes that one. Records go out through `record`, where the
 * C++ type of a number decides how many bytes it takes. `xlsBytes` drives all this for a
 * `Workbook` and spreads its rows over the sheets.
 */
#include "common/sheet/xls_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "common/sheet/cell_number.h"
#include "common/sheet/compound_file.h"
#include "common/table/packed_bytes.h"
#include "common/value/code_page.h"

namespace vurevidi {
namespace {

using biff::Record;
using biff::u16;
using biff::u32;
using biff::u8;

constexpr u16 bookKind = 0x0005, sheetKind = 0x0010;
/// The format reserves the first 4 fonts, skips font number 4, and begins with 15 formats of styles.
constexpr u16 reservedFonts = 4, firstOwnFont = 5, styleFormats = 15;
constexpr u16 firstOwnNumberFormat = 164;
constexpr u16 textColour = 64, paperColour = 65;
constexpr std::size_t longestText = 255;

/// The position of `item` in `known`, where it is added when it is new.
template <class Item>
u16 positionOf(std::vector<Item>& known, const Item& item) {
    const auto position = std::ranges::find(known, item) - known.begin();
    if (position == std::ssize(known)) known.push_back(item);
    return u16(position);
}

/// No character of the code page takes more than three bytes of UTF-8, or more than one unit of UTF-16.
std::u16string utf16Of(const Text& text) {
    // A lead byte gives its low bits, and each byte after it pushes in six more: E4 B8 AD goes
    // through 0x4 and 0x138 to 0x4E2D. The mask 0x1F serves leads of two and of three bytes, as
    // the extra bit it lets through is zero in the latter.
    std::u16string units;
    for (const u8 byte : text.utf8()) {
        if ((byte & 0xC0) == 0x80) {
            units.back() = char16_t(units.back() << 6 | (byte & 0x3F));
        } else {
            units += char16_t(byte < 0x80 ? byte : byte & 0x1F);
        }
    }
    return units;
}

u8 alignmentOf(const CellStyle& style) {
    // The entries are found by the value of `CellAlign`, so they must stay in the order of its
    // enumerators. The weights of `CellLine` below work the same way.
    constexpr std::array<u8, 4> alignments{0, 1, 2, 3};
    constexpr u8 wraps = 0x08, centredVertically = 0x10;
    return alignments[int(style.align)] | (style.wrap ? wraps : 0) | centredVertically;
}

u32 weightOf(CellLine line) {
    constexpr std::array<u32, 3> weights{0, 1, 2};
    return weights[int(line)];
}

u32 colourOf(CellLine line) {
    return line == CellLine::None ? 0 : textColour;
}

/// The part of a cell format that follows its font, number format and kind.
std::string alignmentAndLines(const CellLook& look, XlsFormat format) {
    constexpr u8 upright = 0, shrinks = 0x10, ownsAllAttributes = 0xFC;
    constexpr u16 noFill = textColour | paperColour << 7;
    const auto& [style, left, top, bottom, right] = look;
    std::string out;
    if (format == XlsFormat::Excel5) {
        // The type of each expression sets its width: `noFill` alone takes 16 bits, but joined
        // with a weight it takes 32. This layout makes 10 bytes and has no place for `shrink`; the
        // other makes 14.
        pack(out, alignmentOf(style), ownsAllAttributes,
             noFill | weightOf(bottom) << 22 | colourOf(bottom) << 25,
             weightOf(top) | weightOf(left) << 3 | weightOf(right) << 6 | colourOf(top) << 9 |
                 colourOf(left) << 16 | colourOf(right) << 23);
    } else {
        pack(out, alignmentOf(style), upright, u8(style.shrink ? shrinks : 0), ownsAllAttributes,
             weightOf(left) | weightOf(right) << 4 | weightOf(top) << 8 | weightOf(bottom) << 12 |
                 colourOf(left) << 16 | colourOf(right) << 23,
             colourOf(top) | colourOf(bottom) << 7, noFill);
    }
    return out;
}

}  // namespace

template <class... Numbers>
void XlsCells::record(Record type, std::string_view tail, Numbers... numbers) {
    // The length must equal the bytes that follow these two words, or a reader loses its place in
    // the stream. It is summed from the argument types, so callers pass `u16{}` or `u8(...)` and
    // not a plain 0, which as an `int` would take four bytes.
    pack(out_, u16(type), u16((sizeof numbers + ... + tail.size())), numbers...);
    if (!tail.empty()) out_ += tail;
}

template <class... Numbers>
void XlsCells::cell(Record type, Place place, std::string_view tail, Numbers... numbers) {
    // The formats of the styles are numbered first and the looks follow in their order, so look 0
    // has format 15.
    record(type, tail, u16(place.row), u16(place.column), u16(styleFormats + place.look), numbers...);
}

XlsWriter::XlsWriter(XlsFormat format, const std::vector<CellLook>& looks, std::size_t sheets,
                     std::size_t expectedBytes, std::string room)
    : XlsCells(format, std::move(room)) {
    constexpr u16 big5 = 950, utf16 = 1200, countsFrom1900 = 0;
    constexpr u16 windowWidth = 18'000, windowHeight = 10'000, showsBarsAndTabs = 0x38, tabsPerMille = 600;
    constexpr u16 visibleWorksheet = 0;
    // The file is made around the stream, which begins after the header's room.
    constexpr std::size_t globalsAndSheetHeads = 4096;
    out_.reserve(compound::fileSizeOf(expectedBytes + (sheets + 2) * globalsAndSheetHeads));
    out_.assign(compound::headerSize, '\0');
    begin(bookKind);
    record(Record::CodePage, {}, isExcel5() ? big5 : utf16);
    record(Record::BookWindow, {}, u16{}, u16{}, windowWidth, windowHeight, showsBarsAndTabs, u16{}, u16{},
           u16{1}, tabsPerMille);
    record(Record::DateMode, {}, countsFrom1900);
    writeLooks(looks);
    for (std::size_t sheet = 1; sheet <= sheets; ++sheet) {
        const StoredText name = stored("Sheet" + std::to_string(sheet));
        // The position field starts after the record's type and length, two words of 16 bits. Its
        // place is kept so that `beginSheet` can overwrite the zero written here.
        sheetSlots_.push_back(out_.size() + 2 * sizeof(u16));
        record(Record::Sheet, name.bytes, u32{}, visibleWorksheet, u8(name.length));
    }
    record(Record::End, {});
}

// The length returned is in the unit that the format counts, which in Excel 97 is not the number
// of bytes: a Chinese character and a digit have length 2 but take 5 bytes, one for the flag and
// two for each character.
XlsCells::StoredText XlsCells::stored(const Text& text) const {
    if (isExcel5()) {
        const std::string_view bytes = cp950::cut(text.bytes(), longestText);
        return {std::string(bytes), bytes.size()};
    }
    constexpr u8 twoBytesEach = 1;
    const std::u16string characters = utf16Of(text.characters(0, longestText));
    std::string bytes;
    pack(bytes, twoBytesEach);
    for (const char16_t character : characters) pack(bytes, character);
    return {std::move(bytes), characters.size()};
}

void XlsWriter::begin(u16 kind) {
    constexpr u16 build = 0x096C, excel5Year = 1993, excel97Year = 1996;
    constexpr u32 noHistory = 0, lowestVersion = 6;
    if (isExcel5()) return record(Record::Begin, {}, biff::excel5, kind, build, excel5Year);
    record(Record::Begin, {}, biff::excel97, kind, build, excel97Year, noHistory, lowestVersion);
}

void XlsWriter::writeLooks(const std::vector<CellLook>& looks) {
    constexpr u16 lockedStyle = 0xFFF5, lockedCell = 0x0001;
    constexpr u16 builtInStyle = 0x8000;
    constexpr u8 normalStyle = 0, noOutline = 0xFF;

    std::vector<std::pair<int, bool>> fonts;
    std::vector<std::string> formats;
    std::vector<std::pair<u16, u16>> fontAndFormat;
    // Fonts and number formats are collected first, as their records go out before the cell
    // formats that refer to them by number. Equal ones share a number: looks of 10 points, 16
    // points bold and 10 points again get fonts 5, 6 and 5.
    for (const CellLook& look : looks) {
        const CellStyle& style = look.style;
        fontAndFormat.emplace_back(
            firstOwnFont + positionOf(fonts, {style.points(), style.bold}),
            style.format.empty() ? 0 : firstOwnNumberFormat + positionOf(formats, style.format));
    }

    for (int nth = 0; nth < reservedFonts; ++nth) writeFont(Workbook::defaultSize, false);
    for (const auto& [size, bold] : fonts) writeFont(size, bold);
    for (std::size_t nth = 0; nth < formats.size(); ++nth) {
        const auto [bytes, length] = stored(formats[nth]);
        const u16 number = firstOwnNumberFormat + nth;
        if (isExcel5()) {
            record(Record::NumberFormat, bytes, number, u8(length));
        } else {
            record(Record::NumberFormat, bytes, number, u16(length));
        }
    }
    for (int nth = 0; nth < styleFormats; ++nth) {
        record(Record::CellFormat, alignmentAndLines({}, format_), u16{}, u16{}, lockedStyle);
    }
    for (std::size_t nth = 0; nth < looks.size(); ++nth) {
        const auto [font, format] = fontAndFormat[nth];
        record(Record::CellFormat, alignmentAndLines(looks[nth], format_), font, format, lockedCell);
    }
    record(Record::Style, {}, builtInStyle, normalStyle, noOutline);
}

void XlsWriter::writeFont(int size, bool bold) {
    constexpr int twipsPerPoint = 20;
    constexpr u16 automaticColour = 0x7FFF, normalWeight = 400, boldWeight = 700;
    constexpr u8 romanFamily = 1, big5Characters = 136;
    const StoredText name = stored(Workbook::fontName);
    record(Record::Font, name.bytes, u16(size * twipsPerPoint), u16{}, automaticColour,
           bold ? boldWeight : normalWeight, u16{}, u8{}, romanFamily, big5Characters, u8{}, u8(name.length));
}

void XlsWriter::beginSheet(std::size_t rows, std::size_t columns, const std::vector<double>& widths) {
    // The file counts 256ths of a digit, and counts the cell's margins in.
    constexpr double unitsPerDigit = 256, margins = 0.625, widest = 255;
    if (std::max(columns, widths.size()) > biff::mostColumns) throw Error("XLS 檔案最多只能有 256 欄。");
    // The sheet before has to end before the position is taken, or the position would point at
    // that sheet's closing records.
    if (sheetsBegun_ > 0) endSheet();
    const u32 position = out_.size() - compound::headerSize;
    std::memcpy(&out_[sheetSlots_.at(sheetsBegun_++)], &position, sizeof position);
    begin(sheetKind);
    for (u16 column = 0; column < widths.size(); ++column) {
        // A width of 14 gives 14.625 * 256 = 3744. The limit of 255 also keeps the result within
        // 16 bits, at 65,280 at most.
        const u16 width = std::lround(std::min(widths[column] + margins, widest) * unitsPerDigit);
        record(Record::ColumnInfo, {}, column, column, width, styleFormats, u16{}, u16{});
    }
    if (isExcel5()) return record(Record::Dimensions, {}, u16{}, u16(rows), u16{}, u16(columns), u16{});
    record(Record::Dimensions, {}, u32{}, u32(rows), u16{}, u16(columns), u16{});
}

void XlsWriter::endSheet() {
    constexpr u16 showsGridHeadsAndZeros = 0x00B6, isInFront = 0x0600;
    // `beginSheet` calls `endSheet` before it counts the next sheet, so the count is still 1 while
    // the first sheet ends, and only that sheet comes to the front.
    const u16 options = showsGridHeadsAndZeros | (sheetsBegun_ == 1 ? isInFront : 0);
    if (isExcel5()) {
        record(Record::SheetWindow, {}, options, u16{}, u16{}, u32{});
    } else {
        record(Record::SheetWindow, {}, options, u16{}, u16{}, u32{textColour}, u32{}, u32{});
    }
    record(Record::End, {});
}

void XlsCells::put(Place place, const Text& text) {
    if (isExcel5() && !text.bytes().empty()) {
        // Code page 950 is stored as it is, so the text goes in without a copy.
        const std::string_view bytes = cp950::cut(text.bytes(), longestText);
        cell(Record::Text, place, bytes, u16(bytes.size()));
    } else if (text.size() != 0) {
        const auto [bytes, length] = stored(text);
        cell(Record::Text, place, bytes, u16(length));
    } else if (place.look != 0) {
        // A cell without text still needs a record when it has a look, or its lines would be
        // missing. With neither text nor look it leaves nothing in the file.
        cell(Record::Blank, place, {});
    }
}

void XlsCells::put(Place place, Decimal number) {
    putNumber(place, cellNumber(number));
}

void XlsCells::put(Place place, Date date) {
    if (date.isEmpty()) return put(place, Text());
    putNumber(place, cellNumber(date));
}

void XlsCells::put(Place place, const Value& value) {
    if (value.isNumber()) return put(place, value.number());
    if (value.isDate()) return put(place, value.date());
    put(place, value.text());
}

void XlsCells::putNumber(Place place, double number) {
    constexpr int shortLimit = 1 << 29;
    // A short number keeps 30 bits with its sign, hence the limit of 2^29. The size is tested
    // first, because converting a double that an `int` cannot hold is undefined. So 1500 goes
    // short, while 0.5 and 600,000,000 take a full double.
    if (std::abs(number) < shortLimit && number == static_cast<int>(number)) {
        const u32 bits = u32(static_cast<int>(number)) << biff::shortNumberShift | biff::isInteger;
        cell(Record::ShortNumber, place, {}, bits);
    } else {
        cell(Record::Number, place, {}, number);
    }
}

// The buffer is moved into the result, so the writer is used up by this call. It ends the open
// sheet, which means that at least one must have been begun.
std::string XlsWriter::finish() && {
    endSheet();
    return compound::fileAround(isExcel5() ? "Book" : "Workbook", std::move(out_));
}

std::string xlsBytes(const Workbook& book, XlsFormat format) {
    const std::size_t perSheet = XlsWriter::rowsPerSheet(format);
    const std::size_t rows = book.lastRow();
    // The division rounds up: 40,000 rows in Excel 5 make 3 sheets, the last with 7,232 rows. An
    // empty workbook still gets one sheet.
    const std::size_t sheets = std::max<std::size_t>((rows + perSheet - 1) / perSheet, 1);
    int columns = 0;
    book.forEachCell(
        [&](int, int column, const Value&, std::size_t) { columns = std::max(columns, column); });

    XlsWriter writer(format, book.looks(), sheets);
    std::size_t begun = 0;
    const auto reachSheet = [&](std::size_t sheet) {
        // A long empty stretch may pass over whole sheets. They are begun all the same, because
        // the constructor has already listed them and each needs its position.
        for (; begun <= sheet; ++begun) {
            writer.beginSheet(std::min(rows - begun * perSheet, perSheet), columns, book.widths());
        }
    };
    book.forEachCell([&](std::size_t row, std::size_t column, const Value& value, std::size_t look) {
        // Cells arrive row by row, so no earlier sheet is needed again. In Excel 5, row 16,385
        // becomes row 0 of the second sheet.
        reachSheet((row - 1) / perSheet);
        writer.put({(row - 1) % perSheet, column - 1, look}, value);
    });
    reachSheet(sheets - 1);
    return std::move(writer).finish();
}

}  // namespace vurevidi
