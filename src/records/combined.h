#pragma once

#include <cstdint>

#include "records/movable.h"
#include "records/stored_table.h"

namespace vurevidi {

/// One serial range in the earlier layout (table a3), which kept acquisition, custody, one value change and
/// the reduction side by side. A member that shares its name with one in movable.h means the same.
struct CombinedRow {
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    /// Of the whole range: the current value with its change, the subsidy, and the change.
    Decimal 總價, 補額, 增值;

    Text 補助, 廠牌, 型式, 廠商;
    Date 新日, 購日;
    Text 新因, 新號, 新會計, 新傳字, 新傳號;

    /// Once the range is reduced, `地點` is its deposit place or the receiving agency.
    Text 使用, 保管, 地點, 來源;
    Date 移日;
    Text 移號, 原保, memo;

    /// Empty when the range has no value change.
    Date 增日;
    Text 增號, 增傳字, 增傳號, 增因;

    /// Empty while the range is held.
    Date 減日;
    Text 減因, 減損, 減號, 減核, 減傳字, 減傳號;

    /// An earlier table lacks these until they are added; see below.
    Decimal 單價, 補單, 增單;
    int 年限 = 0;

    Fields fields() const;
};

inline constexpr AreaTable<CombinedRow> combinedTable{"a3"};

/// Adds `單價`, `補單` and `增單`, or widens them to hold any price of the register. For `DataRoot::change`.
void addUnitPrices(Dbf& combined);
/// The same, and adds `年限`.
void addServiceLife(Dbf& combined);

}  // namespace vurevidi
