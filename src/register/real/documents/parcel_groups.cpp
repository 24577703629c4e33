/*
 * Turns a parcel choice into output: the distinct trimmed values of a grouping field, or the cards
 * of the parcels the choice takes, with a null field when no grouping is chosen.
 */
#include "register/real/documents/parcel_groups.h"

#include "common/value/queries.h"

namespace vurevidi::real {

std::vector<Text> groupsOf(const Table<Land>& parcels, const ParcelGrouping& grouping) {
    return distinctTexts(parcels, [&](const Land& parcel) { return grouping.groupOf(parcel); });
}

Cards cardsOfGroups(const RealTables& tables, const ParcelChoice& choice) {
    return cardsOfParcels(tables,
                          where(tables.land, [&](const Land& parcel) { return choice.takes(parcel); }),
                          choice.isGrouped() ? choice.grouping().field : nullptr);
}

}  // namespace vurevidi::real
