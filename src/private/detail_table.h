#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"

/// The costs of a private school's property for a period, in the classes of its accounts. The periodic
/// reports of a school that does not depreciate yet are all built from it.
namespace vurevidi::private_school {

using depreciation::IndexedRegister;

inline constexpr std::string_view detailTable = "sql/明細";

/// One row of the detail table: a holding or real-property item carried into the period, or an addition,
/// value change or decrease inside it. Values are whole 元 at cost, negative on decreases.
struct DetailRow {
    static constexpr int modelWidth = 100, carriedModelWidth = 60, reasonWidth = 20, classWidth = 20;

    /// 0 on real property, whose serial stands in `序1`.
    BatchKey inx = 0;
    Text 編號, 序1, 序2;
    /// Negative on a reduction, 0 on a value change.
    std::int64_t 數量 = 0;
    Text 使用, 保管, 地點, 補助;
    /// The acquisition date.
    Date 新日;
    Decimal 總價;
    int 年限 = 0;
    /// A real-property item's summary and description stand in `型式`.
    Text 廠牌, 型式, 品名, 單位, 新會計;
    /// 折 carried, 增 increase, 減 decrease, blank for a ledger line that changes no amount.
    Text GG;
    Date 減日;
    /// The reason and the approval number of a reduction or value change.
    Text 減損, 減核;
    /// The area change of a real-property row, in square metres.
    Decimal 面;
    /// The private-school class, as `classOf` names it.
    Text 類;
    std::int64_t 已使用 = 0;
    Decimal 單價;

    /// Is not stored: the funding text of the ledger line that a row inside the period stands for.
    Text lineFunding;

    Fields fields() const;
};

using DetailRows = std::vector<DetailRow>;

/// "1土地" to "8有價證券"; blank for a number of no class, such as the rights.
Text classOf(const Text& 編號);

/// The rows for `period`, which has both ends, sorted by class, number and serial. Years in use count up to
/// `today`.
DetailRows detailRows(const IndexedRegister& assets, WorkArea area, Period period, Date today);

}  // namespace vurevidi::private_school
