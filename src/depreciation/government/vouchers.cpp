/*
 * Supplies the voucher kinds of the government regimes and the figures of their movable decreases.
 * A kind names the function that makes its report. For movables that function collects the
 * reductions from the register, has valueDecreases() fill in their amounts and passes them on to
 * be laid out; real property goes straight through the shared school fund functions, with years of
 * use by the calendar.
 */
#include "depreciation/government/vouchers.h"

#include "depreciation/engine/builders.h"
#include "depreciation/engine/movable_entries.h"
#include "depreciation/schoolfund/vouchers/real_vouchers.h"
#include "records/property_number.h"

namespace vurevidi::government {
namespace {

using depreciation::AssetEntry;
using depreciation::IndexedRegister;
using schoolfund::MovableDecrease;
using schoolfund::VoucherRequest;

/// What the reduced serials take with them as they leave: the accumulated depreciation of the engine's own
/// decrease entries for them, in the month of the reduction.
Decimal accumulatedOf(const MovableDecrease& line, const IndexedRegister& assets) {
    const SerialRange reduced = rangeOf(line);
    Decimal sum;
    for (const AssetEntry& entry : 折舊計算_批次_編號_inx(assets, line.減日, line.編號, line.inx)) {
        // The serial range must match exactly; an entry that only overlaps the reduced serials
        // adds nothing. Amounts are subtracted to turn their sign: entries of -300 and -200 give
        // 500.
        if (entry.isDecrease() && depreciation::serialsOf(entry) == reduced) sum -= entry.累計折舊;
    }
    return sum;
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
        // Rounded for one unit before multiplying. At a unit value of 1,234, a fraction of 0.1 and
        // 7 units, this is 123 * 7 = 861, not the 864 that rounding the total would give.
        line.殘值 = (line.單價 * fraction).rounded() * line.數量;
        line.累計折舊 = accumulatedOf(line, assets);
        // Comes last, once the line has its residual and accumulated depreciation.
        setDecreaseBookValues(line);
    }
}

std::vector<schoolfund::VoucherKind> voucherKinds() {
    // Ledger vouchers go to the printer without asking, whichever copies are chosen.
    const movable::CopyStyle fromLedger{.preview = "第   　 聯", .prompt = movable::CopyStyle::Prompt::none};
    // The second kind has no report function, so it must stay hidden as long as that is null.
    return {
        {"減損單", "動產", movableVoucher},
        {"減損單", "不動產 (固定資產)", nullptr, fromLedger, false},
        {"減損單", "不動產 ", realVoucher, fromLedger},
        {"增加單", "遞延資產", schoolfund::deferredIncreaseVoucher, fromLedger},
    };
}

}  // namespace vurevidi::government
