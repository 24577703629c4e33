/*
 * Reads the cell values of one worksheet out of a compound file into a new `Workbook`. `Records`
 * cuts the stream into records and hides where a long one runs on; `SheetReader` gives the records
 * their meaning. It starts on the stream twice: first on the book's own records, for the version,
 * the shared texts and the first worksheet's position, then at that position, for the cells. The
 * cells need what the first pass has gathered, so the order is fixed.
 */
#include "common/sheet/xls_reader.h"

#include <bit>
#include <optional>
#include <vector>

#include "common/sheet/biff.h"
#include "common/sheet/cell_number.h"
#include "common/sheet/compound_file.h"
#include "common/table/packed_bytes.h"

namespace vurevidi {
namespace {

using biff::Record;
using biff::u16;
using biff::u32;
using biff::u8;

Text characterOf(u16 unicode) {
    std::string utf8;
    if (unicode < 0x80) {
        utf8 = {char(unicode)};
    } else if (unicode < 0x800) {
        utf8 = {char(0xC0 | unicode >> 6), char(0x80 | (unicode & 0x3F))};
    } else {
        utf8 = {char(0xE0 | unicode >> 12), char(0x80 | (unicode >> 6 & 0x3F)),
                char(0x80 | (unicode & 0x3F))};
    }
    return Text::fromUtf8(utf8).value_or("?");
}

// The bits are either a signed integer above the flags, or the upper half of a double whose lower
// half is zero. The shift is done on the signed type to keep the sign. Hundredths are taken in
// `Decimal`, so that 12345 gives 123.45 without binary rounding.
Decimal shortNumber(u32 bits) {
    constexpr u32 flags = biff::inHundredths | biff::isInteger;
    const Decimal number = bits & biff::isInteger
                               ? Decimal(std::int32_t(bits) >> biff::shortNumberShift)
                               : exactNumber(std::bit_cast<double>(std::uint64_t(bits & ~flags) << 32));
    return bits & biff::inHundredths ? number * 0.01_dec : number;
}

/// The records of a workbook stream, one after the other. A long record runs on in `Continue` records.
class Records {
public:
    explicit Records(std::string_view stream) : stream_(stream) {}

    // Whatever the caller left unread of the last record is dropped, so a record need only be read
    // as far as it matters.
    Record next() {
        const auto type = Record(stream_.read<u16>());
        body_ = Unpacker(stream_.take(stream_.read<u16>()));
        return type;
    }
    std::size_t left() const { return body_.left(); }

    template <class Number>
    Number read() {
        runOn();
        return body_.read<Number>();
    }

    void skip(std::size_t count) {
        for (; count > 0; --count) read<u8>();
    }

    Text byteText() {
        const u16 length = read<u16>();
        return Text::fromBytes(body_.take(length));
    }

    Text unicodeText() {
        constexpr u8 isWide = 0x01, hasPhonetics = 0x04, hasRuns = 0x08;
        constexpr std::size_t runSize = 4;
        const u16 length = read<u16>();
        u8 flags = read<u8>();
        // The size of what follows the characters is added up now, because `flags` may be replaced
        // while the characters are read.
        std::size_t trailing = flags & hasRuns ? read<u16>() * runSize : 0;
        if (flags & hasPhonetics) trailing += read<u32>();
        Text text;
        for (int nth = 0; nth < length; ++nth) {
            // Where the characters run on, the next record says anew how wide they are.
            if (runOn()) flags = read<u8>();
            text += characterOf(flags & isWide ? read<u16>() : read<u8>());
        }
        // This data runs on without a new byte of flags, so it goes through `skip` and not through
        // the loop above.
        skip(trailing);
        return text;
    }

private:
    bool runOn() {
        if (body_.left() > 0) return false;
        if (next() != Record::Continue) throw Error("檔案已損毀。");
        return true;
    }

    Unpacker stream_;
    Unpacker body_{{}};
};

class SheetReader {
public:
    explicit SheetReader(std::string_view stream) : stream_(stream), records_(stream) {}

