/*
 * Moves the holdings of one catalogue number to another, together with their reductions, value
 * changes and batches, area by area in one transaction. An area where the serials of the two
 * numbers overlap keeps its rows and is returned to the caller.
 */
#include "shell/maintenance/air_conditioners.h"

#include <algorithm>

#include "records/movable.h"
#include "records/property_number.h"

namespace vurevidi::shell {
namespace {

constexpr auto standardNumber = "501010603", movedNumber = "501010603A";
constexpr int standardLife = 9, movedLife = 5;

void updateCatalogue(Table<CatalogueItem>& catalogue) {
    const CatalogueIndex index(catalogue);
    // An entry that is already there keeps its own name, life and unit.
    if (!index.find(movedNumber))
        catalogue.append({.編號 = movedNumber, .品名 = "冷(暖)氣機", .年限 = movedLife, .單位 = "架"});
    if (const auto id = index.idOf(standardNumber))
        catalogue.update(*id, [](CatalogueItem& item) { item.年限 = standardLife; });
}

std::vector<SerialRange> ascendingRanges(const Table<Holding>& holdings, const Text& number) {
    std::vector<SerialRange> ranges;
    for (const Holding& holding : holdings) {
        if (holding.編號.trimmedEquals(number)) ranges.push_back(rangeOf(holding));
    }
    std::ranges::sort(ranges);
    return ranges;
}

bool serialsCollide(const Table<Holding>& holdings) {
    const auto moving = ascendingRanges(holdings, standardNumber),
               taken = ascendingRanges(holdings, movedNumber);
    // Both lists ascend, so the range that ends first can meet nothing further and is passed. With
    // 1 to 5 and 10 to 12 moving against 6 to 8 and 11 to 15 taken, the third comparison finds the
    // overlap.
    for (auto a = moving.begin(), b = taken.begin(); a != moving.end() && b != taken.end();) {
        if (a->overlaps(*b)) return true;
        ++(a->last < b->last ? a : b);
    }
    return false;
}

template <RowType Row>
void renumber(Table<Row>& table) {
    const Text from = standardNumber, to = movedNumber;
    table.updateIf([&](const Row& row) { return row.編號.trimmedEquals(from); },
                   [&](Row& row) { row.編號 = to; });
}

}  // namespace

std::vector<WorkArea> changeAirConditionerCode(DataRoot& root) {
    std::vector<WorkArea> skipped;
    Transaction transaction(root);
    for (const WorkArea area : workAreas) {
        const MovableTables tables(root, area);
        // The catalogue is brought up to date even in an area that is then skipped.
        updateCatalogue(tables.catalogue);
        if (serialsCollide(tables.holdings)) {
            skipped.push_back(area);
            continue;
        }
        // The four tables change together, since their rows refer to each other by number.
        renumber(tables.holdings);
        renumber(tables.reductions);
        renumber(tables.valueChanges);
        renumber(tables.batches);
    }
    transaction.commit();
    return skipped;
}

}  // namespace vurevidi::shell
