#pragma once

#include <optional>

#include "common/report/report.h"
#include "register/movable/copies.h"
#include "register/movable/range_register.h"

/// The five vouchers of movable property.
namespace vurevidi::movable {

enum class VoucherKind { Increase, Reduction, Transfer, ValueChange, TransferOut };

struct VoucherRequest {
    VoucherKind kind = VoucherKind::Increase;
    /// Selects by voucher number, each bound over its own length. An empty end is the start.
    Text firstNumber, lastNumber;
    /// Selects by date, and wins over the numbers.
    Date firstDay, lastDay;
    /// With a selection by date, the voucher number that the entries get, in the register too.
    Text baseNumber;

    /// No new page for each using unit and custodian.
    bool unpaged = false;
    bool hasFourthCopy = false, withoutAccountingSeal = false;
    /// For the increase voucher only.
    bool withoutItemNames = false, withHeadSeal = false;
};

/// Selects the entries, writes the base number back and saves the lines as sql\證. The report lacks only its
/// copy caption. Nothing when the request has neither a first number nor a first day; throws `Error`, with
/// nothing written, when the base number does not fit.
std::optional<Report> voucherReport(Movables& movables, const VoucherRequest& request);

CopyStyle copyStyleOf(VoucherKind kind);

}  // namespace vurevidi::movable
