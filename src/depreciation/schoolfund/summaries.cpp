/*
 * Adds up worksheet rows into summary rows by property source, or by source and using unit, with
 * one set of measures per category line. `lineOf` picks the line of a property number and
 * `forEachCounted` passes on the rows that count, so the three summaries with category lines share
 * the same choice of rows. The amortisation summary bypasses both and fills totals alone.
 * `saveSummary` then drops the columns that a shape does not show and writes the one work table
 * that all the shapes share.
 */
#include "depreciation/schoolfund/summaries.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "common/value/queries.h"
#include "depreciation/engine/totals.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::AssetEntry;
using worksheet::Row;
using worksheet::Rows;
namespace fund_kind = depreciation::fund_kind;

constexpr std::string_view summaryTable = "sql/折總";
const Text totalCaption = "合計";

// An unknown code gives the size of the array, which is the value of `noLine`. So "1" gives 0, "5"
// gives 7, "8" gives 9, and "6" gives 10, meaning that the row has no line.
constexpr std::size_t positionOf(std::string_view code) {
    return std::ranges::find(SummaryRow::lineCodes, code) - SummaryRow::lineCodes.begin();
}

constexpr std::size_t landLine = positionOf("1"), miscellaneousLine = positionOf("5");
constexpr std::size_t booksLine = positionOf("50"), securitiesLine = positionOf("8");
constexpr std::size_t noLine = SummaryRow::lineCodes.size();

std::size_t lineOf(const Text& 編號, const SummaryRules& rules) {
    // With this rule a building whose number starts with 20104 goes to line "2", while 20103 and
    // 20106 go to the lines of those names.
    if (rules.linesBuildingsByClass && isBuilding(編號)) {
        const std::string buildingClass = 編號.bytes().substr(0, 5);
        return positionOf(
            buildingClass == "20103" || buildingClass == "20106" ? std::string_view(buildingClass) : "2");
    }
    // The key's bytes are kept: a view of them would outlive the text they came from.
    const std::string key = balanceKey(depreciation::balanceCategoryOf(編號)).bytes();
    // Real property is looked up by its whole key, anything else by the first character: a key
    // "31" that is not real property lands on line "3".
    const std::size_t line =
        positionOf(isRealProperty(編號) ? std::string_view(key) : std::string_view(key).substr(0, 1));
    return line == securitiesLine && !rules.countsSecurities ? noLine : line;
}

/// Calls `count(row, line)` for each row that a summary counts.
void forEachCounted(const Rows& rows, const SummaryRules& rules, auto count) {
    // Collected in a pass of its own, because the reduction may come after other rows of the same
    // item. An item with the quantities 1 and then -1 loses both rows, where a single pass would
    // already have counted the first.
    std::set<depreciation::RowKey> reduced;
    for (const Row& row : rows) {
        if (row.數量 < 0 && rules.leavesWithReduction(row.編號)) reduced.insert(row.item());
    }
    for (const Row& row : rows) {
        const std::size_t line = lineOf(row.編號, rules);
        if (line != noLine && !(rules.leavesWithReduction(row.編號) && reduced.contains(row.item())))
            count(row, line);
    }
}

/// Every line but those that stand beside the total.
Measures totalOf(const SummaryRow& row) {
    Measures total;
    for (std::size_t line = 0; line < row.lines.size(); ++line) {
        if (line != securitiesLine && line != booksLine) total += row.lines[line];
    }
    return total;
}

/// A book on the line of its own, which shows no depreciation.
Measures bookMeasuresOf(const Row& row) {
    return {.cost = row.總價, .accumulated = row.總價 - row.本月, .bookValue = row.本月};
}

Measures measuresOf(const Row& row, Decimal cost, Date periodEnd) {
    // Depreciation shows only for a carried row whose 折日 lies strictly before the period's end; a
    // date equal to it gives 0. With cost 1000, 上月 700 and 本月 650, a row that has begun gives
    // depreciation 50, accumulated 350 and book value 650, and one that has not gives 0 with the
    // other figures unchanged.
    const bool hasBegun = row.isCarried() && !row.折日.isEmpty() && row.折日 < periodEnd;
    return {cost, hasBegun ? row.上月 - row.本月 : 0, cost - row.本月, row.本月};
}

