#include "common/sheet/table_workbook.h"

#include <algorithm>

#include "common/sheet/xls_writer.h"
#include "common/value/threads.h"

namespace vurevidi {
namespace {

/// Positions in the workbook's looks.
enum Look : std::size_t { Plain, Heading, Day, FirstFigure };

/// Every number field shows its own decimals, since the general format turns a long amount into 1.2E+11.
std::vector<CellLook> looksFor(const FieldSpecs& fields) {
    int mostDecimals = 0;
    for (const FieldSpec& field : fields) mostDecimals = std::max(mostDecimals, field.decimals);
    std::vector<CellLook> looks{{}, {{.bold = true}}, {{.format = Workbook::dateFormat}}, {{.format = "0"}}};
    for (int decimals = 1; decimals <= mostDecimals; ++decimals) {
        looks.push_back({{.format = "0." + std::string(decimals, '0')}});
    }
    return looks;
}

std::size_t lookOf(const FieldSpec& field) {
    if (field.isNumber()) return FirstFigure + std::size_t(field.decimals);
    return field.type == 'D' ? Day : Plain;
}

double widthOf(const FieldSpec& field) {
    constexpr int dateWidth = 10, widest = 40;
    const int content = field.type == 'D' ? dateWidth : field.type == 'M' ? widest : field.width;
    return std::max(std::min(content, widest), int(Text(field.name).size())) + 1;
}

/// At least what the file will take, but for long memos.
std::size_t expectedBytes(const RowSet& rows) {
    constexpr std::size_t perCell = 20;
    std::size_t perRow = 0;
    for (const FieldSpec& field : rows.fields()) perRow += perCell + (field.type == 'C' ? field.width : 0);
    return (rows.size() + 1) * perRow;
}

void putMember(XlsCells& cells, XlsCells::Place place, Field::Kind kind, const void* member) {
    switch (kind) {
        case Field::Kind::Text: return cells.put(place, *static_cast<const Text*>(member));
        case Field::Kind::Date: return cells.put(place, *static_cast<const Date*>(member));
        case Field::Kind::Decimal: return cells.put(place, *static_cast<const Decimal*>(member));
        case Field::Kind::Int64: return cells.put(place, Decimal(*static_cast<const std::int64_t*>(member)));
        case Field::Kind::Int: return cells.put(place, Decimal(*static_cast<const int*>(member)));
        case Field::Kind::Bool: return cells.put(place, Decimal(*static_cast<const bool*>(member)));
    }
}

/// The cells of the rows from `from` to `to` of a sheet whose first row is `first`.
void putRows(XlsCells& cells, const RowSet& rows, const std::vector<std::size_t>& looks, std::size_t first,
             std::size_t from, std::size_t to) {
    const RowLayout* layout = rows.layout();
    for (std::size_t row = from; row < to; ++row) {
        for (std::size_t field = 0; field < looks.size(); ++field) {
            const XlsCells::Place place{row - first + 1, field, looks[field]};
            if (layout) {
                const std::size_t member = rows.memberOf(field);
                putMember(cells, place, layout->kind(member), layout->member(rows.typedRow(row), member));
            } else {
                cells.put(place, rows.at(row, field));
            }
        }
    }
}

/// A sheet of typed rows is made in stretches of this many rows on several threads, each into a buffer of
/// its own that is then added in its place; an untyped set may compute its cells in ways that are not safe
/// to share, so it is made on this thread.
constexpr std::size_t rowsPerStretch = 1024;

void writeSheet(XlsWriter& writer, std::vector<XlsCells>& stretches, const RowSet& rows, std::size_t first,
                std::size_t count) {
    const FieldSpecs& fields = rows.fields();
    std::vector<double> widths;
    std::vector<std::size_t> looks;
    for (const FieldSpec& field : fields) {
        widths.push_back(widthOf(field));
        looks.push_back(lookOf(field));
    }
    writer.beginSheet(count + 1, fields.size(), widths);
    for (std::size_t field = 0; field < fields.size(); ++field) {
        writer.put({0, field, Heading}, Text(fields[field].name));
    }
    if (!rows.layout()) return putRows(writer, rows, looks, first, first, first + count);
    const std::size_t parts = (count + rowsPerStretch - 1) / rowsPerStretch;
    while (stretches.size() < parts) stretches.emplace_back(XlsFormat::Excel5);
    onThreads(parts, [&](std::size_t part) {
        const std::size_t from = first + part * rowsPerStretch;
        stretches[part].clear();
        putRows(stretches[part], rows, looks, first, from, std::min(first + count, from + rowsPerStretch));
    });
    for (std::size_t part = 0; part < parts; ++part) writer.append(stretches[part]);
}

}  // namespace

std::string tableWorkbookBytes(const RowSet& rows, std::string room) {
    constexpr std::size_t perSheet = XlsWriter::rowsPerSheet(XlsFormat::Excel5) - 1;
    const std::size_t sheets = std::max<std::size_t>((rows.size() + perSheet - 1) / perSheet, 1);
    XlsWriter writer(XlsFormat::Excel5, looksFor(rows.fields()), sheets, expectedBytes(rows),
                     std::move(room));
    // Their memory serves every sheet in turn.
    std::vector<XlsCells> stretches;
    for (std::size_t first = 0; first < sheets * perSheet; first += perSheet) {
        writeSheet(writer, stretches, rows, first, std::min(rows.size() - first, perSheet));
    }
    return std::move(writer).finish();
}

}  // namespace vurevidi
