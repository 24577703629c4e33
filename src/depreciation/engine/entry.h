#pragma once

#include <cstdint>
#include <vector>

#include "common/table/fields.h"
#include "depreciation/engine/kernels.h"
#include "records/movable.h"

namespace vurevidi::depreciation {

/// The values of `表單別`, which are also the kinds of a ledger line.
namespace entry_kind {
inline const Text acquisition = "增加";
inline const Text valueChange = "增減";
inline const Text decrease = "減損";
}  // namespace entry_kind

/// One cost as of a computation date, with its depreciation: a ledger line of real property, the units of a
/// batch from one property source, a value change, or what left in the computation month.
struct AssetEntry {
    static constexpr int nameWidth = 30, sourceWidth = 20, remarkWidth = 20, fundKindWidth = 8;
    static constexpr int publicUseWidth = 6, methodWidth = 10, priceDecimals = 4;

    Text 編號;
    /// 0 for real property.
    BatchKey inx = 0;
    /// "00001-00010" for movables; "0001 -" for a ledger line and "0001" for the item's decrease.
    Text 序號;
    Text 財產名稱;
    Date 購置日期, 入帳日期;
    /// Cost in whole 元; negative for a decrease.
    Decimal 金額;
    Decimal 單價;
    /// 0 for a value change, whose units are in `增減值數量`; negative for a decrease.
    std::int64_t 數量 = 0;
    std::int64_t 增減值數量 = 0;
    int 年限 = 0;
    Decimal 殘值;
    /// As `rocMonthText` writes it.
    Text 末月月份;
    Decimal 每月折舊, 本月折舊, 末月折舊, 累計折舊;
    Text 表單別;
    Text 公用區分;
    /// The fund kind and the ministry flag (fund_kinds.h).
    Text 財產來源, 教育部;
    /// The property source.
    Text 來源;
    /// The remark of a land parcel.
    Text 其他事項;
    int 總月 = 0;
    Date 增日;
    /// The batch's acquisition method.
    Text 方式;

    Decimal bookValue() const { return 金額 - 累計折舊; }
    bool isAcquisition() const { return 表單別 == entry_kind::acquisition; }
    bool isValueChange() const { return 表單別 == entry_kind::valueChange; }
    bool isDecrease() const { return 表單別 == entry_kind::decrease; }

    void setDepreciation(const Depreciation& figures);

    Fields fields() const;
};

using AssetEntries = std::vector<AssetEntry>;

/// "11412" for December of ROC year 114; blank before the ROC calendar begins, as for a missing date.
Text rocMonthText(Month month);

/// The text as a field of that width gives it back, so that entries read the same before and after saving.
Text fitted(const Text& text, int width);

}  // namespace vurevidi::depreciation
