/*
 * Groups the register's rows into maps of pointers, so that a lookup neither scans nor copies
 * them. The constructor fills the maps once, and the lookups then only read. Property numbers are
 * trimmed in the keys, so a batch key passed in has to be trimmed too, while itemOf trims its
 * number itself.
 */
#include "depreciation/software/register_index.h"

#include <algorithm>

namespace vurevidi::software {
namespace {

template <class Map>
auto found(const Map& map, const typename Map::key_type& key) -> typename Map::mapped_type {
    const auto place = map.find(key);
    return place == map.end() ? nullptr : place->second;
}

// An unknown key gives an empty span, so callers can loop without a check. The span points into
// the map's vector and lasts no longer than the index.
template <class Map>
auto listed(const Map& map, const typename Map::key_type& key)
    -> std::span<const typename Map::mapped_type::value_type> {
    const auto place = map.find(key);
    if (place == map.end()) return {};
    return place->second;
}

}  // namespace

SoftwareRows SoftwareRows::of(const SoftwareTables& tables, Date baseDate) {
    // Positional, so the order must match the members of SoftwareRows, with the base date before
    // the reductions.
    return {tables.batches.rows(),
            tables.holdings.rows(),
            tables.valueChanges.rows(),
            tables.catalogue.rows(),
            baseDate,
            tables.reductions.rows()};
}

RegisterIndex::RegisterIndex(const SoftwareRows& rows) {
    // Of rows with the same key try_emplace keeps the first, here and for the batches.
    for (const SoftwareCatalogueItem& item : rows.catalogue) items_.try_emplace(item.編號.trimmed(), &item);
    for (const SoftwareBatch& batch : rows.batches) batches_.try_emplace(software::batchOf(batch), &batch);
    for (const SoftwareHolding& holding : rows.holdings)
        holdings_[software::batchOf(holding)].push_back(&holding);
    for (auto& [batch, holdings] : holdings_) {
        // Sorted as numbers, so 9 comes before 10; equal starts keep their stored order.
        std::ranges::stable_sort(holdings, {},
                                 [](const SoftwareHolding* holding) { return holding->序1.toInt(); });
    }
    for (const SoftwareValueChange& change : rows.changes)
        changes_[software::batchOf(change)].push_back(&change);
}

const SoftwareCatalogueItem* RegisterIndex::itemOf(const Text& number) const {
    return found(items_, number.trimmed());
}

const SoftwareBatch* RegisterIndex::batchOf(const BatchOf& batch) const {
    return found(batches_, batch);
}

std::span<const SoftwareHolding* const> RegisterIndex::holdingsOf(const BatchOf& batch) const {
    return listed(holdings_, batch);
}

std::span<const SoftwareValueChange* const> RegisterIndex::changesOf(const BatchOf& batch) const {
    return listed(changes_, batch);
}

// The range 3-8 over holdings 1-4 and 5-6 gives 2 + 2 = 4 copies; a serial held twice would count
// twice.
std::int64_t copiesIn(std::span<const SoftwareHolding* const> holdings, SerialRange range) {
    std::int64_t copies = 0;
    for (const SoftwareHolding* holding : holdings) copies += rangeOf(*holding).sharedCount(range);
    return copies;
}

}  // namespace vurevidi::software
