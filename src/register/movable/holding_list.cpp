/*
 * Lists holdings for the screen by joining each one to its batch and catalogue row. The exported
 * functions differ only in the heading and the test on the model that they hand to `listed`, which
 * serves movables and software alike. Overloads of `modelOf` and `listedOf`, picked by the row
 * types, hold what differs between the two.
 */
#include "register/movable/holding_list.h"

namespace vurevidi::movable {
namespace {

Text modelOf(const Batch& batch) {
    return brandAndModel(batch);
}

Text modelOf(const SoftwareBatch& batch) {
    return batch.廠牌.trimmed();
}

ListedHolding listedOf(const Holding& holding, const Batch& batch, const CatalogueItem& item) {
    const Text opening = "(", closing = ")";
    // Filled by position, so the order must follow the members of `ListedHolding`; 保管單位, 使用人 and 印
    // keep their defaults.
    return {
        holding.編號, holding.序1,  holding.序2,  item.品名.trimmed() + opening + modelOf(batch) + closing,
        batch.新日,   holding.使用, holding.保管, holding.地點};
}

// The catalogue row gives nothing to a software line, but `listed` passes one for both kinds.
ListedHolding listedOf(const SoftwareHolding& holding, const SoftwareBatch& batch,
                       const SoftwareCatalogueItem&) {
    return {.編號 = holding.編號,
            .序1 = holding.序1,
            .序2 = holding.序2,
            .規格 = batch.軟體名稱.trimmed(),
            .新日 = batch.新日,
            .使用 = holding.使用單位,
            .保管 = holding.保管人,
            .地點 = holding.地點,
            .保管單位 = holding.保管單位,
            .使用人 = holding.使用人};
}

template <class Tables, class Test>
std::vector<ListedHolding> listed(const RangeRegister<Tables>& ranges, const Text& heading,
                                  Test acceptsModel) {
    std::vector<ListedHolding> list;
    for (const RowId id : ranges.existing(ranges.holdingRanges.under(heading))) {
        const auto& holding = ranges.holdings[id];
        const auto* batch = ranges.batchOf(holding.inx);
        const auto* item = ranges.itemOf(holding.編號);
        // The null tests must come first, because `modelOf` reads through the batch.
        if (!batch || !item || !acceptsModel(modelOf(*batch))) continue;
        list.push_back(listedOf(holding, *batch, *item));
    }
    return list;
}

template <class Tables>
std::vector<ListedHolding> listedOfModel(const RangeRegister<Tables>& ranges, const Text& keyword) {
    // Both sides are put in upper case, so "abc" finds "xABC-1". The empty heading below searches
    // every number.
    const Text wanted = keyword.trimmed().upper();
    return listed(ranges, {}, [&](const Text& model) { return model.upper().contains(wanted); });
}

}  // namespace

std::vector<ListedHolding> holdingsUnder(const Movables& movables, const Text& heading) {
    return listed(movables, heading, [](const Text&) { return true; });
}

std::vector<ListedHolding> holdingsUnder(const RangeRegister<SoftwareTables>& software, const Text& heading) {
    return listed(software, heading, [](const Text&) { return true; });
}

std::vector<ListedHolding> holdingsOfModel(const Movables& movables, const Text& keyword) {
    return listedOfModel(movables, keyword);
}

std::vector<ListedHolding> holdingsOfModel(const RangeRegister<SoftwareTables>& software,
                                           const Text& keyword) {
    return listedOfModel(software, keyword);
}

}  // namespace vurevidi::movable
