#pragma once

#include <vector>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/schoolfund/vouchers/voucher_kind.h"

/// The two vouchers that are made from the ledger of real property. Both list their lines by date, number and
/// serial, leave out what the catalogue lacks, and are saved as sql\證_不.
namespace vurevidi::schoolfund {

struct ItemDescription {
    Text 品名;
    /// A parcel's section and number, an improvement's 規格, or a building's name.
    Text 規格;
    /// The acquisition date.
    Date 增日;
};

/// A ledger line with what its item says, which stays blank when the item is missing.
struct DescribedLine : LedgerLine, ItemDescription {};

/// The "減損" line of an item. Of two such lines only the first has the cost and the book values.
struct RealDecrease : DescribedLine {
    Date 基日;
    /// The catalogue's service life, and the whole years of use.
    int 年限 = 0, 已 = 0;
    /// The book values at the start of the base date's month and of the reduction's; never negative.
    Decimal 淨1, 淨2;
    Decimal 總價;
    /// "代管資產" or blank.
    Text 來源;
    /// Up to the end of the month before the reduction.
    Decimal 累計折舊;

    bool isCustodial() const { return !來源.isBlank(); }
    Fields fields() const;
};

using RealDecreases = std::vector<RealDecrease>;

/// How `已` counts the years of use: whole years from acquisition to decrease, or the calendar years in
/// which the item was held, both ends counted.
enum class YearsOfUse { whole, calendar };

RealDecreases realDecreasesOf(const depreciation::IndexedRegister& assets, Period period,
                              YearsOfUse years = YearsOfUse::whole);
Report realDecreaseVoucher(DataRoot& root, RealDecreases lines);

/// What the school has spent on a custodial land improvement or building.
struct DeferredIncrease : DescribedLine {
    /// The months over which it is written off.
    int 總月 = 0;
    /// Both stay blank.
    Text 來源, 源;

    Fields fields() const;
};

std::vector<DeferredIncrease> deferredIncreasesOf(const depreciation::IndexedRegister& assets, Period period);
Report deferredIncreaseVoucher(DataRoot& root, const VoucherRequest& request);

}  // namespace vurevidi::schoolfund
