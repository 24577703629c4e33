/*
 * Builds the worksheet's rows for movable property. `addMovables` gathers the holdings entered
 * before the period, joins them into one row per property number, batch and source, adds their
 * earlier value changes and depreciates these rows on several threads. The period's additions,
 * value changes and reductions follow, in that order, as the later steps look at the rows already
 * in the sheet. `Held` and `ChangedHoldings` keep pointers, so the register and the vector of
 * holdings must stay in place while they are used.
 */
#include "depreciation/worksheet/movable_rows.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <tuple>
#include <unordered_set>

#include "common/value/queries.h"
#include "common/value/threads.h"
#include "depreciation/worksheet/movable_reductions.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {
namespace {

using depreciation::fitted;

void addCarriedChanges(Sheet& sheet, const std::vector<Held>& carried) {
    const ChangedHoldings changed(carried);
    std::int64_t count = 0;
    for (const ValueChange& change : sheet.assets.rows().valueChanges) {
        if (change.增日 >= sheet.period.start) continue;
        // One change gives a row for each holding it covers, valued by that holding's units and
        // not by those of the change.
        for (const Held* held : changed.of(change)) {
            const Holding& holding = *held->holding;
            Row row = carriedRow(*held, row_kind::carriedChange);
            row.rr = ++count;
            row.序1 = holding.序1;
            row.數量 = holding.數量;
            row.單價 = change.增單;
            row.總價 = (change.增單 * holding.數量).rounded();
            // From here `新日` is the month in which the batch began to depreciate;
            // `depreciateCarried` counts the months already used from it.
            row.新日 = firstOfNextMonth(row.新日);
            row.增日 = change.增日;
            sheet.rows.push_back(std::move(row));
        }
    }
}

void addAdditions(Sheet& sheet, std::vector<Held> added) {
    sortBy(added, [](const Held& held) -> const Text& { return held.holding->編號; });
    for (const Held& held : added) {
        Row row = describedRow(held);
        row.GG = row_kind::increase;
        row.序1 = held.holding->序1;
        row.序2 = held.holding->序2;
        row.數量 = held.holding->數量;
        row.單價 = held.batch->單價;
        row.新日 = row.增日 = held.batch->購日;
        row.入帳 = held.batch->新日;
        // An addition closes at cost, as nothing is depreciated in the month it enters.
        row.總價 = row.原 = row.本月 = held.cost();
        sheet.rows.push_back(std::move(row));
    }
}

void addValueChanges(Sheet& sheet) {
    std::unordered_set<BatchKey> inSheet;
    // Filled after the additions, so changes to batches entered in this period count too. A change
    // to a batch without a row is left out.
    for (const Row& row : sheet.rows) inSheet.insert(row.inx);

    for (const ValueChange& change : sheet.assets.rows().valueChanges) {
        if (!sheet.period.contains(change.增日) || !inSheet.contains(change.inx)) continue;
        const std::optional<Held> held = heldAt(sheet.assets, change);
        if (!held) continue;
        Row row = describedRow(*held);
        // A unit price of 0 makes a decrease, as only a positive one is an increase.
        row.GG = change.增單 > 0 ? row_kind::increase : row_kind::decrease;
        row.序1 = change.序1;
        row.序2 = change.序2;
        row.單價 = change.增單;
        row.新日 = held->batch->購日;
        row.增日 = change.增日;
        row.總價 = row.原 = row.本月 = (change.增單 * change.數量).rounded();
        row.減損 = fitted(change.增因, Row::reasonWidth);
        row.減核 = change.減核;
        sheet.rows.push_back(std::move(row));
    }
}

}  // namespace

// Works out the months anew from `年限` on each call, so it can run again on a copy of a row already
// depreciated, as the reductions do with fewer units. Count and cost have to be set before.
void depreciateCarried(Row& row, const Sheet& sheet) {
    row.折日 = firstOfNextMonth(row.增日);
    setUnitResidual(row, sheet.assets.policy());
    row.總月 = row.年限 * monthsPerYear;
    // A value change is spread over what is left of its batch's life.
    if (row.isCarriedChange()) row.總月 -= monthsBetween(row.新日, row.折日);
    const bool isWornOut = row.總月 < 0 || endsBefore(row, sheet.period.end);
    if (isWornOut) row.總月 = 0;
    depreciate(row, sheet.period.end);

    // What came into the books last month did so at cost, and now catches up with all that it owes.
    const bool opensAtCost = row.isCarriedChange() ? isWornOut && sheet.previousMonth().contains(row.增日)
                                                   : sheet.previousMonth().contains(row.入帳);
    if (opensAtCost) {
        // Only the opening is replaced. The close stays as depreciated, so the difference between
        // them holds what fell due in earlier months as well.
        row.上月 = row.總價;
        row.opensAsBooked = true;
    }
    // Comes last, so that the rule for rows carried at cost prevails over the values above.
    if (sheet.rules.isCarriedAtCost(row)) row.carryAtCost();
}

