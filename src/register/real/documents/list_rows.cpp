/*
 * Adds up the ledger lines of each item and turns the sums into list rows. Two balances run side
 * by side: the one for the period fills the row, the one over all dates tells whether the item was
 * reduced. Land and improvements then lose the rows that come to nothing. Buildings take a path of
 * their own, because their area is the held share and their zoning comes from the land register.
 */
#include "register/real/documents/list_rows.h"

#include <map>
#include <utility>

#include "register/real/ledger.h"
#include "register/real/share.h"
#include "register/real/wording.h"
#include "register/real/work_fields.h"

namespace vurevidi::real {
namespace {

enum class Reduced { LeftOut, Kept };

/// The items that have a line in the period, by `號`.
template <ItemType Item>
std::vector<ListRow<Item>> itemsWithLines(const RealTables& tables, const DateRange& dates, Reduced reduced) {
    struct Sums {
        const Item* inPeriod = nullptr;
        Balance period, allTime;
    };
    // The map's order by number becomes the order of the rows.
    std::map<Text, Sums> byNumber;
    forEachLine(tableOf<Item>(tables), tables.ledger, [&](const Item& item, const LedgerLine& line) {
        Sums& sums = byNumber[numberText(keyOf(item))];
        // Added before the date test, so that a reduction outside the period still keeps the item
        // out of the held lists.
        sums.allTime.add(line);
        if (!dates.contains(line.s1)) return;
        sums.inPeriod = &item;
        sums.period.add(line);
    });

    std::vector<ListRow<Item>> rows;
    for (const auto& [number, sums] : byNumber) {
        // Without a line in the period the pointer is still null, and the item gets no row.
        if (sums.inPeriod && (reduced == Reduced::Kept || !sums.allTime.reduced))
            rows.push_back({*sums.inPeriod, number, sums.period.area, sums.period.amount});
    }
    return rows;
}

template <ItemType Item>
std::vector<ListRow<Item>> changedItems(const RealTables& tables, const DateRange& dates, Reduced reduced) {
    auto rows = itemsWithLines<Item>(tables, dates, reduced);
    // Both have to be 0: a row with area 0 and amount 300 stays.
    std::erase_if(rows, [](const ListRow<Item>& row) { return row.s3.isZero() && row.s4.isZero(); });
    return rows;
}

/// A section, and a parcel's parent number and sub-number written together.
using ParcelKey = std::pair<Text, Text>;

ParcelKey parcelKeyOf(const Land& land) {
    return {land.a04段.trimmed(), land.a05本.trimmed() + land.a05子.trimmed()};
}

ParcelKey firstParcelOf(const Building& building) {
    // Brings the number to the form of `parcelKeyOf`: "0101-0002" becomes "01010002", as do "0101"
    // and "0002" there.
    return {building.H011.trimmed(), withoutBlanks(building.H02).replaced("-", "")};
}

}  // namespace

Fields BuildingListRow::fields() const {
    return followedBy(ListRow::fields(), {FIELD(F, sumWidth, 2), FIELD(a11使, 20), FIELD(a11編, 20)});
}

std::vector<ListRow<Land>> heldLand(const RealTables& tables, const DateRange& dates) {
    return changedItems<Land>(tables, dates, Reduced::LeftOut);
}

std::vector<ListRow<LandImprovement>> heldImprovements(const RealTables& tables, const DateRange& dates) {
    return changedItems<LandImprovement>(tables, dates, Reduced::LeftOut);
}

std::vector<BuildingListRow> heldBuildings(const RealTables& tables, const DateRange& dates) {
    const Index<Land, ParcelKey> parcels(tables.land, parcelKeyOf);
    std::vector<BuildingListRow> rows;
    // Not `changedItems`, which would judge by s3; here the share of the floor area decides.
    for (ListRow<Building>& building : itemsWithLines<Building>(tables, dates, Reduced::LeftOut)) {
        const Decimal area = shareOf(building).of(floorArea(building));
        if (area.isZero() && building.s4.isZero()) continue;
        const Land* parcel = parcels.first(firstParcelOf(building));
        // The area and the parcel are found first, because the building is moved away here.
        rows.push_back(
            {std::move(building), area, parcel ? parcel->a11使 : Text(), parcel ? parcel->a11編 : Text()});
    }
    return rows;
}

std::vector<ListRow<Land>> changedLand(const RealTables& tables, const DateRange& dates) {
    return changedItems<Land>(tables, dates, Reduced::Kept);
}

}  // namespace vurevidi::real
