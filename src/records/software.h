#pragma once

#include <cstdint>

#include "records/movable.h"
#include "records/stored_table.h"

/// The new intangible scheme: software is registered like movable property, and a member that shares its name
/// with one in movable.h means the same.
namespace vurevidi {

/// A code of 4 characters is a group, of 6 a class, of 8 a subclass, of 10 or more an item (table pm2).
struct SoftwareCatalogueItem {
    Text 編號, 品名;
    int 年限 = 0;
    Text 單位;
    /// The residual fraction.
    Decimal 殘值;
    Text 分類說明;

    Fields fields() const;
};

/// Table a20.
struct SoftwareBatch {
    BatchKey inx = 0;
    Text 編號, 軟體名稱, 廠牌, 補助;
    Date 新日, 購日;
    Text 新因, 新號, 新會計, 新傳字, 新傳號, memo, pic;
    Decimal 單價, 補單;
    Text 公用, 附件;
    int 年限 = 0;
    Text 註;

    Fields fields() const;
};

/// Table a17.
struct SoftwareHolding {
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    Text 使用單位, 使用人, 保管單位, 保管人, 地點;
    Date 移日;
    Text 移號, 原保管單位, 原保管人, 原使用單位, 原使用人, memo, 來源;

    Fields fields() const;
};

/// Table a18.
struct SoftwareReduction {
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    Decimal 單價;
    Date 減日;
    Text 減因, 減號, 減傳字, 減傳號, 減損, 減核, 地點;

    Fields fields() const;
};

/// Table a19.
struct SoftwareValueChange {
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    Text 保管單位, 保管人, 使用單位, 使用人;
    Date 增日;
    Text 增號;
    Decimal 增單;
    Text 增傳字, 增傳號, 增因, 減核;

    Fields fields() const;
};

/// A row of the software's approval queue, which no screen uses (table a16).
struct SoftwareProposal {
    Text 編號, 序;
    std::int64_t 數量 = 0;
    Decimal 總會;
    Text 原因;
    Date 新日;
    Text 品名;
    int 年限 = 0;
    Text 單位, 型式, 使用;
    int 區分 = 0;
    Text 意見;

    Fields fields() const;
};

inline constexpr StoredTable<SoftwareCatalogueItem> softwareCatalogue{"d4/pm2"};
inline constexpr StoredTable<SoftwareBatch> softwareBatches{"d4/a20"};
inline constexpr StoredTable<SoftwareHolding> softwareHoldings{"d4/a17"};
inline constexpr StoredTable<SoftwareReduction> softwareReductions{"d4/a18"};
inline constexpr StoredTable<SoftwareValueChange> softwareValueChanges{"d4/a19"};
inline constexpr StoredTable<SoftwareProposal> softwareQueue{"d4/a16"};

/// The software register, under the same names as `MovableTables`.
struct SoftwareTables {
    explicit SoftwareTables(DataRoot& root, Marked marked = Marked::Hidden);

    DataRoot& root;
    Table<SoftwareBatch>& batches;
    Table<SoftwareHolding>& holdings;
    Table<SoftwareReduction>& reductions;
    Table<SoftwareValueChange>& valueChanges;
    Table<SoftwareCatalogueItem>& catalogue;
};

}  // namespace vurevidi