std::vector<Held> holdingsInForce(const IndexedRegister& assets, Date since, Period entered) {
    std::vector<Held> inForce;
    for (const Holding& holding : assets.rows().holdings) {
        const Batch* batch = assets.batchOf(holding);
        if (!batch || !entered.contains(batch->新日)) continue;
        // With `since` at the start of the period, a holding reduced within the period is still in
        // force and leaves through its own decrease row.
        if (assets.hasReductionBefore(holding, since)) continue;
        if (const CatalogueItem* item = assets.catalogueItemOf(holding))
            inForce.push_back({&holding, batch, item});
    }
    return inForce;
}

// Keeps two parallel vectors in the order of batch and first serial, so that `of` can search the
// places and cut the same stretch out of the holdings. The pointers lead into `holdings`, which
// must outlive this object and not be resized.
ChangedHoldings::ChangedHoldings(const std::vector<Held>& holdings) {
    std::vector<std::pair<Place, const Held*>> byPlace;
    for (const Held& held : holdings)
        byPlace.push_back({{held.batch->inx, held.holding->序1.toInt()}, &held});
    std::ranges::sort(byPlace);
    for (const auto& [place, held] : byPlace) {
        places_.push_back(place);
        holdings_.push_back(held);
    }
}

std::span<const Held* const> ChangedHoldings::of(const ValueChange& change) const {
    const SerialRange range = rangeOf(change);
    // A holding is found by its first serial: with holdings that start at 1, 11 and 21, a change
    // of serials 11 to 25 gives the last two. Without a match the span is empty.
    const auto first = std::ranges::lower_bound(places_, Place(change.inx, range.first));
    const auto end = std::upper_bound(first, places_.end(), Place(change.inx, range.last));
    return std::span(holdings_).subspan(first - places_.begin(), end - first);
}

std::int64_t ChangedHoldings::unitsOf(const ValueChange& change) const {
    std::int64_t units = 0;
    for (const Held* held : of(change)) units += held->holding->數量;
    return units;
}

Row carriedRow(const Held& held, const Text& kind) {
    Row row = describedRow(held);
    row.GG = kind;
    row.源 = row.來源;
    row.單價 = held.batch->單價;
    row.新日 = row.增日 = held.batch->購日;
    row.入帳 = held.batch->新日;
    row.新傳字 = held.batch->新傳字;
    row.新傳號 = held.batch->新傳號;
    row.補助 = held.batch->補助;
    return row;
}

Row describedRow(const Held& held) {
    // Count, prices, dates and values are left at their defaults for the caller to fill. The three
    // pointers of `held` must not be null.
    return {.inx = held.batch->inx,
            .編號 = held.holding->編號,
            .使用 = held.holding->使用,
            .來源 = held.holding->來源,
            .年限 = held.batch->年限,
            .廠牌 = held.batch->廠牌,
            .型式 = held.batch->型式,
            .品名 = held.item->品名,
            .單位 = held.item->單位,
            .新會計 = held.batch->新會計};
}

