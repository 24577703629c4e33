#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "depreciation/worksheet/worksheet.h"

/// The corrections that a run can list in `Rules::closingSteps`. Each acts on all rows of the sheet.
/// A "structure" is a land improvement or a building.
namespace vurevidi::worksheet {

/// The rows of each item that has a row that `marks`, in worksheet order; `keyOf` tells the items apart.
/// It points into the rows, which must stay where they are.
template <class KeyOf, class Marks>
auto rowsMarkedBy(Sheet& sheet, KeyOf keyOf, Marks marks) {
    std::map<std::invoke_result_t<KeyOf, const Row&>, std::vector<Row*>> items;
    for (const Row& row : sheet.rows) {
        if (marks(row)) items[std::invoke(keyOf, row)];
    }
    if (items.empty()) return items;
    for (Row& row : sheet.rows) {
        const auto item = items.find(std::invoke(keyOf, row));
        if (item != items.end()) item->second.push_back(&row);
    }
    return items;
}

// Custodial property, which the school holds for others (custodial_steps.cpp).

/// `原` of a structure that was being depreciated at the base date is its book value then; that of land is
/// its cost. For a structure already worn out, the instalments run on past its residual, down to 0.
void valueAtBaseDate(Sheet& sheet);
/// A custodial structure leaves with the `原` and the source of its other rows.
void valueCustodialReductions(Sheet& sheet);
/// What was entered since the month before the base date was taken over at cost.
void valueLateCustodialAtCost(Sheet& sheet);
/// An item whose acquisition line says 代管資產 is custodial at cost, and what raises its value is deferred.
void markCustodialByAcquisitionLine(Sheet& sheet);
/// The property sources 軍訓連絡 and 代管其他 are custodial.
void markCustodialBySource(Sheet& sheet);
/// A ledger line whose funding text holds 代管 is custodial.
void markCustodialByFunding(Sheet& sheet);
void uncountCustodialChanges(Sheet& sheet);
/// A custodial structure without a `原` has its cost there, unless its life was over by the base date.
void completeCustodialBaseValues(Sheet& sheet);
/// The carried value changes of custodial structures run over their item's remaining life, but for those
/// whose depreciation an earlier step has stopped.
void respreadCustodialChanges(Sheet& sheet);
/// A structure from before the base date whose funding text begins with 代管資產 has that as its source.
void nameCustodialSources(Sheet& sheet);
void alignCustodialDecreases(Sheet& sheet);
/// Custodial movables and land leave at their whole cost.
void reduceCustodialAtCost(Sheet& sheet);
/// The property of the military training liaison office (軍訓連絡) is custodial and is not depreciated: each
/// row stands at its cost, and what came or went in the period opens at nothing.
void carryLiaisonOfficeAtCost(Sheet& sheet);
/// The ministry's property is not depreciated.
void carryMinistryAtCost(Sheet& sheet);

// Deferred assets: what the school spends on custodial structures (deferred_steps.cpp).

void markDeferredImprovements(Sheet& sheet);
/// A carried row without months left gets the fewest, one with too many the most. Such rows go to the end,
/// and every deferred row counts as one asset.
void limitDeferredMonths(Sheet& sheet);
/// A deferred line with months to go closes by its instalments, whatever earlier steps have set.
void amortiseDeferredLines(Sheet& sheet);
/// What is spent on land stays custodial.
void returnDeferredLand(Sheet& sheet);
/// A deferred asset never rises in value, but for the period in which it is entered.
void settleDeferredValues(Sheet& sheet);

// All rows (closing_steps.cpp).

void dropEmptyRows(Sheet& sheet);
/// A row without a property source takes its fund kind as one.
void fillBlankSources(Sheet& sheet);
void skipShortPeriod(Sheet& sheet);
void uncountCarriedChanges(Sheet& sheet);
/// Sets `其他` from the remarks of parcels and buildings.
void markOwners(Sheet& sheet);
/// A cost has no negative book values.
void floorBookValues(Sheet& sheet);
/// Only a decrease, and what opened negative, may close negative.
void floorClosingValues(Sheet& sheet);
/// `總` is the cost of movables, and the `原` of real property.
void setSummaryCosts(Sheet& sheet);
void reduceBooksAtCost(Sheet& sheet);
void uncountLandChanges(Sheet& sheet);
/// After the end of its life a structure stands at its residual, from the month after its entry on.
void restWornOutAtResidual(Sheet& sheet);
/// A value decrease after a structure's life takes no more than the item holds in its fund.
void floorWornOutItems(Sheet& sheet);
/// A real item leaves each fund with what that fund held of it at the start of the month, and is not
/// depreciated in that month.
void reduceEachFund(Sheet& sheet);
void carryLandAtCost(Sheet& sheet);
/// Of the value changes in the ledger, only the deferred ones count as assets.
void uncountChangeLines(Sheet& sheet);
/// A line that changes no amount is an increase or a decrease by its area.
void classifyByArea(Sheet& sheet);

}  // namespace vurevidi::worksheet
