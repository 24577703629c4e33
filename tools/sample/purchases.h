#pragma once

#include <vector>

#include "records/catalogue.h"
#include "sample/chance.h"
#include "sample/school.h"

namespace vurevidi::sample {

enum class Change { Transfer, ValueIncrease, ValueDecrease, Sale, Scrapping, Loss, TransferOut, Donation };

/// Which serials of a holding a change takes. The value is the number of holdings that are split off.
enum class Part { Whole = 0, End = 1, Middle = 2 };

struct Event {
    Date date;
    Change change;
    Part part;
};

/// One batch and all that happens to it, in the order of the dates. Each event takes a part of the serials
/// that the one before took, and nothing follows a reduction.
struct Purchase {
    const Goods* goods;
    Date entry;
    int quantity;
    std::vector<Event> events = {};
    /// The quantity does not divide the total, so the last serial takes the remainder in a batch of its own.
    bool hasRemainder = false;
};

/// Purchases that make about `holdings` holdings, in the order of their entry. Each of the last two months
/// has every kind of change, and a purchase with a remainder.
std::vector<Purchase> planPurchases(Chance& chance, WorkArea area, const CatalogueIndex& catalogue,
                                    int holdings);

}  // namespace vurevidi::sample
