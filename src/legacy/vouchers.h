#pragma once

#include <optional>
#include <vector>

#include "common/report/report.h"
#include "legacy/combined.h"
#include "register/movable/copies.h"

namespace vurevidi::legacy {

enum class VoucherKind { increase, reduction, valueChange, transferOut, transfer };

struct VoucherRequest {
    VoucherKind kind = VoucherKind::increase;
    /// Selects by voucher number; a blank last number is the first. The increase voucher compares only as
    /// many characters of its number as the first number has, so that a base number finds its groups.
    Text firstNumber, lastNumber;
    /// Selects by date and wins over the numbers; an empty last day is `today`.
    Date firstDay, lastDay, today;
    /// With a selection by date, the voucher number written into the selected rows of the combined table.
    Text baseNumber;
    /// The increase voucher only: the layout with the seal of the head of the unit, and the model in place of
    /// the item name.
    bool withHeadSeal = false, withoutItemNames = false;
    Reading reading;
};

/// Selects the ranges of the voucher's kind and writes the base number back into the very rows selected.
/// The lines stay in the report: the register's vouchers keep other columns under the work table's name.
/// Nothing when the request has neither a first number nor a first day.
/// Throws `Error`, with nothing written, when a written-back number would not fit.
std::optional<Report> voucherReport(DataRoot& root, WorkArea area, const VoucherRequest& request);

/// The copies of a voucher: the caption goes to `GG`, and only the increase voucher asks for the printer
/// before each copy.
movable::CopyStyle copyStyleOf(VoucherKind kind);

}  // namespace vurevidi::legacy