    Workbook read() && {
        const u32 position = readBookRecords();
        records_ = Records(Unpacker(stream_).skip(position).take(stream_.size() - position));
        if (records_.next() != Record::Begin) throw Error("檔案已損毀。");
        // A chart on the sheet has a beginning, cells and an end of its own.
        for (int depth = 1; depth > 0;) {
            const Record type = records_.next();
            // At a chart's beginning the depth becomes 2 and its cells are passed over. Its end
            // brings the depth back to 1, and `readCells` ignores that record itself.
            depth += (type == Record::Begin) - (type == Record::End);
            if (depth == 1) readCells(type);
        }
        return std::move(book_);
    }

private:
    /// Returns where the first worksheet begins.
    u32 readBookRecords() {
        constexpr u8 worksheet = 0;
        if (records_.next() != Record::Begin) throw Error("檔案已損毀。");
        hasUnicode_ = records_.read<u16>() == biff::excel97;
        std::optional<u32> firstSheet;
        for (Record type = records_.next(); type != Record::End; type = records_.next()) {
            if (type == Record::Password) throw Error("活頁簿受密碼保護。");
            if (type == Record::SharedTexts) readSharedTexts();
            if (type == Record::Sheet && !firstSheet) {
                const u32 position = records_.read<u32>();
                records_.skip(sizeof(u8));
                // Only the kind of sheet is compared and the byte before it is skipped, so a
                // hidden worksheet can be the first as well.
                if (records_.read<u8>() == worksheet) firstSheet = position;
            }
        }
        if (!firstSheet) throw Error("活頁簿中沒有工作表。");
        return *firstSheet;
    }

    void readSharedTexts() {
        records_.skip(sizeof(u32));
        for (u32 count = records_.read<u32>(); count > 0; --count)
            sharedTexts_.push_back(records_.unicodeText());
    }

    void readCells(Record type) {
        switch (type) {
            case Record::Number: return put(place(), &SheetReader::number);
            case Record::ShortNumber:
            case Record::ShortNumbers: return readShortNumbers();
            case Record::Text:
            case Record::RichText: return put(place(), &SheetReader::text);
            case Record::SharedText: return put(place(), &SheetReader::sharedText);
            // The place is kept because a `FormulaText` record names no cell of its own.
            case Record::Formula: return put(lastFormula_ = place(), &SheetReader::formulaResult);
            case Record::FormulaText: return book_.put(lastFormula_, text());
            case Record::LogicalOrError: return put(place(), &SheetReader::logicalOrError);
            default: return;
        }
    }

    CellRange place() {
        const int row = records_.read<u16>() + 1;
        return {row, records_.read<u16>() + 1};
    }

    /// Each value follows the number of its cell's format.
    void put(CellRange cell, Value (SheetReader::*value)()) {
        // The row cannot pass 65,536, having been read from 16 bits, but the column can pass the
        // limit, so it is checked before the workbook makes the cell.
        if (cell.left > biff::mostColumns) throw Error("檔案已損毀。");
        records_.skip(sizeof(u16));
        book_.put(cell, (this->*value)());
    }

    void readShortNumbers() {
        // A record of three values has 20 bytes after its place: 18 for the values and 2 for the
        // number of the last column. The loop stops at those two, as a value with its format needs
        // six.
        for (CellRange cell = place(); records_.left() >= sizeof(u16) + sizeof(u32);
             cell = {cell.top, cell.left + 1}) {
            put(cell, &SheetReader::nextShortNumber);
        }
    }

    Value number() { return exactNumber(records_.read<double>()); }
    Value nextShortNumber() { return shortNumber(records_.read<u32>()); }
    Value text() { return hasUnicode_ ? records_.unicodeText() : records_.byteText(); }

    Value sharedText() {
        const u32 position = records_.read<u32>();
        if (position >= sharedTexts_.size()) throw Error("檔案已損毀。");
        return sharedTexts_[position];
    }

    /// A text result comes in a record of its own, and then replaces what this returns.
    Value formulaResult() {
        // From this number on, the eight bytes are no double but a marker whose lowest byte names
        // the kind of result. An ordinary negative number stays below it: -1.5 is 0xBFF8 followed
        // by zeros.
        constexpr std::uint64_t noNumber = 0xFFFF'0000'0000'0000;
        const auto bits = records_.read<std::uint64_t>();
        if (bits < noNumber) return exactNumber(std::bit_cast<double>(bits));
        constexpr u8 logical = 1, error = 2;
        return u8(bits) == logical || u8(bits) == error ? Value(noFigure) : Value();
    }

    Value logicalOrError() { return noFigure; }

    /// Stands for TRUE, FALSE, #N/A and the like, which must not pass for an empty cell.
    static constexpr const char* noFigure = "#";

    std::string_view stream_;
    Records records_;
    bool hasUnicode_ = false;
    std::vector<Text> sharedTexts_;
    CellRange lastFormula_{1, 1};
    Workbook book_;
};

}  // namespace

Workbook readFirstSheet(Files& files, const Path& file) {
    const std::string bytes = files.read(file);
    try {
        std::optional<std::string> stream = compound::streamOf(bytes, "Workbook");
        // Excel 97 and later name the stream `Workbook`, Excel 5 names it `Book`. Where a file has
        // both, the newer one is read.
        if (!stream) stream = compound::streamOf(bytes, "Book");
        if (!stream) throw Error("檔案中沒有活頁簿。");
        return SheetReader(*stream).read();
    } catch (const Error& error) {
        throw Error("無法讀取「" + file.string() + "」：" + error.what());
    }
}

}  // namespace vurevidi
