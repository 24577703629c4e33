/*
 * Appends records to one growing buffer, `out_`, and wraps it as a compound file at the end. The
 * constructor writes what the sheets share and a slot for each sheet's position, noted in
 * `sheetSlots_`. `beginSheet` closes the sheet before it and fills the next slot, so sheets are
 * written one after another, each with its cells before the next begins. `finish` closes the last
 * one, so at least one must have been begun. `xlsBytes` keeps that order for a whole `Workbook`.
 */
#include "common/sheet/excel5_writer.h"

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

/// The position of `item` in `known`, where it is added when it is new.
template <class Item>
u16 positionOf(std::vector<Item>& known, const Item& item) {
    const auto position = std::ranges::find(known, item) - known.begin();
    if (position == std::ssize(known)) known.push_back(item);
    return u16(position);
}

/// The part of a cell format that follows its font, number format and kind.
std::string alignmentAndLines(const CellLook& look) {
    // Indexed by the value of `align`, so it must keep that order.
    constexpr std::array<u8, 4> alignments{0, 1, 2, 3};
    constexpr u8 wraps = 0x08, centredVertically = 0x10, ownsAllAttributes = 0xFC;
    constexpr u32 textColour = 64, paperColour = 65;
    // A line takes two fields: its style, 1 or 2, at `shift` and its colour at `colourShift`. A
    // thin line below sets 1 << 22 and 64 << 25; no line leaves both at 0.
    const auto line = [](CellLine line, int shift, int colourShift) {
        return line == CellLine::None
                   ? 0
                   : (line == CellLine::Thin ? 1u : 2u) << shift | textColour << colourShift;
    };
    std::string out;
    pack(out, u8(alignments[int(look.style.align)] | (look.style.wrap ? wraps : 0) | centredVertically),
         ownsAllAttributes, u32(textColour | paperColour << 7 | line(look.bottom, 22, 25)),
         u32(line(look.top, 0, 9) | line(look.left, 3, 16) | line(look.right, 6, 23)));
    return out;
}

}  // namespace

template <class... Numbers>
void Excel5Writer::record(Record type, std::string_view tail, Numbers... numbers) {
    // The type of each argument decides how many bytes are written, hence the casts at the calls.
    // The length leaves out the four bytes of type and length themselves: a short number has 2 + 2
    // + 2 + 4 = 10.
    pack(out_, u16(type), u16((sizeof numbers + ... + tail.size())), numbers...);
    if (!tail.empty()) out_ += tail;
}

template <class... Numbers>
void Excel5Writer::cell(Record type, Place place, std::string_view tail, Numbers... numbers) {
    // Look 0 is cell format 15, the first after the style formats; `writeLooks` keeps the order of
    // the looks for this.
    record(type, tail, u16(place.row), u16(place.column), u16(styleFormats + place.look), numbers...);
}

Excel5Writer::Excel5Writer(const std::vector<CellLook>& looks, std::size_t sheets,
                           std::size_t expectedBytes) {
    constexpr u16 codePage = 950, countsFrom1900 = 0;
    constexpr u16 windowWidth = 18'000, windowHeight = 10'000, showsBarsAndTabs = 0x38, tabsPerMille = 600;
    constexpr u16 visibleWorksheet = 0;
    out_.reserve(expectedBytes);
    begin(bookKind);
    record(Record::CodePage, {}, codePage);
    record(Record::BookWindow, {}, u16{}, u16{}, windowWidth, windowHeight, showsBarsAndTabs, u16{}, u16{},
           u16{1}, tabsPerMille);
    record(Record::DateMode, {}, countsFrom1900);
    writeLooks(looks);
    for (std::size_t sheet = 1; sheet <= sheets; ++sheet) {
        const std::string name = "Sheet" + std::to_string(sheet);
        // Where the record's first number will stand, past its type and length.
        sheetSlots_.push_back(out_.size() + 2 * sizeof(u16));
        record(Record::Sheet, name, u32{}, visibleWorksheet, u8(name.size()));
    }
    record(Record::End, {});
}

void Excel5Writer::begin(u16 kind) {
    constexpr u16 build = 0x096C, year = 1993;
    record(Record::Begin, {}, biff::excel5, kind, build, year);
}

// Cell formats come last in the file and name fonts and number formats by number, so all looks are
// gone through before the first record is written. Looks that share a font or a number format
// share its record.
void Excel5Writer::writeLooks(const std::vector<CellLook>& looks) {
    constexpr u16 lockedStyle = 0xFFF5, lockedCell = 0x0001;
    constexpr u16 builtInStyle = 0x8000;
    constexpr u8 normalStyle = 0, noOutline = 0xFF;

    std::vector<std::pair<int, bool>> fonts;
    std::vector<std::string> formats;
    std::vector<std::pair<u16, u16>> fontAndFormat;
    for (const CellLook& look : looks) {
        const CellStyle& style = look.style;
        // The first font of the looks gets number 5 although it is the fifth written, since number
        // 4 is left out. Format 0 is the general one.
        fontAndFormat.emplace_back(
            firstOwnFont + positionOf(fonts, {style.points(), style.bold}),
            style.format.empty() ? 0 : firstOwnNumberFormat + positionOf(formats, style.format));
    }

    for (int nth = 0; nth < reservedFonts; ++nth) writeFont(Workbook::defaultSize, false);
    for (const auto& [size, bold] : fonts) writeFont(size, bold);
    for (std::size_t nth = 0; nth < formats.size(); ++nth) {
        const Text format = Text(formats[nth]).left(longestText);
        record(Record::NumberFormat, format.bytes(), u16(firstOwnNumberFormat + nth), u8(format.size()));
    }
    for (int nth = 0; nth < styleFormats; ++nth) {
        record(Record::CellFormat, alignmentAndLines({}), u16{}, u16{}, lockedStyle);
    }
    for (std::size_t nth = 0; nth < looks.size(); ++nth) {
        const auto [font, format] = fontAndFormat[nth];
        record(Record::CellFormat, alignmentAndLines(looks[nth]), font, format, lockedCell);
    }
    record(Record::Style, {}, builtInStyle, normalStyle, noOutline);
}

