#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/report/report.h"
#include "legacy/combined.h"
#include "reports/periodic/balance_table.h"

/// 目錄總表 of the earlier layout: what the unit holds on one day, by balance category, with no opening and
/// no movement.
namespace vurevidi::legacy {

enum class CatalogueSummaryKind {
    /// Buildings by the floor areas of those held; computer equipment, motorcycles and class 504 inside
    /// their categories.
    plain,
    /// Computer equipment and motorcycles on lines of their own, buildings by the areas of their ledger
    /// lines, and land also in hectares.
    subRows,
    /// Class 504 on a line of its own, and every line with its own value beside its group's.
    precious,
};

struct CatalogueSummaryRequest {
    /// The as-of date.
    Date d2;
    /// 1 preview, 0 printer; any other value fills the tables and prints nothing.
    int y = 1;
    /// The heading, printed as it stands.
    Text 年;
    Reading reading;
};

/// The one row of the catalogue summary (work table 總表). A cell's name is a letter and a line code: `a` a
/// count or an area, `b` a value, `aa` a further area. Each kind fills its own cells and leaves the others 0.
struct SummaryRecord {
    static constexpr std::array names{
        "a11",  "a12",  "aa12", "b1", "a111", "aa111", "b111", "a211", "a212", "b211", "a221", "a222", "b221",
        "a231", "a232", "b231", "b2", "a3",   "a314",  "b3",   "a41",  "b41",  "a42",  "b42",  "a43",  "b43",
        "a44",  "b44",  "a45",  "b4", "a51",  "b51",   "a52",  "b52",  "a53",  "b53",  "b5",   "a6",   "b6"};

    Text 校名;
    std::array<Decimal, names.size()> cells{};

    /// `cell("b2")`. A name that the record does not have is an `Error`.
    Decimal& cell(std::string_view name);
    Decimal cell(std::string_view name) const { return const_cast<SummaryRecord*>(this)->cell(name); }

    Fields fields() const;
};

struct CatalogueSummary {
    /// The category balance table as stored: only its closing figures are filled.
    periodic::BalanceTable balances;
    SummaryRecord record;
    std::optional<Report> report;
    bool preview = false;
};

/// Fills the category balance table with what the current work area holds at the end of `d2`, and the
/// summary record from it, and hands the record to the layout of the kind. The balances are stored in one
/// transaction, the record as the work table 總表.
CatalogueSummary catalogueSummary(DataRoot& root, CatalogueSummaryKind kind,
                                  const CatalogueSummaryRequest& request);

}  // namespace vurevidi::legacy
