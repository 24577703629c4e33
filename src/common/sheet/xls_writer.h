#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/sheet/biff.h"
#include "common/sheet/workbook.h"

namespace vurevidi {

/// Cells of an .xls sheet, row by row, in a buffer of their own: the part of a file that can be made apart,
/// on any thread, and then added to an `XlsWriter` in its place.
class XlsCells {
public:
    /// Rows and columns count from 0; `look` is a position in the looks that the writer was given.
    struct Place {
        std::size_t row, column, look;
    };

    explicit XlsCells(XlsFormat format, std::string room = {}) : format_(format), out_(std::move(room)) {
        out_.clear();
    }

    /// An empty text or date gives a cell without a value.
    void put(Place place, const Text& text);
    void put(Place place, Decimal number);
    void put(Place place, Date date);
    void put(Place place, const Value& value);

    const std::string& bytes() const { return out_; }
    /// Forgets the cells and keeps the memory, for the next ones.
    void clear() { out_.clear(); }

protected:
    /// A text as the format stores it, and the length that stands before it.
    struct StoredText {
        std::string bytes;
        std::size_t length;
    };

    bool isExcel5() const { return format_ == XlsFormat::Excel5; }
    StoredText stored(const Text& text) const;
    template <class... Numbers>
    void record(biff::Record type, std::string_view tail, Numbers... numbers);
    template <class... Numbers>
    void cell(biff::Record type, Place place, std::string_view tail, Numbers... numbers);
    void putNumber(Place place, double number);

    XlsFormat format_;
    std::string out_;
};

/// Writes an .xls file from front to back: each sheet, and in it the cells row by row.
class XlsWriter : public XlsCells {
public:
    static constexpr std::size_t rowsPerSheet(XlsFormat format) {
        return format == XlsFormat::Excel5 ? 16'384 : 65'536;
    }

    /// `expectedBytes` saves a large file from being moved as it grows. The file is made in the memory of
    /// `room`, whatever it holds.
    XlsWriter(XlsFormat format, const std::vector<CellLook>& looks, std::size_t sheets,
              std::size_t expectedBytes = 0, std::string room = {});

    /// Ends the sheet before it. Throws `Error` when there are more columns than the format has.
    void beginSheet(std::size_t rows, std::size_t columns, const std::vector<double>& widths);
    /// Adds cells that were made apart, as if they were put here.
    void append(const XlsCells& cells) { out_ += cells.bytes(); }

    std::string finish() &&;

private:
    void begin(biff::u16 kind);
    void writeLooks(const std::vector<CellLook>& looks);
    void writeFont(int size, bool bold);
    void endSheet();

    /// Where the list of sheets waits for the position of each.
    std::vector<std::size_t> sheetSlots_;
    std::size_t sheetsBegun_ = 0;
};

}  // namespace vurevidi
