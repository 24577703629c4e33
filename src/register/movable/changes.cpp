#include "register/movable/changes.h"

#include <algorithm>
#include <set>

#include "common/value/queries.h"
#include "register/movable/posting.h"

namespace vurevidi::movable {
namespace {

Holding destinationOf(const Change& change) {
    return {.使用 = change.unit,
            .保管 = change.custodian,
            .地點 = change.place,
            .移日 = change.date,
            .移號 = change.voucherNumber};
}

ValueChange valueChangeOf(const Change& change) {
    return {.增日 = change.date,
            .增號 = change.voucherNumber,
            .增單 = change.amountPerUnit,
            .增傳字 = change.accountingWord,
            .增傳號 = change.accountingNumber,
            .增因 = change.reason,
            .減核 = change.approval};
}

Reduction reductionOf(const Change& change) {
    return {.減因 = change.kind.name,
            .減損 = change.reason,
            .減日 = change.date,
            .減號 = change.voucherNumber,
            .減核 = change.approval,
            .減傳字 = change.accountingWord,
            .減傳號 = change.accountingNumber,
            .地點 = change.place};
}

}  // namespace

bool isHandover(const Reduction& reduction) {
    return std::ranges::any_of(changeKinds, [&](const ChangeKind& kind) {
        return kind.effect == Effect::Handover && reduction.減因.trimmedEquals(kind.name);
    });
}

void postChange(Movables& movables, RowId holding, const Change& change) {
    switch (change.kind.effect) {
        case Effect::Transfer: postTransfer(movables, holding, change.serials, destinationOf(change)); break;
        case Effect::ValueIncrease:
        case Effect::ValueDecrease:
            postValueChange(movables, holding, change.serials, valueChangeOf(change));
            break;
        case Effect::Disposal:
        case Effect::Handover: postReduction(movables, holding, change.serials, reductionOf(change)); break;
    }
}

std::vector<const Reduction*> reductionsTouching(const Movables& movables, const Text& number,
                                                 SerialRange range) {
    std::vector<const Reduction*> reductions;
    for (const RowId id : movables.reductionRanges.overlapping(number, range)) {
        const Reduction& reduction = movables.reductions[id];
        const auto isRepeated = [&](const Reduction* earlier) {
            return agreeInEveryField(*earlier, reduction);
        };
        if (std::ranges::none_of(reductions, isRepeated)) reductions.push_back(&reduction);
    }
    return reductions;
}

std::vector<CatalogueItem> entriesOf(const Movables& movables, const std::vector<Text>& numbers) {
    std::vector<CatalogueItem> entries;
    for (const Text& number : numbers) {
        if (const CatalogueItem* entry = movables.itemOf(number)) entries.push_back(*entry);
    }
    return entries;
}

std::vector<CatalogueItem> classesInUse(const Movables& movables, int category) {
    const std::vector<Text> numbers = movables.holdingRanges.numbersUnder(std::to_string(category));
    return entriesOf(
        movables, distinctTexts(numbers, [](const Text& number) { return headingOf(number, Level::Class); }));
}

std::vector<CatalogueItem> itemsInUse(const Movables& movables, const Text& classNumber) {
    return entriesOf(movables, movables.holdingRanges.numbersUnder(classNumber));
}

std::vector<CatalogueItem> itemsInUseNamed(const Movables& movables, const Text& keyword) {
    const Text wanted = keyword.trimmed().upper();
    const auto hasQuantity = [&](RowId id) { return movables.holdings[id].數量 > 0; };
    return where(itemsInUse(movables, {}), [&](const CatalogueItem& item) {
        return item.品名.upper().contains(wanted) &&
               std::ranges::any_of(movables.holdingRanges.of(item.編號), hasQuantity);
    });
}

std::vector<RowId> changeableHoldings(const Movables& movables, const Text& number) {
    if (number.isBlank()) return {};
    return where(movables.existing(movables.holdingRanges.of(number)),
                 [&](RowId id) { return movables.holdings[id].數量 > 0; });
}

Date scrappableDate(Date acquired, int years) {
    return acquired.plusMonths(monthsPerYear * years);
}

std::vector<Text> latestApprovals(const Movables& movables) {
    std::vector<const Reduction*> approved;
    for (const Reduction& reduction : movables.reductions) {
        if (!reduction.減核.isBlank()) approved.push_back(&reduction);
    }
    std::ranges::stable_sort(approved, std::ranges::greater(), &Reduction::減日);
    std::vector<Text> approvals;
    std::set<Text> seen;
    for (const Reduction* reduction : approved) {
        if (seen.insert(reduction->減核).second) approvals.push_back(reduction->減核);
    }
    return approvals;
}

void removeKeylessRows(Movables& movables) {
    const auto isKeyless = [](const auto& row) { return row.inx == 0; };
    Transaction transaction(movables.root);
    movables.holdings.removeIf(isKeyless);
    movables.reductions.removeIf(isKeyless);
    movables.valueChanges.removeIf(isKeyless);
    movables.batches.removeIf(isKeyless);
    transaction.commit();
}

}  // namespace vurevidi::movable
