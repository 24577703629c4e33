#pragma once

#include <array>
#include <variant>

#include "common/report/report.h"
#include "common/sheet/workbook.h"
#include "common/table/data_root.h"
#include "depreciation/engine/period.h"
#include "depreciation/schoolfund/funds.h"

/// The fifteen statements of a month end.
namespace vurevidi::schoolfund {

enum class StatementKind { Balance, ChangeList, Summary, Allocation, Amortisation, AccountingBalance };

struct StatementOption {
    /// As the screen and the upload staging table count the options.
    int number;
    const char* caption;
    Fund fund;
    StatementKind kind;
    const char* layout;
    /// Follows the fund's name in the title.
    const char* titleSuffix = "";
    bool hasWorkbook = false;

    /// Whether printing it stages its rows for the upload file.
    bool isUploaded() const { return kind == StatementKind::ChangeList && isReportedToAuthority(fund); }
};

const std::array<StatementOption, 15>& statementOptions();
/// `number` is 1 to 15.
const StatementOption& statementOption(int number);

struct StatementRequest {
    int option = 0;
    Period period;
    Date today;
    bool sealed = true;
    /// The title says 國有.
    bool national = true;
    /// Counts only for the options that have a workbook.
    bool asWorkbook = false;
};

using Statement = std::variant<Report, Workbook>;

/// Builds a statement from the worksheet of the last month end, and leaves its work tables. The category
/// balance table is cleared whichever is asked for.
Statement makeStatement(DataRoot& root, const worksheet::Rows& worksheet, const StatementRequest& request);

}  // namespace vurevidi::schoolfund
