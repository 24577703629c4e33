#pragma once

#include <vector>

#include "records/catalogue.h"
#include "sample/chance.h"
#include "sample/school.h"

namespace vurevidi::sample {

enum class Change { Transfer, ValueIncrease, ValueDecrease, Sale, Scrapping, Loss, TransferOut, Donation };

/// Which serials of a holding a change takes. The end splits it in two, the middle in three.
enum class Part { Whole, End, Middle };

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
};

/// Purchases that make about `holdings` holdings, in the order of their entry. Each of the last two months
/// has every kind of change.
std::vector<Purchase> planPurchases(Chance& chance, WorkArea area, const CatalogueIndex& catalogue,
                                    int holdings);

}  // namespace vurevidi::sample
