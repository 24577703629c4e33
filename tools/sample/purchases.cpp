/*
 * Draws up the purchases and what later happens to each, which Books then turns into rows. A plan
 * starts with fixed purchases, among them one for each kind of change in each of the last two
 * months, and fills up with everyday ones until enough holdings are counted. All draws come from
 * the one Chance passed in, so their order decides the result.
 */
#include "sample/purchases.h"

#include <algorithm>
#include <array>

#include "common/value/queries.h"
#include "records/property_number.h"

namespace vurevidi::sample {
namespace {

constexpr std::array allChanges{Change::Transfer,    Change::ValueIncrease, Change::ValueDecrease,
                                Change::Sale,        Change::Scrapping,     Change::Loss,
                                Change::TransferOut, Change::Donation};
constexpr std::array allParts{Part::Whole, Part::End, Part::Middle};

/// The largest part, up to the wanted one, that leaves serials on each of its open sides.
Part fitting(Part wanted, int serials) {
    // One serial allows Whole only, two allow End as well, and three or more allow Middle too.
    return static_cast<Part>(std::min(static_cast<int>(wanted), serials - 1));
}

/// Goods that are bought too rarely to be left to chance.
std::vector<Purchase> rarePurchases() {
    // Static because each Purchase keeps a pointer to its goods.
    static const Goods bus{"401070101A", 1, 2'800'000, 3'600'000, 1, {"遠嵐"}, {"中型 21人座"}, "行車紀錄器"},
        motorcycle{"401070502", 1, 62'000, 78'000, 1, {"遠嵐"}, {"125cc"}},
        specimen{"5040101", 1, 12'000, 30'000, 1, {"澄宇"}, {"岩石標本組"}},
        shares{"801010101", 1, 10, 10, 1, {"青嵐實業"}, {"普通股"}},
        bonds{"801010102", 1, 100'000, 100'000, 1, {"建設公債"}, {"十年期"}},
        patent{"901010101", 1, 45'000, 90'000, 1, {"新型專利"}, {"節水閥結構", "教學用夾具"}};
    return {{&bus, Date::roc(109, 8, 20), 1},
            {&motorcycle, Date::roc(111, 3, 15), 2},
            {&specimen, Date::roc(106, 10, 5), 1},
            {&shares, Date::roc(107, 6, 29), 5000, {{Date::roc(114, 12, 18), Change::Sale, Part::End}}},
            {&bonds, Date::roc(114, 12, 10), 3},
            {&patent, Date::roc(112, 5, 8), 1}};
}

std::vector<Purchase> movementsOf(Month month, Chance& chance, const std::vector<Goods>& goods) {
    std::vector<Purchase> purchases;
    for (const Change change : allChanges) {
        const Goods& item = chance.oneOf(goods);
        // For an event in December 114 the goods were entered between the start of December 111
        // and the end of December 112; scrapped goods are eight years older.
        const int yearsOld = change == Change::Scrapping ? 11 : 3;
        const Date entry =
            chance.between((month - 12 * yearsOld).firstDay(), (month - 12 * (yearsOld - 1)).lastDay());
        const Date date = chance.between(month.firstDay(), month.lastDay());
        // The month shifts the sequence, so a transfer takes Whole in month 12 and Middle in month
        // 11. Four items are enough to leave serials on both sides of a Middle.
        const Part part = allParts[(purchases.size() + month.number()) % allParts.size()];
        purchases.push_back({&item, entry, part == Part::Whole ? 1 : 4, {{date, change, part}}});
    }
    // Two items and no events, so leaveRemainder finds a candidate in each month.
    for (const Date entry : {month.firstDay().plusDays(9), month.lastDay()}) {
        purchases.push_back({&chance.oneOf(goods), entry, 2});
    }
    return purchases;
}

Purchase everydayPurchase(Chance& chance, const Goods& goods, int life) {
    constexpr std::array earlyEnds{Change::Sale, Change::Loss, Change::TransferOut, Change::Donation};
    const Date last = school().lastEntry;
    // Braces evaluate from left to right, so the date is drawn before the quantity with any
    // compiler.
    Purchase purchase{&goods, chance.between(school().firstEntry, last), chance.between(1, goods.mostAtOnce)};
    Date latest = purchase.entry;
    int serials = purchase.quantity;
    // Moves latest and serials on, so each event falls after the one before and takes a part of
    // what that one kept. From 8 serials End keeps 4, and Middle of those keeps 1. An event that
    // could only start after the last entry day is dropped.
    const auto happen = [&](Change change, Date earliest) {
        earliest = std::max(earliest, latest.plusDays(1));
        if (earliest > last) return;
        latest = chance.between(earliest, std::min(earliest.plusMonths(36), last));
        const Part part = fitting(chance.oneOf(allParts), serials);
        serials = part == Part::Whole ? serials : part == Part::End ? serials / 2 : (serials - 1) / 2;
        purchase.events.push_back({latest, change, part});
    };
    if (chance.percent(6)) happen(chance.percent(75) ? Change::ValueIncrease : Change::ValueDecrease, {});
    if (chance.percent(20)) happen(Change::Transfer, {});
    // The reduction comes last, and there is at most one, because nothing may follow it.
    if (chance.percent(3)) {
        happen(chance.oneOf(earlyEnds), {});
    } else if (life > 0 && chance.percent(40)) {
        // With a life of 5 years, goods entered on 105/3/10 are scrapped from 110/4/10 on.
        happen(Change::Scrapping, purchase.entry.plusMonths(12 * life + 1));
    }
    return purchase;
}

int holdingsOf(const Purchase& purchase) {
    // One holding plus those split off, so End followed by Middle makes 1 + 1 + 2 = 4.
    int holdings = 1;
    for (const Event& event : purchase.events) holdings += static_cast<int>(event.part);
    return holdings;
}

/// Gives a remainder to the first purchase from that day on that can have one and is never changed.
void leaveRemainder(std::vector<Purchase>& purchases, Date from) {
    const auto found = std::ranges::find_if(purchases, [&](const Purchase& purchase) {
        return purchase.entry >= from && purchase.quantity > 1 && purchase.events.empty() &&
               !isSecurity(purchase.goods->number);
    });
    if (found != purchases.end()) found->hasRemainder = true;
}

}  // namespace

std::vector<Purchase> planPurchases(Chance& chance, WorkArea area, const CatalogueIndex& catalogue,
                                    int holdings) {
    std::vector<Purchase> purchases = area == WorkArea::General ? rarePurchases() : std::vector<Purchase>();
    const Month lastMonth(school().lastEntry);
    for (const Month month : {lastMonth - 1, lastMonth}) {
        std::ranges::move(movementsOf(month, chance, goodsOf(area)), std::back_inserter(purchases));
    }

    std::vector<const Goods*> lots;
    for (const Goods& goods : goodsOf(area)) lots.insert(lots.end(), goods.frequency, &goods);
    // The fixed purchases count too and stay even when `holdings` is zero. The last everyday
    // purchase may go over the number.
    for (std::int64_t planned = sumOf(purchases, holdingsOf).toInt(); planned < holdings;) {
        const Goods& goods = *chance.oneOf(lots);
        purchases.push_back(everydayPurchase(chance, goods, catalogue[goods.number].年限));
        planned += holdingsOf(purchases.back());
    }
    // Has to come before leaveRemainder, whose first match is the earliest only in a sorted list.
    // Books also numbers batches and serials in this order.
    sortBy(purchases, &Purchase::entry);
    for (const int monthsAgo : {120, 60, 12, 1, 0})
        leaveRemainder(purchases, (lastMonth - monthsAgo).firstDay());
    return purchases;
}

}  // namespace vurevidi::sample
