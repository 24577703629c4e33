/*
 * Works out the column layouts of work tables that draw on the combined table and the catalogue,
 * relabels rows with such a layout, and compares trimmed texts.
 */
#include "legacy/combined.h"

#include <set>

namespace vurevidi::legacy {

FieldSpecs joinedColumns(const std::vector<std::string>& names, const FieldSpecs& altered) {
    static const std::set<std::string, std::less<>> fromCatalogue{"品名", "單位", "年限"};
    FieldSpecs columns;
    for (const std::string& name : names) {
        // An altered column wins over both sources, so a name that neither source has must be
        // given there.
        if (const auto found = findField(altered, name)) {
            columns.push_back(altered[*found]);
        } else {
            const FieldSpecs& source =
                fromCatalogue.contains(name) ? fieldsOf<CatalogueItem>() : fieldsOf<CombinedRow>();
            const auto position = findField(source, name);
            if (!position) throw Error("程式錯誤：工作表欄位「" + name + "」沒有來源。");
            columns.push_back(source[*position]);
        }
    }
    return columns;
}

RowSet retyped(const RowSet& rows, FieldSpecs columns) {
    // Columns and fields pair up by position; only their number is checked here, so the caller
    // must keep the order.
    if (columns.size() != rows.fields().size()) throw Error("程式錯誤：工作表欄位數不符。");
    return {std::move(columns), rows.size(),
            [rows](std::size_t row, std::size_t field) { return rows.at(row, field); }};
}

bool equalUnder(Comparison comparison, const Text& text, const Text& other) {
    const Text trimmed = text.trimmed(), wanted = other.trimmed();
    // Under `leading`, "50101" equals "501", but "501" does not equal "50101".
    return comparison == Comparison::exact ? trimmed == wanted : trimmed.beginsWith(wanted);
}

}  // namespace vurevidi::legacy
