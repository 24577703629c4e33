#pragma once

#include <optional>

#include "common/report/report.h"
#include "documents/holding_view.h"
#include "documents/selection.h"

/// The cards of many holdings at once: one for each single item.
namespace vurevidi::documents {

/// The value is the layout variable 卡.
enum class CardKind { None, OfUnit, OfCustodian, TypeA };

struct CardRequest {
    CardKind kind = CardKind::None;
    /// The field that the names select by: the using unit or the custodian.
    Text Holding::*holder = &Holding::使用;
    Selection names;
    /// Limits the batches by their entry date, but not the history on their cards.
    std::optional<Period> entered;
    /// Otherwise the pages go by property number.
    bool pagedByCustodian = true;
    /// For type-A cards only; the others always show reduced items.
    bool withReduced = false;
    bool seals = false, pageNumbers = false;
};

/// Saves sql\丙丁. The document made of a report of type-A cards saves sql\甲卡 while it counts their pages,
/// so it is to be printed at once. Without a kind there is nothing to print.
std::optional<Report> propertyCards(const Movables& movables, const CardRequest& request);

}  // namespace vurevidi::documents
