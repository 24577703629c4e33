#pragma once

#include <vector>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/schoolfund/vouchers/voucher_kind.h"
#include "depreciation/worksheet/row.h"

/// The decrease voucher of movables, in three steps: select, value, and number and save. Only the values
/// depend on the regime.
namespace vurevidi::schoolfund {

/// One reduction, as a row of the worksheet with the voucher's own columns. `上月` and `本月` are its book
/// values before and after the month of the reduction.
struct MovableDecrease : worksheet::Row {
    static constexpr int numberWidth = 9;

    /// The batch's entry date.
    Date 新;
    Text 地點, 保管, 減號, 減傳字, 減傳號;
    Date 減日;
    /// Stays 0.
    Decimal 末月折舊;
    /// Up to the end of the month before the reduction.
    Decimal 累計折舊;
    /// The reduction's place in its table.
    RowId reduction = 0;

    Fields fields() const;
};

using MovableDecreases = std::vector<MovableDecrease>;

/// The period's reductions in voucher order, not yet valued. One that lacks its batch, its holding or its
/// catalogue item is left out.
MovableDecreases movableDecreasesOf(const depreciation::IndexedRegister& assets,
                                    const VoucherRequest& request);

/// Sets the straight-line columns from the line's cost and `殘值`.
void setDecreaseBookValues(MovableDecrease& line);

/// By the rules of the school regimes. The accumulated depreciation is the reduced units' share of their
/// whole batch's.
void valueSchoolDecreases(MovableDecreases& lines, const depreciation::IndexedRegister& assets);

/// Gives the number to the lines that have none, in the register too, and saves them as sql\證.
Report movableDecreaseVoucher(DataRoot& root, MovableDecreases lines, const Text& number);

}  // namespace vurevidi::schoolfund
