#include "common/sheet/table_workbook.h"

#include <algorithm>

#include "common/sheet/xls_writer.h"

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

void putMember(XlsWriter& writer, XlsWriter::Place place, Field::Kind kind, const void* member) {
    switch (kind) {
        case Field::Kind::Text: return writer.put(place, *static_cast<const Text*>(member));
        case Field::Kind::Date: return writer.put(place, *static_cast<const Date*>(member));
        case Field::Kind::Decimal: return writer.put(place, *static_cast<const Decimal*>(member));
        case Field::Kind::Int64: return writer.put(place, Decimal(*static_cast<const std::int64_t*>(member)));
        case Field::Kind::Int: return writer.put(place, Decimal(*static_cast<const int*>(member)));
        case Field::Kind::Bool: return writer.put(place, Decimal(*static_cast<const bool*>(member)));
    }
}

void writeSheet(XlsWriter& writer, const RowSet& rows, std::size_t first, std::size_t count) {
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
    const RowLayout* layout = rows.layout();
    for (std::size_t row = first; row < first + count; ++row) {
        for (std::size_t field = 0; field < fields.size(); ++field) {
            const XlsWriter::Place place{row - first + 1, field, looks[field]};
            if (layout) {
                const std::size_t member = rows.memberOf(field);
                putMember(writer, place, layout->kind(member), layout->member(rows.typedRow(row), member));
            } else {
                writer.put(place, rows.at(row, field));
            }
        }
    }
}

}  // namespace

std::string tableWorkbookBytes(const RowSet& rows, std::string room) {
    constexpr std::size_t perSheet = XlsWriter::rowsPerSheet(XlsFormat::Excel5) - 1;
    const std::size_t sheets = std::max<std::size_t>((rows.size() + perSheet - 1) / perSheet, 1);
    XlsWriter writer(XlsFormat::Excel5, looksFor(rows.fields()), sheets, expectedBytes(rows),
                     std::move(room));
    for (std::size_t first = 0; first < sheets * perSheet; first += perSheet) {
        writeSheet(writer, rows, first, std::min(rows.size() - first, perSheet));
    }
    return std::move(writer).finish();
}

}  // namespace vurevidi
