#pragma once

#include <cstdint>
#include <vector>

#include "documents/ledger/ledger.h"

namespace vurevidi::documents {

/// One line of a ledger card: an increase, a value change or a reduction.
struct Movement {
    Date 日;
    /// Word and number of the accounting voucher.
    Text 字, 號;
    Text 編號, 序1, 序2;
    /// Per unit, of an increase or a rise in value.
    Decimal 單價;
    Text 廠牌, 型式;
    /// The acquisition method, the reason of the change or the kind of the reduction.
    Text 新因;
    std::int64_t 數量 = 0;
    Text 使用, 保管, 地點;
    Decimal 總價;
    int 年限 = 0;
    Date 購置日期, 入帳日期;
    /// Quantity, unit value and value of a reduction or a fall in value.
    std::int64_t 減數 = 0;
    Decimal 減單, 減總;
    /// The balance after the line.
    std::int64_t 餘數 = 0;
    Decimal 餘額;
    Decimal 每月折舊, 本月折舊, 累計折舊, 殘值, 末月折舊, 上期累舊;

    Fields fields() const;
};

/// The increases, then the value changes, then the reductions of the chosen numbers, of any date and without
/// balances.
std::vector<Movement> movementsOf(const Movables& movables, const LedgerRequest& request);

}  // namespace vurevidi::documents
