/*
 * Sums cost, depreciation and book value by fund kind and property line, and prints the result
 * with a total row. The closing snapshot decides which fund kinds get a row; rowOf then reads both
 * snapshots for each of them and fills the lines in the order of the static table. Lines marked
 * FromBookValues work out the month's depreciation from the change in book value instead of
 * reading it. The printing entry point first writes the buildings' sources into the exported
 * worksheet and commits that, then builds the rows.
 */
#include "depreciation/government/depreciation_summary.h"

#include <map>

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/statements.h"
#include "depreciation/worksheet/export.h"

namespace vurevidi::government {
namespace {

using depreciation::AssetEntries;
using depreciation::AssetEntry;
using depreciation::Categories;
using depreciation::Category;
using depreciation::Totals;

/// What a line counts as the month's depreciation.
enum class Wear {
    /// The closing snapshot's `本月折舊`.
    OfMonth,
    /// Opening book value less closing book value, plus what came and less what left, of the class.
    FromBookValues,
};

// The class text has to cover the same property as the categories. The book values are chosen by
// the categories and the movements by the class, so a movement that only one of them covers would
// show up as depreciation.
struct Line {
    Categories categories;
    Wear wear = Wear::OfMonth;
    /// The class of the engine's figures of additions and decreases.
    const char* 類別 = "";
};

/// In the order of `SummaryRow::lineCodes`.
const std::array<Line, SummaryRow::lineCodes.size()> lines{{
    {Category::Land},
    {Category::LandImprovements},
    {Category::OfficeBuildings},
    {Category::Dormitories},
    {Category::OtherBuildings},
    {depreciation::allMachinery},
    {depreciation::allTransport, Wear::FromBookValues, "4"},
    {depreciation::allMiscellaneous},
    {Category::Securities, Wear::FromBookValues, "8"},
    {Category::Rights, Wear::FromBookValues, "9"},
}};

const Text totalCaption = "合計";

// Leaves 結存數量 out, so a sum keeps whatever quantity it had.
Totals& operator+=(Totals& sum, const Totals& more) {
    sum.金額 += more.金額;
    sum.本月折舊 += more.本月折舊;
    sum.累計折舊 += more.累計折舊;
    sum.價值 += more.價值;
    return sum;
}

SummaryRow rowOf(DataRoot& root, const depreciation::IndexedRegister& assets, Period month,
                 const Text& fundKind) {
    const AssetEntries& opening = depreciation::readSnapshot(root, depreciation::openingSnapshot);
    const AssetEntries& closing = depreciation::readSnapshot(root, depreciation::closingSnapshot);
    SummaryRow row{.來源 = fundKind};
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const Line& line = lines[at];
        // One test serves both snapshots, so that opening and closing values compare the same
        // property of the same fund kind.
        const auto counts = [&](const AssetEntry& entry) {
            return line.categories.takes(entry.編號) && depreciation::fundKindOf(entry.來源) == fundKind;
        };
        Totals figures = depreciation::totalsOf(closing, counts);
        // totalsOf may have counted a quantity; it is cleared because the summary does not keep
        // one.
        figures.結存數量 = 0;
        if (line.wear == Wear::FromBookValues) {
            // An opening value of 1000, a closing value of 900, additions of 200 and decreases of
            // 50 give 250. The result replaces the snapshot's own 本月折舊, and must be in place
            // before the line is added to the row's total.
            figures.本月折舊 = (depreciation::totalsOf(opening, counts).價值 - figures.價值 +
                                depreciation::結存價值35_本期增加_來源(assets, line.類別, month, fundKind) -
                                depreciation::結存價值35_本期減少_來源(root, line.類別, month, fundKind))
                                   .rounded();
        }
        row.lines[at] = figures;
        row.total += figures;
    }
    return row;
}

}  // namespace

// A field name is b, the line's code and a letter from a to d: code 111 gives b111a to b111d. The
// empty code gives the total's ba to bd.
Fields SummaryRow::fields() const {
    Fields all{FIELD(來源, worksheet::Row::sourceWidth)};
    const auto add = [&](const std::string& code, const Totals& figures) {
        all.emplace_back("b" + code + "a", figures.金額, worksheet::Row::amountWidth);
        all.emplace_back("b" + code + "b", figures.本月折舊, worksheet::Row::amountWidth);
        all.emplace_back("b" + code + "c", figures.累計折舊, worksheet::Row::amountWidth);
        all.emplace_back("b" + code + "d", figures.價值, worksheet::Row::amountWidth);
    };
    for (std::size_t line = 0; line < lines.size(); ++line) add(lineCodes[line], lines[line]);
    add("", total);
    return all;
}

std::vector<SummaryRow> summaryByFundKind(DataRoot& root, const depreciation::IndexedRegister& assets,
                                          Period month) {
    // Serves as an ordered set: a repeated fund kind is ignored, and the mapped rows stay unused.
    std::map<Text, SummaryRow> byFundKind;
    for (const AssetEntry& entry : depreciation::readSnapshot(root, depreciation::closingSnapshot))
        byFundKind.try_emplace(depreciation::fundKindOf(entry.來源));

    std::vector<SummaryRow> rows;
    // Adds up the finished rows, so the total row agrees with those above it. An empty closing
    // snapshot leaves this row alone in the result.
    SummaryRow all{.來源 = totalCaption};
    for (const auto& [fundKind, unused] : byFundKind) {
        rows.push_back(rowOf(root, assets, month, fundKind));
        for (std::size_t line = 0; line < lines.size(); ++line) all.lines[line] += rows.back().lines[line];
        all.total += rows.back().total;
    }
    rows.push_back(all);
    return rows;
}

void markBuildingSources(DataRoot& root, const depreciation::IndexedRegister& assets) {
    // Holds pointers into the register, which must outlive the map. Several buildings can share a
    // number and are then told apart by serial.
    std::multimap<Text, const Building*> byNumber;
    for (const Building& building : assets.rows().buildings)
        byNumber.emplace(building.編號.trimmed(), &building);
    root.change(worksheet::exportTable, [&](Dbf& table) {
        for (std::size_t record = 0; record < table.size(); ++record) {
            const Text serial = table.get(record, "序號").text();
            const auto [first, last] = byNumber.equal_range(table.get(record, "財產編號").text().trimmed());
            for (auto building = first; building != last; ++building) {
                // The record's serial may be longer than the building's, so the beginning is
                // compared. If several buildings match, the last one in register order stays,
                // since equal keys keep their insertion order.
                if (serial.beginsWith(building->second->序.trimmed()))
                    table.set(record, "財產來源", building->second->源);
            }
        }
    });
}

Report depreciationSummary(DataRoot& root, const Run& run, const StatementRequest& request) {
    const depreciation::IndexedRegister assets(root, WorkArea::General);
    // Opened here because markBuildingSources changes the table without committing.
    Transaction transaction(root);
    markBuildingSources(root, assets);
    transaction.commit();
    return reportOf(root, "地方_財產折舊總表", RowSet(summaryByFundKind(root, assets, run.period)),
                    headingVariables(run, request));
}

}  // namespace vurevidi::government
