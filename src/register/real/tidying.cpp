/*
 * Rewrites outdated texts and fills gaps in the land, building and ledger tables, in one
 * transaction when the screen opens and another when it is left. The corrections set fixed values,
 * fill areas that are still zero or remove idle lines, so running them again on the same data
 * changes nothing further.
 */
#include "register/real/tidying.h"

#include <map>

#include "records/installation.h"
#include "records/property_number.h"
#include "register/real/ledger.h"

namespace vurevidi::real {
namespace {

/// Sets `field` in every row whose `tested` begins with `start`.
template <class Row>
void setWhereBegins(Table<Row>& table, Text Row::*tested, const Text& start, Text Row::*field,
                    const Text& text) {
    // The whole field is replaced, not just the matching start, and `tested` may be the same
    // member as `field`, as with the counties.
    table.updateIf([&](const Row& row) { return (row.*tested).beginsWith(start); },
                   [&](Row& row) { row.*field = text; });
}

/// These counties became municipalities.
template <class Row>
void renameCounties(Table<Row>& table, Text Row::*county) {
    const std::map<Text, Text> renamed{
        {"台北縣", "新北市"}, {"台中縣", "台中市"}, {"台南縣", "台南市"}, {"高雄縣", "高雄市"}};
    for (const auto& [former, present] : renamed) setWhereBegins(table, county, former, county, present);
}

void fillBuildingAreas(const RealTables& tables) {
    const auto buildings = byItemKey(tables.buildings);
    tables.ledger.updateIf(
        [&](const LedgerLine& line) {
            // Just registration lines whose area is still zero qualify, so an area already entered
            // is kept.
            return isBuilding(line.編號) && line.s6.trimmedEquals(registration) && line.s3.isZero();
        },
        [&](LedgerLine& line) {
            // A line without a matching building stays as it is.
            if (const Building* building = buildings.first(keyOf(line))) line.s3 = building->F081;
        });
}

}  // namespace

void tidyOnOpening(const RealTables& tables) {
    Transaction transaction(tables.root);
    // Comes first, so that the corrections below work on upgraded tables.
    upgradeRealTables(tables.root, tables.area);
    setWhereBegins(tables.land, &Land::b01種, "其他", &Land::b01種a, "99");
    setWhereBegins(tables.land, &Land::a11使, "機構", &Land::a11使, "機關");
    fillBuildingAreas(tables);
    renameCounties(tables.land, &Land::a02);
    renameCounties(tables.buildings, &Building::F012);
    transaction.commit();
}

void tidyOnLeaving(const RealTables& tables) {
    Transaction transaction(tables.root);
    const Text town = "新竹市";
    tables.land.updateIf([&](const Land& land) { return land.a03 == town; },
                         [](Land& land) { land.a03a = "01"; });
    tables.ledger.removeIf(changesNothing);
    transaction.commit();
}

}  // namespace vurevidi::real
