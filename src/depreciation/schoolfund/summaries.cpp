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

constexpr std::size_t positionOf(std::string_view code) {
    return std::ranges::find(SummaryRow::lineCodes, code) - SummaryRow::lineCodes.begin();
}

constexpr std::size_t landLine = positionOf("1"), miscellaneousLine = positionOf("5");
constexpr std::size_t securitiesLine = positionOf("8"), noLine = SummaryRow::lineCodes.size();

std::size_t lineOf(const Text& 編號) {
    const std::string_view key = balanceKey(depreciation::balanceCategoryOf(編號)).bytes();
    return positionOf(isRealProperty(編號) ? key : key.substr(0, 1));
}

/// Calls `count(row, line)` for each row that a summary counts.
void forEachCounted(const Rows& rows, auto count) {
    std::set<depreciation::RowKey> reduced;
    for (const Row& row : rows) {
        if (row.數量 < 0 && isRealProperty(row.編號)) reduced.insert(row.item());
    }
    for (const Row& row : rows) {
        const std::size_t line = lineOf(row.編號);
        if (line != noLine && !(isRealProperty(row.編號) && reduced.contains(row.item()))) count(row, line);
    }
}

Measures measuresOf(const Row& row, Decimal cost, Date periodEnd) {
    const bool hasBegun = row.isCarried() && !row.折日.isEmpty() && row.折日 < periodEnd;
    return {cost, hasBegun ? row.上月 - row.本月 : 0, cost - row.本月, row.本月};
}

void takeFromSnapshot(std::map<Text, SummaryRow>& bySource, Fund fund, std::span<const AssetEntry> snapshot) {
    const depreciation::Totals land = totalsOf(snapshot, [](const AssetEntry& entry) {
        return isLand(entry.編號) && belongsTo(entry, Fund::Custodial);
    });
    for (auto& [source, row] : bySource) {
        row.lines[miscellaneousLine].cost = row.lines[miscellaneousLine].bookValue = 0;
        if (fund != Fund::Custodial) continue;
        const bool holdsLand = source.beginsWith(fund_kind::custodial);
        row.lines[landLine].cost = holdsLand ? land.金額 : 0;
        row.lines[landLine].bookValue = holdsLand ? land.金額 - land.本月折舊 : 0;
    }
    for (const AssetEntry& entry : snapshot) {
        if (!belongsTo(entry, fund) || !depreciation::allMiscellaneous.takes(entry.編號)) continue;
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
    forEachCounted(rows, [&](const Row& row, std::size_t line) {
        bySource[row.源.trimmed()].lines[line] +=
            measuresOf(row, fund == Fund::Custodial ? row.總 : row.總價, periodEnd);
    });
    takeFromSnapshot(bySource, fund, snapshot);

    Summary summary;
    SummaryRow all{.來源 = totalCaption};
    for (auto& [source, row] : bySource) {
        row.來源 = source;
        for (std::size_t line = 0; line < row.lines.size(); ++line) {
            if (line != securitiesLine) row.total += row.lines[line];
            all.lines[line] += row.lines[line];
        }
        all.total += row.total;
        summary.push_back(row);
    }
    summary.push_back(all);
    return summary;
}

Summary summaryByUnit(const Rows& rows, Date periodEnd) {
    struct Group {
        SummaryRow row;
        std::size_t firstLine = noLine;
    };
    std::map<std::pair<Text, Text>, Group> groups;
    forEachCounted(rows, [&](const Row& row, std::size_t line) {
        if (line == securitiesLine) return;
        Group& group = groups[{row.源.trimmed(), row.使用.trimmed()}];
        const Measures measures = measuresOf(row, row.總價, periodEnd);
        group.row.lines[line] += measures;
        group.row.total += measures;
        group.firstLine = std::min(group.firstLine, line);
    });

    std::vector<Group> ordered;
    for (auto& [key, group] : groups) {
        std::tie(group.row.來源, group.row.使用) = key;
        ordered.push_back(group);
    }
    sortBy(ordered, [](const Group& group) { return std::tie(group.row.來源, group.firstLine); });
    Summary summary;
    for (const Group& group : ordered) summary.push_back(group.row);
    return summary;
}

Summary amortisationSummary(const Rows& rows) {
    std::map<Text, Measures> bySource;
    Summary subsidies{{.來源 = "其他補助"}, {.來源 = "民間補助"}};
    SummaryRow all{.來源 = totalCaption};
    for (const Row& row : rows) {
        const Measures measures{row.總價, row.上月 > 0 ? row.上月 - row.本月 : 0, row.總價 - row.本月,
                                row.本月};
        bool isSubsidised = false;
        for (SummaryRow& subsidy : subsidies) {
            if (!row.s5.contains(subsidy.來源)) continue;
            subsidy.total += measures;
            isSubsidised = true;
        }
        if (!isSubsidised) bySource[row.源.trimmed()] += measures;
        all.total += measures;
    }

    Summary summary;
    for (const auto& [source, measures] : bySource) summary.push_back({.來源 = source, .total = measures});
    summary.insert(summary.end(), subsidies.begin(), subsidies.end());
    summary.push_back(all);
    return summary;
}

RowSet saveSummary(DataRoot& root, Summary summary, SummaryShape shape) {
    const std::string_view leftOut = shape == SummaryShape::ByUnit ? "b8" : "使用";
    std::vector<std::string> columns;
    for (const FieldSpec& field : fieldsOf<SummaryRow>()) {
        if (!field.name.starts_with(leftOut)) columns.push_back(field.name);
    }
    const RowSet table = RowSet(std::move(summary)).select(columns);
    root.saveWorkTable(summaryTable, table);
    return table;
}

SummaryShape savedSummaryShape(DataRoot& root) {
    const bool hasUnits = root.hasTable(summaryTable) && findField(root.read(summaryTable).fields(), "使用");
    return hasUnits ? SummaryShape::ByUnit : SummaryShape::BySource;
}

}  // namespace vurevidi::schoolfund
