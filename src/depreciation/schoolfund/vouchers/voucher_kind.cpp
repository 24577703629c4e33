/*
 * Binds each choice of the voucher screen to the function that selects, values and saves its
 * lines, reading the general register anew for each request.
 */
#include "depreciation/schoolfund/vouchers/voucher_kind.h"

#include "depreciation/schoolfund/vouchers/movable_decreases.h"
#include "depreciation/schoolfund/vouchers/real_vouchers.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::IndexedRegister;

Report movableVoucher(DataRoot& root, const VoucherRequest& request) {
    const IndexedRegister assets(root, WorkArea::General);
    MovableDecreases lines = movableDecreasesOf(assets, request);
    valueSchoolDecreases(lines, assets);
    return movableDecreaseVoucher(root, std::move(lines), request.number);
}

// Both real-property vouchers come from one selection, split by source. All decreases of an item
// share its source, so the filter cannot part the line that has the cost from the item's other
// lines.
template <bool custodial>
Report realVoucher(DataRoot& root, const VoucherRequest& request) {
    RealDecreases lines = realDecreasesOf(IndexedRegister(root, WorkArea::General), request.period);
    std::erase_if(lines, [](const RealDecrease& line) { return line.isCustodial() != custodial; });
    return realDecreaseVoucher(root, std::move(lines));
}

}  // namespace

// A kind's place in the list is its number, so a new one belongs at the end.
std::vector<VoucherKind> schoolVoucherKinds() {
    const movable::CopyStyle fromLedger{.preview = "第   　 聯"};
    return {
        {"減損單", "動產", movableVoucher},
        {"減損單", "不動產 (固定資產)", realVoucher<false>, fromLedger},
        {"減損單", "不動產 (代管資產)", realVoucher<true>, fromLedger},
        {"增加單", "遞延資產", deferredIncreaseVoucher, fromLedger},
    };
}

}  // namespace vurevidi::schoolfund
