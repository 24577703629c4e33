#pragma once

#include <cstdint>
#include <vector>

#include "common/report/report.h"
#include "records/accounting_file.h"
#include "records/old_software.h"

/// The documents of the old intangible scheme's software items and their accounting file. Each is built as
/// the work table sql\軟體 and printed by a layout of its own. An item is joined with its title by the title
/// number, so an item whose title is missing is on none of them.
namespace vurevidi::old_software {

/// The dates of start, or of disposal, that a document covers, both included. An empty first date sets no
/// lower limit.
struct DateRange {
    Date first, last;

    bool holds(Date date) const { return first <= date && date <= last; }
};

/// The accumulated amortisation of an item at its disposal, in whole 元 and without a residual value: whole
/// months count from the month after the start to the month before the disposal. Nothing is amortised before
/// the first of them, and the whole cost from the life's last month on.
Decimal amortisedAtDisposal(Date start, Date disposal, Decimal cost, int years);

/// What starts a new page of the directory.
enum class PageKey { None = 1, UsingUnit, User, Custodian, Name };

struct DirectoryRequest {
    DateRange started;
    /// Leaves out items that carry a reduction reason, whether or not they are disposed of.
    bool withoutReduced = true;
    PageKey pageKey = PageKey::None;
};

/// Every field of the title, then every field of the item (the title's number as 編號_a, the item's as
/// 編號_b), then the page key INX; in the order of the page key and the title number.
RowSet directoryRows(DataRoot& root, const DirectoryRequest& request);
Report directoryReport(DataRoot& root, const DirectoryRequest& request, bool sealed);
/// The directory as 軟體目錄.xls in the data root.
void writeDirectoryWorkbook(DataRoot& root, const DirectoryRequest& request);

/// A line of the increase voucher.
struct IncreaseLine {
    Date 啟用;
    /// The title number, " - " and the serial.
    Text 號;
    Text 名稱, 功能, 來源;
    std::int64_t 數量 = 0;
    Decimal 總價;
    Text 使用單位, 保管單位, 使用人, 會計, 新號;
    /// The accounting voucher's word and number.
    Text 傳票;
    Text 補助;
    int 攤 = 0;

    Fields fields() const;
};

/// The held items started in the range, by using unit, person using and voucher.
std::vector<IncreaseLine> increaseLines(DataRoot& root, DateRange started);
/// With the head's seal on its own layout.
Report increaseVoucher(DataRoot& root, DateRange started, bool headSeal);

/// A line of the reduction voucher. Its months and amounts follow the years that its book value uses.
struct ReductionLine {
    Date 啟用;
    Text 號, 名稱, 功能, 來源;
    std::int64_t 數量 = 0;
    Decimal 總價;
    Text 使用單位, 減損;
    Date 減日;
    /// The months of the life.
    std::int64_t 總月 = 0;
    /// The item's own years, 0 until the amortisation gives it some.
    int 攤 = 0;
    Text 源;
    /// The book value at disposal.
    Decimal 帳;
    /// The months from the start month to the disposal month.
    std::int64_t 舊月 = 0;
    /// The monthly amount, and that of the last month, which takes up the rounding.
    Decimal 折月, 折末;

    Fields fields() const;
};

/// The items disposed of in the range, by using unit. `defaultYears` stands for an item without years.
std::vector<ReductionLine> reductionLines(DataRoot& root, DateRange disposed, int defaultYears);
Report reductionVoucher(DataRoot& root, DateRange disposed, bool sealed);

/// A label of one item.
struct ItemLabel {
    Date 啟用;
    Text 號, 名稱, 版本, 來單, 別;
    Decimal 總價;
    Text 保管單位, 使用單位, 保管人, 使用人, 補助;
    int 攤 = 0;

    Fields fields() const;
};

/// One label for each held item started in the range, by using unit and person using.
std::vector<ItemLabel> itemLabels(DataRoot& root, DateRange started);
Report labelSheets(DataRoot& root, DateRange started, bool barCodes, bool sealed);

/// Who made out the custody card.
struct CardSigners {
    Text unit, clerk;
};

/// The item's title and the item, in one row; no row when either is not saved.
Report custodyCard(DataRoot& root, const Text& title, const Text& serial, const CardSigners& signers,
                   bool sealed);

/// The additions (held items started in the range) and then the disposals in it, numbered from 1.
std::vector<periodic::Posting> itemPostings(DataRoot& root, DateRange range);
/// Writes them as 電腦軟體.csv in the folder.
void writeItemPostings(DataRoot& root, const Path& folder, DateRange range);

/// The default years of amortisation. Printing sets them to 2 while they are 0.
int settleDefaultYears(DataRoot& root);

}  // namespace vurevidi::old_software
