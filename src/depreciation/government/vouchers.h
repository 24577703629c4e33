#pragma once

#include <vector>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/schoolfund/vouchers/movable_decreases.h"
#include "depreciation/schoolfund/vouchers/voucher_kind.h"

/// The vouchers of depreciating assets under the central and the local regime.
namespace vurevidi::government {

/// The kinds of `yc91`: movable decreases, real-property decreases of every fund, and deferred-asset
/// increases. The fixed-asset kind of the school regimes keeps its place but is not shown.
std::vector<schoolfund::VoucherKind> voucherKinds();

/// Each reduction's residual is the fraction of its unit value, and its accumulated depreciation the reduced
/// units' share of what the batch's entries that cover them had accumulated by the reduction date: of its
/// property source's acquisition and of every value change, in whole 元.
void valueDecreases(schoolfund::MovableDecreases& lines, const depreciation::IndexedRegister& assets);

}  // namespace vurevidi::government
