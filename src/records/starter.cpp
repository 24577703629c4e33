#include "records/starter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/value/embedded.h"
#include "common/value/queries.h"
#include "records/property_number.h"

namespace vurevidi::starter {
namespace {

constexpr int nonConsumablesCategory = 6;

/// One line of code_lists.csv.
struct ListedCode : Code {
    /// The code tables that get the entry.
    Text tables;

    Fields fields() const { return {FIELD(tables, 10), FIELD(list, 3), FIELD(code, 2), FIELD(text, 20)}; }
};

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

/// Each column goes into the field that the header row names.
template <RowType Row>
std::vector<Row> rowsIn(std::string_view file) {
    std::vector<std::string_view> lines = split(embedded::starter().at(file), '\n');
    std::erase(lines, "");
    const std::vector<std::string_view> header = split(lines.front(), ',');
    std::vector<Row> rows(lines.size() - 1);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string_view> cells = split(lines[row + 1], ',');
        for (std::size_t column = 0; column < header.size(); ++column) {
            setField(rows[row], header[column], std::string(cells.at(column)));
        }
    }
    return rows;
}

template <class Row>
std::vector<Row> codesOf(std::string_view table) {
    std::vector<Row> rows;
    for (const ListedCode& entry : rowsIn<ListedCode>("code_lists.csv")) {
        if (entry.tables.contains(std::string(table))) rows.push_back({entry});
    }
    return rows;
}

}  // namespace

std::vector<CatalogueItem> catalogue(WorkArea area) {
    std::vector<CatalogueItem> items = rowsIn<CatalogueItem>("catalogue.csv");
    std::ranges::copy(rowsIn<CatalogueItem>("catalogue_additions.csv"), std::back_inserter(items));
    std::erase_if(items, [&](const CatalogueItem& item) {
        return holdsRealProperty(area) ? categoryOf(item.編號) == nonConsumablesCategory
                                       : isRealProperty(item.編號);
    });
    sortBy(items, &CatalogueItem::編號);
    return items;
}

std::vector<SoftwareCatalogueItem> softwareCatalogue() {
    return rowsIn<SoftwareCatalogueItem>("software_catalogue.csv");
}

std::vector<LandCode> landCodes() {
    return codesOf<LandCode>(vurevidi::landCodes.path);
}

std::vector<GeneralCode> generalCodes() {
    std::vector<GeneralCode> rows = codesOf<GeneralCode>(vurevidi::generalCodes.path);
    Text county;
    for (const District& town : districts()) {
        if (town.縣市碼 != county) rows.push_back({{"A02", town.縣市碼, town.縣市}});
        county = town.縣市碼;
        rows.push_back({{county, Text::zeroLed(town.區碼, 2), town.區名}});
    }
    return rows;
}

std::vector<District> districts() {
    return rowsIn<District>("districts.csv");
}

std::vector<PlanLine> planLines() {
    return rowsIn<PlanLine>("change_plan.csv");
}

}  // namespace vurevidi::starter
