/*
 * Values the general property at the base date and turns the rows into the two opening statements.
 * computeOpening builds the rows once, saves them as the worksheet table and returns them with
 * their base date. openingStatement then draws its figures from that Opening, and reads only the
 * fund name afresh from the settings. Both statements save their lines to the same listing table,
 * which thus holds those of the one made last.
 */
#include "depreciation/schoolfund/opening/opening_statement.h"

#include "depreciation/engine/category.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/schoolfund/opening/opening_worksheet.h"
#include "depreciation/schoolfund/report_head.h"
#include "depreciation/worksheet/chosen_month.h"
#include "depreciation/worksheet/export.h"
#include "records/property_number.h"
#include "records/settings.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::Category;

constexpr worksheet::OpeningKind propertyKinds[] = {
    {"土地", Category::Land},
    {"土地改良物", Category::LandImprovements},
    {"房屋建築及設備", depreciation::allBuildings},
    {"機械及設備", depreciation::allMachinery},
    {"交通運輸及設備", depreciation::allTransport},
    {"什項設備", depreciation::allMiscellaneous},
};

// A custodial row belongs to its statement whatever its property number, whereas a fixed asset
// must also be movable. Land from another source is therefore in neither.
bool isAmong(const worksheet::Row& row, OpeningAssets assets) {
    const bool isCustodial = row.來源.trimmedEquals(depreciation::fund_kind::custodial);
    return assets == OpeningAssets::Custodial ? isCustodial : !isCustodial && isMovable(row.編號);
}

}  // namespace

Opening computeOpening(DataRoot& root) {
    const depreciation::IndexedRegister assets(root, WorkArea::General);
    Opening opening{assets.policy().基準日, openingWorksheet(assets)};
    root.saveWorkTable(
        worksheet::worksheetTable,
        RowSet::over(opening.rows).select({"inx",  "編號", "序1",  "序2",  "數量", "使用", "來源",
                                           "新日", "增日", "總價", "年限", "殘值", "總月", "折日",
                                           "折月", "折末", "舊月", "上月", "s3",   "s6",   "rr"}));
    return opening;
}

std::vector<OpeningLine> openingLines(const worksheet::Rows& rows, OpeningAssets assets) {
    std::vector<OpeningLine> lines;
    for (const worksheet::OpeningKind& kind : propertyKinds)
        lines.push_back(worksheet::openingLine(
            rows, kind, [&](const worksheet::Row& row) { return isAmong(row, assets); }));
    return lines;
}

Report openingStatement(DataRoot& root, const Opening& opening, OpeningAssets assets, bool sealed) {
    const bool isCustodial = assets == OpeningAssets::Custodial;
    const std::vector<OpeningLine> kinds = openingLines(opening.rows, assets);
    // Copied, because the totals further down are still taken from `kinds`.
    RowSet lines{std::vector<OpeningLine>(kinds)};
    // Dropped before the save, so that the work table lacks the column just as the report does.
    if (isCustodial) lines = worksheet::withoutColumns(lines, {"減"});
    root.saveWorkTable(listingTable, lines);

    const ReportHead head{
        settings(root).基金.trimmed() + (isCustodial ? " - 代管資產攤提表" : " - 固定資產攤提表"),
        worksheet::headingAsOf(opening.baseDate), sealed};
    std::map<std::string, Value> variables = head.variables();
    variables.merge(worksheet::openingTotals(kinds));
    return reportOf(root, "折_攤提", std::move(lines), std::move(variables));
}

}  // namespace vurevidi::schoolfund