void Excel5Writer::writeFont(int size, bool bold) {
    constexpr int twipsPerPoint = 20;
    constexpr u16 automaticColour = 0x7FFF, normalWeight = 400, boldWeight = 700;
    constexpr u8 romanFamily = 1, big5Characters = 136;
    const Text name = Workbook::fontName;
    record(Record::Font, name.bytes(), u16(size * twipsPerPoint), u16{}, automaticColour,
           bold ? boldWeight : normalWeight, u16{}, u8{}, romanFamily, big5Characters, u8{}, u8(name.size()));
}

void Excel5Writer::beginSheet(std::size_t rows, std::size_t columns, const std::vector<double>& widths) {
    // The file counts 256ths of a digit, and counts the cell's margins in.
    constexpr double unitsPerDigit = 256, margins = 0.625, widest = 255;
    if (std::max(columns, widths.size()) > biff::mostColumns) throw Error("XLS 檔案最多只能有 256 欄。");
    // Comes before the count goes up, since `endSheet` knows the first sheet by a count of 1, and
    // before the position is taken, which must be that of the new sheet's Begin record.
    if (sheetsBegun_ > 0) endSheet();
    const u32 position = out_.size();
    std::memcpy(&out_[sheetSlots_.at(sheetsBegun_++)], &position, sizeof position);
    begin(sheetKind);
    for (u16 column = 0; column < widths.size(); ++column) {
        // A width of 10 gives 10.625 * 256 = 2720; the widest gives 65280, which still fits 16
        // bits.
        const u16 width = std::lround(std::min(widths[column] + margins, widest) * unitsPerDigit);
        record(Record::ColumnInfo, {}, column, column, width, styleFormats, u16{}, u16{});
    }
    record(Record::Dimensions, {}, u16{}, u16(rows), u16{}, u16(columns), u16{});
}

void Excel5Writer::endSheet() {
    constexpr u16 showsGridHeadsAndZeros = 0x00B6, isInFront = 0x0600;
    record(Record::SheetWindow, {}, u16(showsGridHeadsAndZeros | (sheetsBegun_ == 1 ? isInFront : 0)), u16{},
           u16{}, u32{});
    record(Record::End, {});
}

void Excel5Writer::put(Place place, const Text& text) {
    const std::string_view bytes = cp950::cut(text.bytes(), longestText);
    if (!bytes.empty()) {
        cell(Record::Text, place, bytes, u16(bytes.size()));
    } else if (place.look != 0) {
        // An empty cell takes a record just to carry its look; with look 0 it is left out.
        cell(Record::Blank, place, {});
    }
}

void Excel5Writer::put(Place place, Decimal number) {
    putNumber(place, cellNumber(number));
}

void Excel5Writer::put(Place place, Date date) {
    if (date.isEmpty()) return put(place, Text());
    putNumber(place, cellNumber(date));
}

void Excel5Writer::put(Place place, const Value& value) {
    if (value.isNumber()) return put(place, value.number());
    if (value.isDate()) return put(place, value.date());
    put(place, value.text());
}

void Excel5Writer::putNumber(Place place, double number) {
    constexpr int shortLimit = 1 << 29;
    // The size is tested first, since converting a double that no int can hold is undefined. 30
    // bits with a sign hold whatever is below 2^29 either way: 5 becomes 5 << 2 | 2 = 22.
    // Fractions and larger numbers take a full double.
    if (std::abs(number) < shortLimit && number == static_cast<int>(number)) {
        const u32 bits = u32(static_cast<int>(number)) << biff::shortNumberShift | biff::isInteger;
        cell(Record::ShortNumber, place, {}, bits);
    } else {
        cell(Record::Number, place, {}, number);
    }
}

std::string Excel5Writer::finish() && {
    endSheet();
    return compound::fileOf("Book", std::move(out_));
}

std::string xlsBytes(const Workbook& book) {
    constexpr std::size_t perSheet = Excel5Writer::rowsPerSheet;
    const std::size_t rows = book.lastRow();
    const std::size_t sheets = std::max<std::size_t>((rows + perSheet - 1) / perSheet, 1);
    int columns = 0;
    // Each sheet states its columns before its cells, so the last column has to be found first.
    book.forEachCell(
        [&](int, int column, const Value&, std::size_t) { columns = std::max(columns, column); });

    Excel5Writer writer(book.looks(), sheets);
    std::size_t begun = 0;
    // Begins the sheets up to this one, since a gap in the rows can pass over whole sheets whose
    // slots must still be filled. It relies on the cells coming in the order of their rows.
    const auto reachSheet = [&](std::size_t sheet) {
        for (; begun <= sheet; ++begun) {
            writer.beginSheet(std::min(rows - begun * perSheet, perSheet), columns, book.widths());
        }
    };
    book.forEachCell([&](std::size_t row, std::size_t column, const Value& value, std::size_t look) {
        // Row `perSheet` is the last of sheet 0, and the next is row 0 of sheet 1.
        reachSheet((row - 1) / perSheet);
        writer.put({(row - 1) % perSheet, column - 1, look}, value);
    });
    // Begins the sheets that no cell has reached, such as the single one of an empty workbook,
    // which `finish` needs.
    reachSheet(sheets - 1);
    return std::move(writer).finish();
}

}  // namespace vurevidi
