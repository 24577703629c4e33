#include "register/movable/holding_list.h"

namespace vurevidi::movable {
namespace {

template <class Test>
std::vector<ListedHolding> listed(const Movables& movables, const Text& heading, Test acceptsModel) {
    const Text opening = "(", closing = ")";
    std::vector<ListedHolding> list;
    for (const RowId id : movables.existing(movables.holdingRanges.under(heading))) {
        const Holding& holding = movables.holdings[id];
        const Batch* batch = movables.batchOf(holding.inx);
        const CatalogueItem* item = movables.itemOf(holding.編號);
        if (!batch || !item) continue;
        const Text model = brandAndModel(*batch);
        if (!acceptsModel(model)) continue;
        list.push_back({holding.編號, holding.序1, holding.序2,
                        item->品名.trimmed() + opening + model + closing, batch->新日, holding.使用,
                        holding.保管, holding.地點});
    }
    return list;
}

}  // namespace

std::vector<ListedHolding> holdingsUnder(const Movables& movables, const Text& heading) {
    return listed(movables, heading, [](const Text&) { return true; });
}

std::vector<ListedHolding> holdingsOfModel(const Movables& movables, const Text& keyword) {
    const Text wanted = keyword.trimmed().upper();
    return listed(movables, {}, [&](const Text& model) { return model.upper().contains(wanted); });
}

}  // namespace vurevidi::movable
