#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "common/table/fields.h"
#include "depreciation/engine/entry.h"
#include "depreciation/engine/grouping.h"
#include "records/movable.h"

namespace vurevidi::worksheet {

/// The values of `GG`. A ledger line of the period that changes no amount may have none.
namespace row_kind {
/// The holdings of one batch and property source, or a ledger line, entered before the period.
inline const Text carried = "折";
/// What a value change before the period gave to one holding.
inline const Text carriedChange = "折a";
inline const Text increase = "增";
inline const Text decrease = "減";
}  // namespace row_kind

/// One row of the per-item depreciation worksheet. Amounts are whole 元.
///
/// A carried row loses the period's depreciation between `上月` and `本月`. An increase has its cost in
/// `本月`, and a decrease minus the book value that leaves; both open at 0.
struct Row {
    static constexpr int nameWidth = 30, sourceWidth = 20, reasonWidth = 16, approvalWidth = 32;
    static constexpr int amountWidth = 15;

    /// 0 for real property.
    BatchKey inx = 0;
    Text 編號;
    /// Negative on a reduction, and 0 on a value change.
    std::int64_t 數量 = 0;
    /// On a value change, the change per unit.
    Decimal 單價;
    Text 使用;
    /// The fund kind where that is custodial or deferred, and otherwise the property source.
    Text 來源;
    /// The property source.
    Text 源;
    /// A batch's acquisition date and entry date. A ledger line has its own date in `新日`.
    Date 新日, 入帳;
    /// The cost.
    Decimal 總價;
    int 年限 = 0;
    /// `型式` holds the summary of a ledger line.
    Text 廠牌, 型式, 品名, 單位;
    Text 新傳字, 新傳號, 補助;
    /// The day from which the row counts: that of the acquisition, the value change or the reduction.
    Date 增日;
    Decimal 殘值;
    /// The months over which the cost is spread; 0 when none are left.
    int 總月 = 0;
    /// On a reduction, the `新日` of what was reduced.
    Date 原日;
    /// The first day of the first month of depreciation.
    Date 折日;
    /// The depreciation of each month but the last, and of the last.
    Decimal 折月, 折末;
    /// The months depreciated, the period's included.
    int 舊月 = 0;
    /// The book value at the period's end, and at its start.
    Decimal 本月, 上月;
    /// The area and the funding text of a ledger line.
    Decimal s3;
    Text s5;
    /// `減因` stays blank. The others are the reason and the approval number of a reduction or value change.
    Text 減因, 減損, 減核;
    /// A holding's serials, or a real item's in `序1`; blank on a group of holdings.
    Text 序1, 序2;
    /// The value at which the row came into the accounts: for custodial real property, that of the base date.
    Decimal 原;
    Text GG;
    /// Counts the carried value changes from 1.
    std::int64_t rr = 0;
    /// The kind of a ledger line.
    Text s6;
    /// What the depreciation summaries take as the cost of custodial property.
    Decimal 總;
    Text 新會計;
    /// "教育部" or "其他公有", from the remark of a parcel or a building.
    Text 其他;
    /// Not stored. Set where a step has given the row its opening value itself (the catch-up of what came
    /// into the books last month) or has stopped its depreciation (a reduction, a short period); the steps
    /// that count `上月` back from `本月` leave such a row alone.
    bool opensAsBooked = false;
    /// Not stored. Set where a step has stopped the row's depreciation for the period (a reduction, a short
    /// period); a step that spreads the row's cost again leaves such a row as it stands.
    bool depreciationStopped = false;

    /// Carried value changes included.
    bool isCarried() const { return GG == row_kind::carried || isCarriedChange(); }
    bool isCarriedChange() const { return GG == row_kind::carriedChange; }
    bool isIncrease() const { return GG == row_kind::increase; }
    bool isDecrease() const { return GG == row_kind::decrease; }

    bool isAcquisitionLine() const { return s6 == depreciation::entry_kind::acquisition; }
    bool isChangeLine() const { return s6 == depreciation::entry_kind::valueChange; }
    bool isReductionLine() const { return s6 == depreciation::entry_kind::decrease; }
    /// The real item, or the holding, that the row belongs to.
    depreciation::RowKey item() const { return {編號, 序1}; }

    /// Takes the row out of depreciation.
    void carryAtCost() { 上月 = 本月 = 原 = 總價; }
    /// The row loses nothing in this period.
    void stopDepreciation() {
        本月 = 上月;
        opensAsBooked = depreciationStopped = true;
    }

    Fields fields() const;
};

using Rows = std::vector<Row>;
using RowTest = std::function<bool(const Row&)>;

/// The work table that holds the worksheet, or the part of it that the last statement was made from.
inline constexpr std::string_view worksheetTable = "sql/xx1";

/// Land improvements and buildings: the real property that wears out.
bool isStructure(const Row& row);
/// The land whose numbers begin with 10, which is all that the official catalogue has.
bool isParcel(const Row& row);

/// What the lists total a property number under: "111" for land improvements, and otherwise its first digit.
Text classCodeOf(const Text& 編號);
/// Blank for a code above 6.
Text classNameOf(const Text& code);

}  // namespace vurevidi::worksheet
