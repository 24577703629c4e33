#pragma once

#include <vector>

#include "records/lists.h"
#include "records/work_area.h"

/// The made-up school. No person, firm, brand or number in it is real.
namespace vurevidi::sample {

/// A using unit, with those who keep its property and where.
struct Unit {
    Text name;
    std::vector<Text> custodians, rooms;
    /// The property source of what it acquires.
    Text source;
};

/// Something that the school buys again and again.
struct Goods {
    Text number;
    /// Against the other goods of its work area.
    int frequency = 1;
    int lowestPrice = 0, highestPrice = 0;
    int mostAtOnce = 1;
    std::vector<Text> brands, models;
    Text accessories = {};
};

struct School {
    Text name = "國立青嵐高級工商職業學校";
    Date firstEntry = Date::roc(100, 1, 3), baseDate = Date::roc(105, 1, 1),
         lastEntry = Date::roc(114, 12, 31);
    std::vector<Unit> units;
    std::vector<Vendor> vendors;
    std::vector<Text> fundingSources, propertySources;
};

const School& school();
const std::vector<Goods>& goodsOf(WorkArea area);

/// One voucher of each kind a day: "11412-015".
Text voucherNumber(Date date);
/// The number of an official letter of that day.
Text letterNumber(const Text& word, Date date);

void writeMovables(DataRoot& root, WorkArea area, int holdings);
/// Beside the named items, general property gets `plainParcels` more parcels.
void writeRealProperty(DataRoot& root, int plainParcels);
void writeSoftware(DataRoot& root);

}  // namespace vurevidi::sample
