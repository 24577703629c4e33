/*
 * Keeps one property source for each using unit and carries it over to the holdings.
 * `synchroniseSourceMap` derives the units from the holdings, `assignSource` fills in their
 * sources, and `copySourcesToHoldings` writes these back. Units are compared by trimmed text
 * throughout, so padding does not split a unit in two.
 */
#include "depreciation/worksheet/source_map.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include "common/value/queries.h"

namespace vurevidi::worksheet {

void synchroniseSourceMap(DataRoot& root, WorkArea area) {
    Transaction transaction(root);
    Table<Holding>& holdings = holdingTable(root, area);
    const Text noUnit = "未列單位";
    // This comes before the units are collected, so that the placeholder unit gets a map row like
    // any other.
    holdings.updateIf([](const Holding& holding) { return holding.使用.isBlank(); },
                      [&](Holding& holding) { holding.使用 = noUnit; });

    std::set<Text> units;
    for (const Holding& holding : holdings) units.insert(holding.使用.trimmed());
    Table<UnitSource>& map = unitSources(root);
    map.removeIf([&](const UnitSource& row) { return !units.contains(row.使用.trimmed()); });
    // What remains in `units` are those still without a row. With holdings of A and B and a map of
    // B and C, C is removed, B is struck from the set, and A is appended with a blank source.
    for (const UnitSource& row : map) units.erase(row.使用.trimmed());
    for (const Text& unit : units) map.append({unit, {}});
    transaction.commit();
}

std::vector<UnitSource> sortedSourceMap(DataRoot& root, bool onlyWithoutSource) {
    auto rows = where(unitSources(root).rows(),
                      [&](const UnitSource& row) { return !onlyWithoutSource || row.來源.isBlank(); });
    sortBy(rows, &UnitSource::使用);
    return rows;
}

void assignSource(DataRoot& root, const Text& unit, const Text& source) {
    Table<UnitSource>& map = unitSources(root);
    // A unit without a map row is passed over; no row is added for it here.
    const auto id = map.find([&](const UnitSource& row) { return row.使用.trimmedEquals(unit); });
    if (id) map.update(*id, [&](UnitSource& row) { row.來源 = source; });
}

namespace {

// The blank step stands first: `listMapSources` skips the first entry, and `steppedSource` wraps
// round to it.
const std::array<Text, 3> sourceCycle{Text(), "行政管理", "教學訓輔"};

}  // namespace

Text steppedSource(const Text& source) {
    const std::array<Text, 3>& cycle = sourceCycle;
    const auto at = std::ranges::find_if(cycle, [&](const Text& step) { return source.trimmedEquals(step); });
    if (at == cycle.end()) return source;
    return at + 1 == cycle.end() ? cycle.front() : *(at + 1);
}

void listMapSources(DataRoot& root) {
    if (!propertySources.exists(root)) propertySources.write(root, {});
    Table<PropertySource>& list = propertySources(root);
    std::set<Text> listed;
    for (const PropertySource& row : list) listed.insert(row.來源.trimmed());
    std::vector<Text> wanted(sourceCycle.begin() + 1, sourceCycle.end());
    for (const UnitSource& row : unitSources(root)) wanted.push_back(row.來源.trimmed());
    for (const Text& source : wanted) {
        // `listed` grows with each insertion, so a source already in the list, or wanted twice by
        // the map, is appended no second time.
        if (!source.isBlank() && listed.insert(source).second) list.append({source});
    }
}

void copySourcesToHoldings(DataRoot& root, WorkArea area, HeldSources held) {
    const auto mayChange = [&](const Text& source) {
        return held == HeldSources::Overwrite || source.isBlank();
    };
    // Two rows for one unit act one after the other.
    std::unordered_map<Text, Text> sourceOfUnit;
    for (const UnitSource& row : unitSources(root)) {
        // With sources A and then B for one unit, `Keep` settles on A, the first that is not
        // blank, and `Overwrite` on B, the last.
        if (Text& source = sourceOfUnit[row.使用.trimmed()]; mayChange(source)) source = row.來源;
    }
    holdingTable(root, area)
        .updateIf(
            [&](const Holding& holding) {
                // Under `Keep` a holding with a source is left alone. A holding whose unit has no
                // map row keeps what it has under either choice, and one that already has the
                // mapped source is not updated.
                if (!mayChange(holding.來源)) return false;
                const auto mapped = sourceOfUnit.find(holding.使用.trimmed());
                return mapped != sourceOfUnit.end() && mapped->second != holding.來源;
            },
            [&](Holding& holding) { holding.來源 = sourceOfUnit.at(holding.使用.trimmed()); });
}

}  // namespace vurevidi::worksheet
