#pragma once

#include <optional>
#include <vector>

#include "depreciation/engine/category.h"
#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"

/// What several statements ask of the register.
namespace vurevidi::periodic {

using depreciation::Categories;
using depreciation::Category;
using depreciation::IndexedRegister;

/// A holding with the rows that describe it.
struct DescribedHolding {
    const Holding& holding;
    const Batch& batch;
    const CatalogueItem& item;
};

/// The holdings that have a batch and a number in the catalogue, in table order.
std::vector<DescribedHolding> describedHoldings(const IndexedRegister& assets);

/// The date of the earliest reduction of exactly the holding's serials; nothing while there is none.
std::optional<Date> reductionDateOf(const IndexedRegister& assets, const Holding& holding);

/// The batch's price plus every value change that covers the holding, whatever its date.
Decimal latestUnitValue(const IndexedRegister& assets, const DescribedHolding& held);

using LedgerLines = std::vector<const LedgerLine*>;

/// The ledger of a parcel, a land improvement or a building of the register, by date.
template <class Item>
const LedgerLines& ledgerOf(const IndexedRegister& assets, const Item& item) {
    return assets.realItems(item.編號, item.序).front()->lines;
}

bool registersItem(const LedgerLine& line);
bool removesItem(const LedgerLine& line);

}  // namespace vurevidi::periodic
