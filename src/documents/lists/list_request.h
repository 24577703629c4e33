#pragma once

#include <optional>
#include <set>

#include "documents/detail_row.h"

/// What the clerk sets on the list screen.
namespace vurevidi::documents {

/// The value is the layout variable 籤.
enum class ListKind { None, Details, Inventory, Labels, OwnTitle, Check, SubsidyLabels };

/// The value is the layout variable 盤.
enum class PagingBasis { None, Unit, Custodian, Location, FundingSource };

/// A text column of the detail table.
using DetailColumn = Text DetailRow::*;

/// Null for no paging.
constexpr DetailColumn columnOf(PagingBasis basis) {
    switch (basis) {
        case PagingBasis::Unit: return &DetailRow::使用;
        case PagingBasis::Custodian: return &DetailRow::保管;
        case PagingBasis::Location: return &DetailRow::地點;
        case PagingBasis::FundingSource: return &DetailRow::補助;
        default: return nullptr;
    }
}

struct ListRequest {
    ListKind kind = ListKind::None;
    /// Stands in the title of `ListKind::OwnTitle`.
    Text ownTitle;
    /// The pages go by `basis`, and within it by `subOrder`.
    PagingBasis basis = PagingBasis::None, subOrder = PagingBasis::None;
    /// The trimmed values of the paging column that are wanted. None chosen means no restriction.
    std::set<Text> chosenValues;
    /// Every value but the empty one, whatever was chosen.
    bool allValues = false;
    /// The entry dates; nothing for all dates.
    std::optional<Period> days;
    /// Bounds of the unit value. Zero is no bound.
    Decimal lowestPrice, highestPrice;
    bool withNonConsumables = false;

    /// For the lists.
    bool unpaged = false, counted = false, toFile = false;
    Text sealLine;
    /// The inventory has a line with a bar code for each single item.
    bool itemByItem = false;
    /// For the property labels.
    bool withSoftware = false, barCodes = false, withoutBooks = false;

    /// The row restriction.
    bool passes(const DetailRow& row) const {
        const DetailColumn column = columnOf(basis);
        if (!column) return true;
        if (allValues) return !(row.*column).isBlank();
        return chosenValues.empty() || chosenValues.contains((row.*column).trimmed());
    }
};

}  // namespace vurevidi::documents
