#pragma once

#include <cstdint>

#include "records/catalogue.h"
#include "records/stored_table.h"

namespace vurevidi {

/// Ties holdings, reductions and value changes to their batch. 0 is no batch.
using BatchKey = std::int64_t;

/// One registration of a catalogue item at one unit price (table a10).
struct Batch {
    BatchKey inx = 0;
    Text 編號;
    /// The increase voucher's number.
    Text 新號;
    /// The entry date, and the acquisition date, on which the service life starts.
    Date 新日, 購日;
    /// Price and subsidy per unit.
    Decimal 單價, 補單;
    /// Funding source, brand, model and acquisition method.
    Text 補助, 廠牌, 型式, 新因;
    /// The vendor's number; empty when none was named.
    Text 廠商;
    /// Word and number of the accounting voucher, and the account.
    Text 新傳字, 新傳號, 新會計;
    /// The path of the item's picture.
    Text pic;
    /// The remark of earlier layouts; the holdings carry it now.
    Text memo;
    /// Public-use class and accessories.
    Text 公用, 附屬;
    /// The service life that the catalogue gave when the batch was registered.
    int 年限 = 0;
    Text 註;

    Fields fields() const;
};

/// One serial range of a batch and who holds it (table a7). It stays when it is reduced, so that its serials
/// are never given out again.
struct Holding {
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    /// Using unit, custodian and location.
    Text 使用, 保管, 地點;
    /// The last transfer: its date, its voucher number, and the using unit and custodian before it.
    Date 移日;
    Text 移號, 原使, 原保;
    Text memo;
    /// The property source.
    Text 來源;

    Fields fields() const;
};

/// The end of one whole holding, the one with the same number and serials (table a8).
struct Reduction {
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    /// The kind (變賣, 報廢, 損失, 撥出 or 贈與) and the reason.
    Text 減因, 減損;
    Date 減日;
    /// Voucher number, approval number, and word and number of the accounting voucher.
    Text 減號, 減核, 減傳字, 減傳號;
    /// The deposit place, or the agency that receives a transfer-out or a donation.
    Text 地點;
    /// The unit value at which the items left the register, value changes included.
    Decimal 單價;

    Fields fields() const;
};

/// A change of the unit value of one serial range on one date (table a9). It covers every holding that lies
/// within the range.
struct ValueChange {
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    Date 增日;
    Text 增號;
    /// Per unit; negative for a decrease.
    Decimal 增單;
    /// Word and number of the accounting voucher, the reason, and the approval number of a decrease.
    Text 增傳字, 增傳號, 增因, 減核;
    /// The using unit when the change was posted.
    Text 使用;

    Fields fields() const;
};

inline constexpr AreaTable<Batch> batchTable{"a10"};
inline constexpr AreaTable<Holding> holdingTable{"a7"};
inline constexpr AreaTable<Reduction> reductionTable{"a8"};
inline constexpr AreaTable<ValueChange> valueChangeTable{"a9"};

/// The movable register of one work area. A table is read only when its rows are first needed.
struct MovableTables {
    MovableTables(DataRoot& root, WorkArea area, Marked marked = Marked::Hidden);

    DataRoot& root;
    WorkArea area;
    Table<Batch>& batches;
    Table<Holding>& holdings;
    Table<Reduction>& reductions;
    Table<ValueChange>& valueChanges;
    Table<CatalogueItem>& catalogue;
};

}  // namespace vurevidi
