#include "depreciation/government/vouchers.h"

#include "depreciation/engine/builders.h"
#include "depreciation/schoolfund/vouchers/real_vouchers.h"
#include "records/property_number.h"

namespace vurevidi::government {
namespace {

using depreciation::AssetEntry;
using depreciation::IndexedRegister;
using schoolfund::MovableDecrease;
using schoolfund::VoucherRequest;

/// Whether the entry's serials, "00001-00010", hold the whole reduced range.
bool covers(const AssetEntry& entry, const MovableDecrease& line) {
    const Text& serials = entry.序號;
    return serials.left(serialDigits).toInt() <= line.序1.toInt() &&
           serials.mid(serialDigits + 1, serialDigits).toInt() >= line.序2.toInt();
}

Decimal accumulatedOf(const MovableDecrease& line, const IndexedRegister& assets) {
    // Each entry's share is kept to this many places until the sum is rounded.
    constexpr int sharePlaces = 8;
    const std::int64_t reduced = line.序2.toInt() - line.序1.toInt() + 1;
    Decimal sum;
    for (const AssetEntry& entry : 折舊計算_批次_編號_inx(assets, line.減日, line.編號, line.inx)) {
        if (!covers(entry, line)) continue;
        // Where a batch's sources interleave, each source's acquisition spans the others' serials.
        const bool isOwnAcquisition = entry.isAcquisition() && entry.來源.trimmedEquals(line.來源);
        const std::int64_t units = isOwnAcquisition        ? entry.數量
                                   : entry.isValueChange() ? entry.增減值數量
                                                           : 0;
        if (units != 0)
            sum += divide(entry.累計折舊 * reduced, units, sharePlaces, Rounding::HalfAwayFromZero);
    }
    return sum.rounded();
}

Report movableVoucher(DataRoot& root, const VoucherRequest& request) {
    const IndexedRegister assets(root, WorkArea::General);
    schoolfund::MovableDecreases lines = movableDecreasesOf(assets, request);
    valueDecreases(lines, assets);
    return movableDecreaseVoucher(root, std::move(lines), request.number);
}

Report realVoucher(DataRoot& root, const VoucherRequest& request) {
    return realDecreaseVoucher(root, realDecreasesOf(IndexedRegister(root, WorkArea::General), request.period,
                                                     schoolfund::YearsOfUse::calendar));
}

}  // namespace

void valueDecreases(schoolfund::MovableDecreases& lines, const IndexedRegister& assets) {
    const Decimal fraction = assets.policy().殘值百分比;
    for (MovableDecrease& line : lines) {
        line.殘值 = (line.單價 * fraction).rounded() * line.數量;
        line.累計折舊 = accumulatedOf(line, assets);
        setDecreaseBookValues(line);
    }
}

std::vector<schoolfund::VoucherKind> voucherKinds() {
    // Ledger vouchers go to the printer without asking, whichever copies are chosen.
    const movable::CopyStyle fromLedger{.preview = "第   　 聯", .prompt = movable::CopyStyle::Prompt::none};
    return {
        {"減損單", "動產", movableVoucher},
        {"減損單", "不動產 (固定資產)", nullptr, fromLedger, false},
        {"減損單", "不動產 ", realVoucher, fromLedger},
        {"增加單", "遞延資產", schoolfund::deferredIncreaseVoucher, fromLedger},
    };
}

}  // namespace vurevidi::government
