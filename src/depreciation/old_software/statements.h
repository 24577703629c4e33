#pragma once

#include <optional>
#include <vector>

#include "common/report/report.h"
#include "depreciation/old_software/amortisation.h"
#include "records/balances.h"

/// The month's statements of the old scheme's software: the balance statement, the list of increases and
/// decreases, and the amortisation summary by property source.
namespace vurevidi::old_software {

enum class Statement { None = 0, Balance, ChangeList, Summary };

struct StatementRequest {
    worksheet::ChosenMonth chosen;
    Statement statement = Statement::None;
    /// At cost, without amortisation.
    bool atCost = false;
    /// The custodial plans in place of the other amortised items.
    bool custodial = false;
    /// The summary also parts the items started in the chosen year from the earlier ones.
    bool byYear = false;
    bool byStartDate = false;
    bool seals = true;
};

/// The eight cells of line 1 of the print record that the balance statement fills.
void fillBalanceCells(BalanceCells& cells, const RunRows& rows, const Period& period, bool atCost);

/// A row of the list of increases and decreases. `行` is "合計" on the last row, which holds the totals.
struct ChangeListRow : RunRow {
    /// "增" or "減".
    Text 區;
    std::int64_t 增 = 0, 減 = 0;
    /// The value that left: the book value or, at cost, the cost; the month's amortisation on its own row.
    Decimal 減值;
    Text 行;

    Fields fields() const;
};

std::vector<ChangeListRow> changeListOf(const RunRows& rows, const StatementRequest& request);

/// One property source's figures: a the cost, b the period's amortisation, c the accumulated amortisation,
/// d the book value; 1 of all its items, 2 of those started in the chosen year, 3 of the earlier ones, and
/// the letters alone again of all.
struct SummaryRow {
    Text 來源;
    Decimal b1a, b1b, b1c, b1d, b2a, b2b, b2c, b2d, b3a, b3b, b3c, b3d, ba, bb, bc, bd;
    Text 行;

    Fields fields() const;
};

/// One row for each source, in order. `yearStart` parts the items for groups 2 and 3.
std::vector<SummaryRow> summaryOf(const RunRows& rows, const Period& period, Date yearStart);

/// What a print did: the items that the list now shows, and the report, if one was chosen.
struct Printing {
    std::vector<ListedItem> shown;
    std::optional<Report> report;
};

/// Runs the month and builds the statement; an amortisation run also writes the month's workbook while the
/// source list is there. The list is that of `shown` in the at-cost mode.
Printing printStatement(DataRoot& root, const StatementRequest& request);

/// "old/無形11005.xls"
std::string workbookOf(const worksheet::ChosenMonth& chosen);

}  // namespace vurevidi::old_software