void takeFromSnapshot(std::map<Text, SummaryRow>& bySource, Fund fund, std::span<const AssetEntry> snapshot) {
    const depreciation::Totals land = totalsOf(snapshot, [](const AssetEntry& entry) {
        return isLand(entry.編號) && belongsTo(entry, Fund::Custodial);
    });
    for (auto& [source, row] : bySource) {
        // Cost and book value are refilled from the snapshot below, while depreciation and
        // accumulated depreciation stay as the worksheet gave them.
        row.lines[miscellaneousLine].cost = row.lines[miscellaneousLine].bookValue = 0;
        if (fund != Fund::Custodial) continue;
        const bool holdsLand = source.beginsWith(fund_kind::custodial);
        row.lines[landLine].cost = holdsLand ? land.金額 : 0;
        row.lines[landLine].bookValue = holdsLand ? land.金額 - land.本月折舊 : 0;
    }
    for (const AssetEntry& entry : snapshot) {
        if (!belongsTo(entry, fund) || !depreciation::allMiscellaneous.takes(entry.編號)) continue;
        // Looked up with `find`, so an entry whose source has no row from the worksheet is passed
        // over and adds no new row.
        if (const auto row = bySource.find(entry.來源.trimmed()); row != bySource.end()) {
            row->second.lines[miscellaneousLine] += {.cost = entry.金額, .bookValue = entry.bookValue()};
        }
    }
}

}  // namespace

Measures& Measures::operator+=(const Measures& other) {
    cost += other.cost;
    depreciation += other.depreciation;
    accumulated += other.accumulated;
    bookValue += other.bookValue;
    return *this;
}

Fields SummaryRow::fields() const {
    Fields all{FIELD(來源, 20), FIELD(使用, 20)};
    const auto add = [&](const std::string& code, const Measures& measures) {
        // Other code depends on these names: `saveSummary` drops the columns that start with "b8",
        // and the allocation statement adds up "b20103b", "b20106b" and "b2b".
        all.emplace_back("b" + code + "a", measures.cost, Row::amountWidth);
        all.emplace_back("b" + code + "b", measures.depreciation, Row::amountWidth);
        all.emplace_back("b" + code + "c", measures.accumulated, Row::amountWidth);
        all.emplace_back("b" + code + "d", measures.bookValue, Row::amountWidth);
    };
    for (std::size_t line = 0; line < lines.size(); ++line) add(lineCodes[line], lines[line]);
    add("", total);
    return all;
}

Summary summaryBySource(const Rows& rows, Fund fund, Date periodEnd, std::span<const AssetEntry> snapshot) {
    std::map<Text, SummaryRow> bySource;
    forEachCounted(rows, schoolFundSummary, [&](const Row& row, std::size_t line) {
        bySource[row.源.trimmed()].lines[line] +=
            measuresOf(row, fund == Fund::Custodial ? row.總 : row.總價, periodEnd);
    });
    // Has to come before the totals are formed, or they would be made from the worksheet's cost
    // and book value.
    takeFromSnapshot(bySource, fund, snapshot);

    Summary summary;
    SummaryRow all{.來源 = totalCaption};
    for (auto& [source, row] : bySource) {
        row.來源 = source;
        for (std::size_t line = 0; line < row.lines.size(); ++line) {
            // Securities stay out of the total here, and so out of the total row's total, which is
            // summed from these. Their own line is still added up in the total row.
            if (line != securitiesLine) row.total += row.lines[line];
            all.lines[line] += row.lines[line];
        }
        all.total += row.total;
        summary.push_back(row);
    }
    // Added even when nothing was counted, so a summary of no rows consists of "合計" alone.
    summary.push_back(all);
    return summary;
}

Summary summaryByUnit(const Rows& rows, Date periodEnd, const SummaryRules& rules) {
    struct Group {
        SummaryRow row;
        std::size_t firstLine = noLine;
    };
    std::map<std::pair<Text, Text>, Group> groups;
    forEachCounted(rows, rules, [&](const Row& row, std::size_t line) {
        // Must come before the lookup below, which creates a missing group: a source with nothing
        // but securities would otherwise get an empty row.
        if (line == securitiesLine) return;
        Group& group = groups[{row.源.trimmed(), row.使用.trimmed()}];
        const Measures measures = measuresOf(row, row.總價, periodEnd);
        group.row.lines[line] += measures;
        group.row.total += measures;
        group.firstLine = std::min(group.firstLine, line);
    });
    if (rules.countsBooksApart) {
        // Grouped by the source that the register gives them, and shown under the worksheet's.
        std::map<std::pair<Text, Text>, std::pair<Measures, const Row*>> books;
        for (const Row& row : rows) {
            if (!isBook(row.編號)) continue;
            auto& [measures, last] = books[{row.來源.trimmed(), row.使用.trimmed()}];
            measures += bookMeasuresOf(row);
            // The group is later shown under the 源 of its last row, so the order of the rows
            // matters if they differ. The pointer stays valid because `rows` is not changed.
            last = &row;
        }
        for (const auto& [key, book] : books) {
            Group& group = groups[{book.second->源.trimmed(), book.second->使用.trimmed()}];
            group.row.lines[booksLine] += book.first;
            group.firstLine = std::min(group.firstLine, miscellaneousLine);
        }
    }

    std::vector<Group> ordered;
    for (auto& [key, group] : groups) {
        std::tie(group.row.來源, group.row.使用) = key;
        ordered.push_back(group);
    }
    // Within a source, groups follow the position of their first line in `lineCodes`. There 20103
    // comes before 2, unlike in `summaryOfSourcesAtCost`, which compares the codes as texts.
    sortBy(ordered, [](const Group& group) { return std::tie(group.row.來源, group.firstLine); });
    Summary summary;
    for (const Group& group : ordered) summary.push_back(group.row);
    return summary;
}

