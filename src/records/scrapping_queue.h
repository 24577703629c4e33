#pragma once

#include <cstdint>

#include "records/stored_table.h"

namespace vurevidi {

/// A serial range or a real-property item that waits for the approval of its scrapping (table a6).
struct ScrapProposal {
    /// As it is printed: a non-consumable has its leading 6.
    Text 編號;
    /// "00005" or "00005-00009"; for real property its serial and "-0001".
    Text 序;
    std::int64_t 數量 = 0;
    Decimal 總價;
    Text 原因;
    /// The acquisition date.
    Date 新日;
    Text 品名;
    int 年限 = 0;
    Text 單位, 型式;
    /// Using unit, two blanks, custodian.
    Text 使用;
    /// 1 is 毀損報廢, 2 is 報廢.
    int 區分 = 0;
    Text 意見;
    /// "*" puts the row on the residual disposal list in place of the approval sheets.
    Text 列印;

    Fields fields() const;
};

inline constexpr AreaTable<ScrapProposal> scrappingQueue{"a6"};

}  // namespace vurevidi
