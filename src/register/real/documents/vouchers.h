#pragma once

#include "common/report/report.h"
#include "records/real.h"
#include "register/real/documents/date_range.h"

/// The three vouchers of real property. Each covers land, land improvements and buildings together.
namespace vurevidi::real {

/// In the order of `entryKinds`.
enum class VoucherKind { Increase, ValueChange, Reduction };

struct VoucherRequest {
    VoucherKind kind = VoucherKind::Increase;
    /// The value-change voucher shows each item's area on the last day, also when it covers all dates.
    DateRange dates;
    Text number;
    /// For the increase voucher only.
    bool withHeadSeal = false;
};

/// Also saves the lines as sql/證_不. The report lacks only its copy caption `GG`.
Report voucherReport(const RealTables& tables, const VoucherRequest& request);

}  // namespace vurevidi::real
