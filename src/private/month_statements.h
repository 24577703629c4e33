#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "depreciation/engine/period.h"
#include "depreciation/worksheet/change_row.h"
#include "depreciation/worksheet/opening_lines.h"
#include "records/balances.h"
#include "records/catalogue.h"

/// The five statements that a private school prints from the worksheet of its month (month_run.h). Each reads
/// the worksheet of the last computation with the period shown at the press, and changes nothing in it.
namespace vurevidi::private_school {

/// As the screen's report choice numbers them.
enum class MonthStatement { None, Balance, ChangeList, Summary, Allocation, Opening };

struct MonthRequest {
    MonthStatement statement = MonthStatement::None;
    /// From 自 to 至 as they stand at the press.
    Period period;
    Date today;
    bool sealed = true;
};

/// Clears the figures of the category balance table, as every press does, and builds the statement asked
/// for with its work tables. Nothing is built for no choice.
std::optional<Report> monthStatement(DataRoot& root, const worksheet::Rows& rows,
                                     const MonthRequest& request);

/// 結存表: the six lines' figures, which are also left in the category balance table and the print record.
struct MonthBalance {
    BalanceCells cells;
    BalanceSums sums;
};
MonthBalance monthBalance(DataRoot& root, const worksheet::Rows& rows, Period period);

/// 增減表: the additions and decreases of the period, but those of custodial and deferred property, and a row
/// for the depreciation of each group; by group and number. Never empty.
worksheet::ChangeList monthChangeList(const worksheet::Rows& rows, Period period,
                                      std::span<const CatalogueItem> catalogue);

/// 期初攤提表: the six kinds of property carried into the period, at cost and at their opening value.
std::vector<worksheet::OpeningLine> openingAmortisation(const worksheet::Rows& rows);

/// One line of 期初攤提.csv.
struct OpeningEntry {
    std::int64_t 序 = 0;
    /// The account code; the account's name and the unit stay blank.
    Text 編號, 科目, 摘要, 單位;
    /// Debit and credit.
    Decimal 借, 貸;

    Fields fields() const {
        return {FIELD(序, 2),   FIELD(編號, 4), FIELD(科目, 1), FIELD(摘要, 50),
                FIELD(單位, 1), FIELD(借, 10),  FIELD(貸, 10)};
    }
};

/// The accumulated depreciation of the four depreciable kinds as credits up to `from`, and their sum as the
/// debit that writes it off against the accumulated surplus.
std::vector<OpeningEntry> openingEntries(const worksheet::Rows& rows, Date from);

inline constexpr std::string_view openingFileName = "期初攤提.csv";

/// Writes 期初攤提.csv into the export folder, replacing one that is there, and returns its path. A folder
/// that is blank, missing or cannot be written is an `Error` that names it.
Path writeOpeningEntries(DataRoot& root, const Text& folder, const std::vector<OpeningEntry>& entries);

}  // namespace vurevidi::private_school
