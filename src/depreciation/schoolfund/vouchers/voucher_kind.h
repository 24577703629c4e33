#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "depreciation/engine/period.h"
#include "register/movable/copies.h"

/// The vouchers of depreciating assets.
namespace vurevidi::schoolfund {

/// What the clerk asks for. Each kind reads the choices that concern it.
struct VoucherRequest {
    Period period;
    /// For the movable reductions that have no voucher number yet; blank leaves them without.
    Text number;
    /// No new page for each using unit and custodian.
    bool unpaged = false;
    bool withHeadSeal = false;
};

/// One choice of the voucher screen. A regime offers its own list of them.
struct VoucherKind {
    /// Neighbouring kinds with one heading stand together under it.
    std::string heading, caption;
    /// Saves the kind's work table. The report lacks only what depends on the copies.
    std::function<Report(DataRoot&, const VoucherRequest&)> build;
    movable::CopyStyle copies;
    /// A kind that is not shown keeps its number among the others.
    bool isShown = true;
};

/// Those of the school-fund and private-school regimes.
std::vector<VoucherKind> schoolVoucherKinds();

}  // namespace vurevidi::schoolfund