Summary summaryOfSourcesAtCost(const Rows& rows, Date periodEnd, const SummaryRules& rules) {
    std::map<Text, std::pair<std::string_view, SummaryRow>> bySource;
    const auto rowOf = [&](const Text& source, std::size_t line) -> SummaryRow& {
        auto [entry, isNew] = bySource.try_emplace(source, SummaryRow::lineCodes[line], SummaryRow{});
        entry->second.first = std::min(entry->second.first, std::string_view(SummaryRow::lineCodes[line]));
        return entry->second.second;
    };
    forEachCounted(rows, rules, [&](const Row& row, std::size_t line) {
        rowOf(row.源.trimmed(), line).lines[line] += measuresOf(row, row.總價, periodEnd);
    });
    if (rules.countsBooksApart) {
        for (const Row& row : rows) {
            if (isBook(row.編號))
                rowOf(row.源.trimmed(), miscellaneousLine).lines[booksLine] += bookMeasuresOf(row);
        }
    }

    Summary summary;
    for (auto& [source, entry] : bySource) {
        entry.second.來源 = source;
        entry.second.total = totalOf(entry.second);
        summary.push_back(entry.second);
    }
    // Finds the sort key again through 來源, which is why the loop above must set that field before
    // it copies the row.
    sortBy(summary, [&](const SummaryRow& row) { return bySource.at(row.來源).first; });
    return summary;
}

Summary amortisationSummary(const Rows& rows) {
    std::map<Text, Measures> bySource;
    Summary subsidies{{.來源 = "其他補助"}, {.來源 = "民間補助"}};
    SummaryRow all{.來源 = totalCaption};
    for (const Row& row : rows) {
        // With 總價 600, 上月 450 and 本月 400 the row gives depreciation 50, accumulated 200 and book
        // value 400. Where 上月 is 0 there is nothing to subtract from, and depreciation is 0.
        const Measures measures{row.總價, row.上月 > 0 ? row.上月 - row.本月 : 0, row.總價 - row.本月,
                                row.本月};
        bool isSubsidised = false;
        for (SummaryRow& subsidy : subsidies) {
            if (!row.s5.contains(subsidy.來源)) continue;
            subsidy.total += measures;
            isSubsidised = true;
        }
        // A subsidised row is kept out of its own source, but the grand total below takes every
        // row once.
        if (!isSubsidised) bySource[row.源.trimmed()] += measures;
        all.total += measures;
    }

    Summary summary;
    for (const auto& [source, measures] : bySource) summary.push_back({.來源 = source, .total = measures});
    // Both subsidy rows appear even at zero, so an empty worksheet still gives three rows.
    summary.insert(summary.end(), subsidies.begin(), subsidies.end());
    summary.push_back(all);
    return summary;
}

RowSet saveSummary(DataRoot& root, Summary summary, SummaryShape shape) {
    const bool keepsUnits = shape == SummaryShape::ByUnit, keepsSecurities = shape == SummaryShape::BySource;
    std::vector<std::string> columns;
    for (const FieldSpec& field : fieldsOf<SummaryRow>()) {
        // `ByUnit` keeps 使用 and loses the securities, `BySource` does the reverse, and
        // `BySourceAlone` loses both.
        const bool isLeftOut =
            (!keepsUnits && field.name == "使用") || (!keepsSecurities && field.name.starts_with("b8"));
        if (!isLeftOut) columns.push_back(field.name);
    }
    const RowSet table = RowSet(std::move(summary)).select(columns);
    root.saveWorkTable(summaryTable, table);
    return table;
}

SummaryShape savedSummaryShape(DataRoot& root) {
    // The table is read only if it exists. A table saved as `BySourceAlone` has no 使用 either and
    // is reported as `BySource`.
    const bool hasUnits = root.hasTable(summaryTable) && findField(root.read(summaryTable).fields(), "使用");
    return hasUnits ? SummaryShape::ByUnit : SummaryShape::BySource;
}

}  // namespace vurevidi::schoolfund