namespace {

// These have to be the keys by which the holdings are sorted, or one group would fall apart into
// several rows. The tuple holds references into `held`.
auto groupOf(const Held& held) {
    return std::tie(held.holding->編號, held.holding->inx, held.holding->來源);
}

/// How many holdings or rows a thread takes at a time.
constexpr std::size_t stretch = 4096;

/// The row of one group, from its holdings, which are not empty.
void fillGroup(Row& group, std::span<const Held> holdings) {
    group = carriedRow(holdings.front(), row_kind::carried);
    // The first holding is counted here too, since `carriedRow` sets neither count nor cost. The
    // group shows the greatest `使用` among its holdings.
    for (const Held& held : holdings) {
        group.數量 += held.holding->數量;
        group.總價 += held.cost();
        if (held.holding->使用 > group.使用) group.使用 = held.holding->使用;
    }
}

/// The groups are found, and then made into their places, by stretches on several threads.
void addSortedGroups(const std::vector<Held>& holdings, Rows& rows) {
    std::vector<std::vector<std::uint32_t>> startsOfStretch((holdings.size() + stretch - 1) / stretch);
    inStretches(holdings.size(), stretch, [&](std::size_t first, std::size_t end) {
        std::vector<std::uint32_t>& starts = startsOfStretch[first / stretch];
        for (std::size_t at = first; at < end; ++at) {
            // The look back reaches into the stretch before, so a group that crosses the border is
            // not begun twice.
            if (at == 0 || groupOf(holdings[at - 1]) != groupOf(holdings[at])) starts.push_back(at);
        }
    });
    std::vector<std::uint32_t> starts;
    for (const std::vector<std::uint32_t>& some : startsOfStretch)
        starts.insert(starts.end(), some.begin(), some.end());
    // The closing entry gives the last group its end: starts of 0, 3 and 5 with 7 holdings make
    // groups of 3, 2 and 2. Without holdings it is the only entry, and no group is made.
    starts.push_back(std::uint32_t(holdings.size()));

    const std::size_t before = rows.size(), groups = starts.size() - 1;
    rows.resize(before + groups);
    inStretches(groups, stretch, [&](std::size_t first, std::size_t end) {
        for (std::size_t group = first; group < end; ++group) {
            fillGroup(rows[before + group],
                      std::span(holdings).subspan(starts[group], starts[group + 1] - starts[group]));
        }
    });
}

/// The carried holdings in the order of their groups: the whole register is sorted once per run, and each
/// window takes its holdings in that order, as a stable sort of its own would leave them.
std::vector<Held> inGroupOrder(const std::vector<Held>& carried, const IndexedRegister& assets,
                               RunMemory& memory) {
    const std::span<const Holding> all = assets.rows().holdings;
    std::vector<std::uint32_t>& order = memory.holdingsByGroup;
    // Only the number of holdings is compared, so one `RunMemory` must serve a single register
    // whose holdings stay as they are.
    if (order.size() != all.size()) {
        order.resize(all.size());
        std::iota(order.begin(), order.end(), 0);
        sortBy(
            order, [&](std::uint32_t at) -> const Text& { return all[at].編號; },
            [&](std::uint32_t at) { return all[at].inx; },
            [&](std::uint32_t at) -> const Text& { return all[at].來源; });
    }
    constexpr std::uint32_t absent = ~0U;
    std::vector<std::uint32_t> carriedAt(all.size(), absent);
    // The pointer difference is the holding's place in the register, so `carried` must point into
    // this very register.
    for (std::size_t at = 0; at < carried.size(); ++at)
        carriedAt[carried[at].holding - all.data()] = std::uint32_t(at);
    std::vector<Held> ordered;
    ordered.reserve(carried.size());
    for (const std::uint32_t holding : order) {
        // Walking the register's order replaces a sort: if it runs 2, 0, 1 and holdings 0 and 2
        // are carried, they come out as 2, 0.
        if (carriedAt[holding] != absent) ordered.push_back(carried[carriedAt[holding]]);
    }
    return ordered;
}

}  // namespace

// Sorts its own copy, so the caller's vector keeps its order and the pointers into it hold.
void addGroups(std::vector<Held> holdings, Rows& rows) {
    sortBy(
        holdings, [](const Held& held) -> const Text& { return held.holding->編號; },
        [](const Held& held) { return held.holding->inx; },
        [](const Held& held) -> const Text& { return held.holding->來源; });
    addSortedGroups(holdings, rows);
}

void addMovables(Sheet& sheet) {
    const Date start = sheet.period.start;
    const std::vector<Held> carried = holdingsInForce(sheet.assets, start, Period::before(start));
    if (sheet.memory) {
        addSortedGroups(inGroupOrder(carried, sheet.assets, *sheet.memory), sheet.rows);
    } else {
        addGroups(carried, sheet.rows);
    }
    addCarriedChanges(sheet, carried);
    // Runs from the first row of the sheet, so it has to come before the period's own rows are
    // added, which would otherwise be depreciated as carried ones.
    inStretches(sheet.rows.size(), stretch, [&](std::size_t first, std::size_t end) {
        for (std::size_t at = first; at < end; ++at) depreciateCarried(sheet.rows[at], sheet);
    });

    addAdditions(sheet, holdingsInForce(sheet.assets, Date(), sheet.period));
    addValueChanges(sheet);
    // Comes last, as a reduction takes its value from the groups, additions and changes already in
    // the sheet, and corrects the close of its group.
    addMovableReductions(sheet);
}

}  // namespace vurevidi::worksheet
