#pragma once

#include <vector>

#include "register/real/documents/date_range.h"
#include "register/real/documents/item_lines.h"
#include "register/real/work_fields.h"

/// The rows of the detail lists: one for each item, with what its ledger lines changed in a period.
namespace vurevidi::real {

template <ItemType Item>
struct ListRow : Item {
    Text 號;
    /// The period's changes of area and amount. They are balances only over all dates.
    Decimal s3, s4;

    Fields fields() const {
        return followedBy(Item::fields(),
                          {FIELD(號, numberTextWidth), FIELD(s3, sumWidth, 2), FIELD(s4, sumWidth)});
    }
};

struct BuildingListRow : ListRow<Building> {
    /// The held share of the floor area.
    Decimal F;
    /// Zoning and land-use designation of its first parcel, if the land register has that parcel.
    Text a11使, a11編;

    Fields fields() const;
};

/// What is still held, by `號`. An item that was reduced at any date has no row, and neither has one whose
/// area and amount are both 0.
std::vector<ListRow<Land>> heldLand(const RealTables& tables, const DateRange& dates);
std::vector<ListRow<LandImprovement>> heldImprovements(const RealTables& tables, const DateRange& dates);
std::vector<BuildingListRow> heldBuildings(const RealTables& tables, const DateRange& dates);

/// As `heldLand`, but with the reduced parcels.
std::vector<ListRow<Land>> changedLand(const RealTables& tables, const DateRange& dates);

}  // namespace vurevidi::real
