/*
 * Gathers the rows of a work area and builds the indexes through which depreciation finds them.
 * The constructor that reads the stored tables hands its row spans to the one that takes rows.
 * That one fills the key indexes, on several threads for a large register, and then has
 * `learnRows` answer the per-row questions through them. The answers are kept by row position and
 * point into the rows, so the rows must stay put and unchanged while the register lives. A copy of
 * a row has no position, and its look-ups go through the key indexes instead.
 */
#include "depreciation/engine/indexed_register.h"

#include <algorithm>
#include <array>
#include <functional>

#include "common/value/queries.h"
#include "common/value/threads.h"

namespace vurevidi::depreciation {
namespace {

template <class Row>
RowKey startOf(const Row& row) {
    // The batch key stays 0, so rows of different batches with the same number and first serial
    // share a group. A caller that wants one batch must compare `inx` as well.
    return {row.編號, row.序1};
}

template <class Row>
RowKey itemOf(const Row& row) {
    // Ledger lines and real items both get their key here, so they match even where one side is
    // padded with blanks.
    return {row.編號, row.序};
}

RegisterRows storedRows(DataRoot& root, WorkArea area) {
    const MovableTables movable(root, area);
    const RealTables real(root, area);
    return {movable.catalogue.rows(),  movable.batches.rows(),      movable.holdings.rows(),
            movable.reductions.rows(), movable.valueChanges.rows(), real.land.rows(),
            real.improvements.rows(),  real.buildings.rows(),       real.ledger.rows()};
}

std::vector<RealItem> realItemsOf(const RegisterRows& rows) {
    using enum RealItem::Kind;
    std::vector<RealItem> items;
    for (const auto& row : rows.land) {
        items.push_back({Land, row.編號, row.序, row.品名, row.a10, 0, row.b02, {}, row.mm2});
    }
    for (const auto& row : rows.improvements) {
        items.push_back({Improvement, row.編號, row.序, row.品名, row.日期, row.年限, row.公用, row.源, {}});
    }
    for (const auto& row : rows.buildings) {
        items.push_back({Building, row.編號, row.序, row.品名, row.F05, row.年限, row.G02, row.源, row.G08});
    }
    sortBy(items, &RealItem::kind, &RealItem::編號, &RealItem::序);

    const Grouping<LedgerLine> ledger(rows.ledger, itemOf);
    for (RealItem& item : items) {
        const auto lines = ledger[itemOf(item)];
        item.lines.assign(lines.begin(), lines.end());
        // A group comes in table order, and the stable sort keeps that order among lines of the
        // same date.
        std::ranges::stable_sort(item.lines, {}, &LedgerLine::s1);
    }
    return items;
}

}  // namespace

IndexedRegister::IndexedRegister(DataRoot& root, WorkArea area)
    : IndexedRegister(storedRows(root, area), policyOf(settings(root))) {}

IndexedRegister::IndexedRegister(const RegisterRows& rows, const Policy& policy)
    : rows_(rows), policy_(policy) {
    // Each index is made of its own rows into its own member, so a large register makes them side by side.
    const std::array<std::function<void()>, 8> indexes{
        [&] {
            catalogue_ = {rows.catalogue, [](const CatalogueItem& item) { return RowKey(item.編號); }};
        },
        [&] {
            // Batches of different numbers can share an `inx`. They then form one group in table
            // order, and a look-up by key alone yields the first.
            batchesByKey_ = {rows.batches, [](const Batch& batch) { return RowKey(batch.inx); }};
        },
        [&] {
            holdings_ = {rows.holdings, keyOf};
        },
        [&] {
            holdingsByStart_ = {rows.holdings, startOf};
        },
        [&] {
            reductions_ = {rows.reductions, keyOf};
        },
        [&] {
            reductionsByStart_ = {rows.reductions, startOf};
        },
        [&] {
            changes_ = {rows.valueChanges, keyOf};
        },
        [&] {
            // The items must be in place and sorted before they are grouped, since the grouping
            // keeps their addresses. Both steps therefore belong to one job.
            realItems_ = realItemsOf(rows);
            realItemsByKey_ = {realItems_, itemOf};
        },
    };
    const Sharing sharing{.mostOtherThreads = isLarge() ? 8U : 0U};
    onThreads(
        indexes.size(), [&](std::size_t index) { indexes[index](); }, sharing);
    // Only now are all indexes complete; the facts are read from four of them.
    learnRows(sharing);
}

bool IndexedRegister::isLarge() const {
    // With stretches of 2048 rows the threshold is 4096: 1000 batches and 3096 holdings are large,
    // one holding fewer is not.
    return rows_.batches.size() + rows_.holdings.size() >= 2 * rowsPerStretch;
}

void IndexedRegister::learnRows(const Sharing& sharing) {
    // In stretches of table order, so that each thread reads its rows one after another rather than at
    // random, and writes only the facts of its own rows.
    const auto eachInStretches = [&](std::size_t count, const std::function<void(std::size_t)>& learn) {
        inStretches(
            count, rowsPerStretch,
            [&](std::size_t first, std::size_t end) {
                for (std::size_t at = first; at < end; ++at) learn(at);
            },
            sharing);
    };
    // Each vector gets its full size before the threads start, so that they assign to separate
    // elements and nothing is reallocated under them.
    holdingsOfBatch_.resize(rows_.batches.size());
    itemOfBatch_.resize(rows_.batches.size());
    eachInStretches(rows_.batches.size(), [&](std::size_t at) {
        const Batch& batch = rows_.batches[at];
        holdingsOfBatch_[at] = holdings_[keyOf(batch)];
        itemOfBatch_[at] = findItem(batch.編號);
    });
    holdingFacts_.resize(rows_.holdings.size());
    eachInStretches(rows_.holdings.size(), [&](std::size_t at) {
        const Holding& holding = rows_.holdings[at];
        HoldingFacts& facts = holdingFacts_[at];
        facts.batch = findBatch(holding.inx);
        facts.item = findItem(holding.編號);
        // These reductions may be of any batch and length. If serials 1 to 5 lose 1 to 3 in March
        // and the whole range in June, `firstReduced` is in March, while `exactlyReduced` is in
        // June, provided that batch and quantity match too.
        for (const Reduction* gone : reductionsAt(holding)) {
            if (!facts.firstReduced || gone->減日 < *facts.firstReduced) facts.firstReduced = gone->減日;
        }
        facts.exactlyReduced = firstExactReduction(holding);
    });
}

bool IndexedRegister::hasReductionBefore(const Holding& holding, Date date) const {
    if (const auto at = positionOf(rows_.holdings, holding)) {
        // The earliest date decides for all: if it is not before `date`, no other is. A reduction
        // on `date` itself does not count.
        const std::optional<Date>& first = holdingFacts_[*at].firstReduced;
        return first && *first < date;
    }
    return std::ranges::any_of(reductionsAt(holding),
                               [&](const Reduction* gone) { return gone->減日 < date; });
}

const Text& IndexedRegister::nameOf(const Text& 編號) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Text blank;
    const CatalogueItem* item = findItem(編號);
    return item ? item->品名 : blank;
}

const Text& IndexedRegister::nameOf(const Batch& batch) const {
    const auto at = positionOf(rows_.batches, batch);
    if (!at) return nameOf(batch.編號);
    static const Text blank;
    return itemOfBatch_[*at] ? itemOfBatch_[*at]->品名 : blank;
}

const Batch* IndexedRegister::findBatch(const Text& 編號, BatchKey inx) const {
    // The number settles which of the batches sharing this key is meant.
    for (const Batch* batch : batchesByKey_[RowKey(inx)]) {
        if (batch->編號.trimmedEquals(編號)) return batch;
    }
    return nullptr;
}

}  // namespace vurevidi::depreciation
