#pragma once

#include <cstdint>

#include "records/stored_table.h"

/// The old intangible scheme: software titles, and the items that were acquired of each.
namespace vurevidi {

/// Table dbf/d1.
struct SoftwareTitle {
    /// Four digits.
    Text 編號;
    /// Name, kind, function and edition.
    Text 名稱, 別, 功能, 版別;
    /// The number of users.
    int 使數 = 0;
    /// Hardware and operating environment.
    Text 硬體, 環境;

    Fields fields() const;
};

/// Table dbf/d2.
struct SoftwareItem {
    /// The title's number, and the four-digit serial within it.
    Text 編號, 序;
    Text 版本;
    std::int64_t 數量 = 0;
    /// The related documents.
    Text 文件;
    /// The monthly rent and the cost.
    Decimal 租金, 總價;
    /// The start of use, the date of the entry form, and the disposal, which is empty while it is held.
    Date 啟用, 購置, 減日;
    /// How it was obtained, and from which unit.
    Text 來源, 來單;
    /// The kind and number of its media.
    Text 媒體;
    int 媒數 = 0;
    /// The reason of the reduction, the way of disposal, and the unit that it was given to.
    Text 減損, 處理, 轉贈;
    Text 保管人, 使用人, 使用單位, 保管單位;
    /// The property source and the funding source.
    Text 源, 補助;
    /// The account, word and number of the accounting voucher, and the increase voucher's number.
    Text 會計, 傳字, 傳號, 新號;
    /// The years of amortisation.
    int 攤 = 0;
    /// The subsidy.
    Decimal 補金;

    Fields fields() const;
};

inline constexpr StoredTable<SoftwareTitle> softwareTitles{"dbf/d1"};
inline constexpr StoredTable<SoftwareItem> softwareItems{"dbf/d2"};

}  // namespace vurevidi
