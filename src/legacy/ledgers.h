#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/report/printout.h"
#include "common/report/report.h"
#include "legacy/combined.h"

namespace vurevidi::legacy {

struct MovementLedgerRequest {
    /// Each using unit's holdings of a number run a balance of their own.
    bool byUnit = false;
    /// The ranges the caller asks for; none takes every range.
    std::function<bool(const CombinedRow&, const CatalogueItem&)> condition;
    /// Leaves out every reduced range, so that no reduction line is written.
    bool heldOnly = false;
    /// 1 preview, 0 print after the printer prompt; any other value prints nothing.
    int y = 1;
    Reading reading;
};

/// A range at its entry date, or the same range leaving at its reduction date with its figures negated.
struct MovementLine {
    Text 編號, 品名, 單位;
    /// The catalogue's service life; 0 on a reduction line.
    int 年限 = 0;
    Text 序1, 序2;
    std::int64_t 數量_a = 0;
    Decimal 總價_a;
    /// The entry date, or on a reduction line the reduction date; the vouchers are those of the same event.
    Date 新日;
    Text 新傳字, 新傳號, 廠牌, 型式;
    /// The range's reduction, on its entry line only.
    Date 減日;
    Text 減傳字, 減傳號, 減因;
    /// The running quantity and value of the line's group.
    std::int64_t 數量_b = 0;
    Decimal 總價_b;
    Text 使用, 保管, 地點;

    Fields fields() const;
};

/// The lines in printed order, each with the balance after it.
std::vector<MovementLine> movementLedgerLines(DataRoot& root, WorkArea area,
                                              const MovementLedgerRequest& request);

/// The ledger in layout 明細帳, or 明細帳_單位 by using unit. Its lines stay in the report: the register's
/// own ledger keeps its work table sql\明細帳 with other columns.
std::optional<Printout> movementLedgerReport(DataRoot& root, WorkArea area,
                                             const MovementLedgerRequest& request);

}  // namespace vurevidi::legacy
