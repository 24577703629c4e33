/*
 * Adds up what the current work area holds on one day, by balance category, and lays it out as one
 * row of named cells. `catalogueSummary` takes the form of the requested kind, fills a
 * `BalanceTable` from the movables and, where the area holds real property, from the ledger lines,
 * and turns that table into a `SummaryRecord`. The form's classifier decides the category a
 * movable is added to, and its lines decide which cells that category reaches. Both results are
 * stored before the print choice is looked at, so a request that prints nothing still updates
 * them.
 */
#include "legacy/catalogue_summary.h"

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "common/report/printout.h"
#include "legacy/combined_categories.h"
#include "records/real.h"
#include "records/settings.h"
#include "reports/periodic/look_ups.h"

namespace vurevidi::legacy {

Decimal& SummaryRecord::cell(std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Error("目錄總表沒有「" + std::string(name) + "」這一格。");
    return cells[found - names.begin()];
}

Fields SummaryRecord::fields() const {
    static constexpr std::string_view areas[] = {"a12", "aa111", "a212", "a222", "a232"};
    Fields all{FIELD(校名, 50)};
    for (std::size_t at = 0; at < names.size(); ++at) {
        const std::string name = names[at];
        // The tests run from narrow to broad, since the area names also begin with `a`: hectares
        // get 6 decimals, the other areas 2, counts a width of 10 and values 15.
        if (name == "aa12") {
            all.emplace_back(name, cells[at], 14, 6);
        } else if (std::ranges::find(areas, name) != std::end(areas)) {
            all.emplace_back(name, cells[at], 14, 2);
        } else {
            all.emplace_back(name, cells[at], name.starts_with('a') ? 10 : 15);
        }
    }
    return all;
}

namespace {

using depreciation::Category;
using periodic::BalanceTable;

/// Where one category's closing figures go. An empty name is no cell.
struct SummaryLine {
    Category category;
    std::string_view count;
    /// The line's own value.
    std::string_view value = {};
    /// The group's value, which sums its lines.
    std::string_view total = {};
    std::string_view area = {};
    std::string_view hectares = {};
};

using enum Category;

// Lines that share a `total` cell are summed in it: offices of 100, dormitories of 50 and other
// buildings of 30 leave 180 in `b2`, and their own values are not kept in this form.
constexpr SummaryLine plainLines[] = {
    {Land, "a11", "b1", "", "a12"},
    {LandImprovements, "a111", "b111"},
    {OfficeBuildings, "a211", "", "b2", "a212"},
    {Dormitories, "a221", "", "b2", "a222"},
    {OtherBuildings, "a231", "", "b2", "a232"},
    {Machinery, "a3", "b3"},
    {Ships, "a41", "", "b4"},
    {Aircraft, "a42", "", "b4"},
    {MotorVehicles, "a43", "", "b4"},
    {OtherTransport, "a44", "", "b4"},
    {Books, "a51", "", "b5"},
    {OtherMiscellaneous, "a52", "", "b5"},
    {NonConsumables, "a6", "b6"},
};

constexpr SummaryLine subRowLines[] = {
    {Land, "a11", "b1", "", "a12", "aa12"},
    {LandImprovements, "a111", "b111", "", "aa111"},
    {OfficeBuildings, "a211", "", "b2", "a212"},
    {Dormitories, "a221", "", "b2", "a222"},
    {OtherBuildings, "a231", "", "b2", "a232"},
    {Computers, "a314", "", "b3"},
    {Machinery, "a3", "", "b3"},
    {Ships, "a41", "", "b4"},
    {Aircraft, "a42", "", "b4"},
    {MotorVehicles, "a43", "", "b4"},
    {Motorcycles, "a45", "", "b4"},
    {OtherTransport, "a44", "", "b4"},
    {Books, "a51", "", "b5"},
    {OtherMiscellaneous, "a52", "", "b5"},
    {NonConsumables, "a6", "b6"},
};

// A building, transport or class 5 line names both a value and a total here, so `recordOf` writes
// its closing value twice: once alone and once within the group.
constexpr SummaryLine preciousLines[] = {
    {Land, "a11", "b1", "", "a12"},
    {LandImprovements, "a111", "b111"},
    {OfficeBuildings, "a211", "b211", "b2", "a212"},
    {Dormitories, "a221", "b221", "b2", "a222"},
    {OtherBuildings, "a231", "b231", "b2", "a232"},
    {Machinery, "a3", "b3"},
    {Ships, "a41", "b41", "b4"},
    {Aircraft, "a42", "b42", "b4"},
    {MotorVehicles, "a43", "b43", "b4"},
    {OtherTransport, "a44", "b44", "b4"},
    {Books, "a51", "b51", "b5"},
    {Class504, "a53", "b53", "b5"},
    {OtherMiscellaneous, "a52", "b52", "b5"},
    {NonConsumables, "a6", "b6"},
};

/// What sets one summary apart from the others.
struct SummaryForm {
    // A category on no line of the form stays in the balance table but reaches no cell, so
    // `classify` and `lines` have to agree.
    Category (*classify)(const Text& 編號);
    periodic::RealPropertyRules realProperty;
    std::span<const SummaryLine> lines;
    /// A building line's area is the floor area of its buildings held; otherwise its ledger lines' area.
    bool floorAreas;
    const char* layout;
};

SummaryForm formOf(CatalogueSummaryKind kind) {
    switch (kind) {
        case CatalogueSummaryKind::subRows:
            return {withComputersAndMotorcycles, eachBuildingApart, subRowLines, false, "a3/目錄_總表小計"};
        case CatalogueSummaryKind::precious:
            return {withClass504, {.buildingValuesTogether = false}, preciousLines, true, "a3/目錄_總表珍"};
        case CatalogueSummaryKind::plain: break;
    }
    // `plain` and any value outside the enumeration end here.
    return {wholeCategories, {}, plainLines, true, "a3/目錄_總表"};
}

/// The as-of date ends a period in which nothing happens, so the balance fill leaves every flow at 0 and
/// fills only the closing figures.
Period closingOnly(Date asOf) {
    // As of 30 June the period starts on 1 July and ends on 30 June, so whatever is dated by the
    // as-of day lies before the start.
    return {asOf.plusDays(1), asOf};
}

BalanceTable closingBalances(DataRoot& root, WorkArea area, const SummaryForm& form,
                             const CatalogueSummaryRequest& request) {
    const Period period = closingOnly(request.d2);
    BalanceTable table(root);
    for (const CombinedRow& range : combinedRows(root, area, request.reading)) {
        // An item reduced on the as-of day itself is no longer held, while one reduced the day
        // after still is.
        const bool held = range.新日 <= request.d2 && (range.減日.isEmpty() || range.減日 > request.d2);
        if (range.編號.isBlank() || !held) continue;
        periodic::結存(table[form.classify(range.編號)],
                       {.date = range.新日, .count = range.數量, .value = range.總價}, period.start);
    }
    if (holdsRealProperty(area))
        addLedgerLines(table, areaRows(ledgerTable, root, area, request.reading), period, form.realProperty);
    return table;
}

using BuildingKey = std::pair<Text, Text>;

/// The floor area, main building and annex, of each building line's buildings registered by the as-of date
/// and not reduced by it. A building counts once for each of its registering ledger lines, and is taken off
/// once for each reducing one.
std::map<Category, Decimal> floorAreas(DataRoot& root, WorkArea area, Date asOf, const Reading& reading) {
    std::map<BuildingKey, std::int64_t> registered;
    for (const LedgerLine& line : areaRows(ledgerTable, root, area, reading)) {
        if (line.s1 > asOf) continue;
        // The counts are summed per building first: one registering line gives 1, and a removal by
        // the same date brings it back to 0, which adds no area below.
        const int count = int(periodic::registersItem(line)) - int(periodic::removesItem(line));
        if (count != 0) registered[{line.編號.trimmed(), line.序.trimmed()}] += count;
    }
    std::map<Category, Decimal> areas;
    for (const Building& building : areaRows(buildingTable, root, area, reading)) {
        const Category category = depreciation::balanceCategoryOf(building.編號);
        const auto found = registered.find({building.編號.trimmed(), building.序.trimmed()});
        // A building whose lines neither register nor remove it has no entry in `registered`, and
        // it is passed over like one outside the building categories.
        if (!depreciation::allBuildings.has(category) || found == registered.end()) continue;
        // A main building of 100 and an annex of 20, registered once, add 120.
        areas[category] += (building.F081 + building.F082) * found->second;
    }
    return areas;
}

SummaryRecord recordOf(DataRoot& root, WorkArea area, const SummaryForm& form, const BalanceTable& balances,
                       Date asOf, const Reading& reading) {
    const std::map<Category, Decimal> floors =
        form.floorAreas ? floorAreas(root, area, asOf, reading) : std::map<Category, Decimal>();
    SummaryRecord record{.校名 = settings(root).校名};
    for (const SummaryLine& line : form.lines) {
        // A category that the table has no row for keeps its cells at 0.
        if (!findBalance(balances.rows(), depreciation::balanceKey(line.category))) continue;
        const BalanceFigures& closing = balances[line.category];
        record.cell(line.count) = closing.結數;
        if (!line.value.empty()) record.cell(line.value) = closing.結值;
        // Added, not assigned, because several lines can share the cell; the record's cells begin
        // at 0.
        if (!line.total.empty()) record.cell(line.total) += closing.結值;
        if (!line.area.empty()) {
            Decimal& area = record.cell(line.area) = closing.結面;
            if (form.floorAreas && depreciation::allBuildings.has(line.category)) {
                // A building category with no counted building gets 0 here, in place of the ledger
                // area that was just written.
                area = floors.contains(line.category) ? floors.at(line.category) : Decimal();
            }
        }
        if (!line.hectares.empty()) record.cell(line.hectares) = hectaresOf(closing.結面);
    }
    return record;
}

/// The value of every line, which the layout prints as the total.
Decimal totalValue(const SummaryRecord& record) {
    Decimal total;
    // `b111` is listed because improvements are not part of `b1`; `b211`, `b41`, `b51` and their
    // like are left out because the group cells already contain them.
    for (const char* line : {"b1", "b111", "b2", "b3", "b4", "b5", "b6"}) total += record.cell(line);
    return total;
}

}  // namespace

CatalogueSummary catalogueSummary(DataRoot& root, CatalogueSummaryKind kind,
                                  const CatalogueSummaryRequest& request) {
    const WorkArea area = currentArea(root);
    const SummaryForm form = formOf(kind);
    BalanceTable balances = closingBalances(root, area, form, request);
    // The record is complete before the transaction opens, so an unknown cell name raises its
    // error while the stored balances are still untouched.
    SummaryRecord record = recordOf(root, area, form, balances, request.d2, request.reading);

    Transaction transaction(root);
    saveBalances(root, balances.rows());
    transaction.commit();
    root.saveWorkTable("sql/總表", RowSet::of(record));

    // Both results are moved only after they have been stored; from here on the record has to be
    // read through `summary`.
    CatalogueSummary summary{
        .balances = std::move(balances), .record = std::move(record), .preview = request.y == toPreview};
    if (!isPrinted(request.y)) return summary;
    summary.report = reportOf(
        root, form.layout, RowSet::of(summary.record),
        {{"d2", request.d2},
         {"y", request.y},
         {"年", request.年},
         {"bt", totalValue(summary.record)},
         // The summary has no seal flag of its own: like the statements, it always carries the seals.
         {"印", 1}});
    return summary;
}

}  // namespace vurevidi::legacy
