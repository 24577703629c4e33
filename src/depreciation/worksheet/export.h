#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/table/data_root.h"
#include "depreciation/worksheet/row.h"

/// The worksheet as the accounting office gets it: a table in old\ and a workbook.
namespace vurevidi::worksheet {

/// A worksheet row behind ten columns that explain themselves.
struct ExportRow : Row {
    Text 序號, 購置日期, 入帳日期;
    /// 0 on a row that opens at 0.
    Decimal 本月折舊;
    Decimal 累計折舊;

    Fields fields() const;
};

inline constexpr std::string_view exportTable = "old/折舊";

/// By property number, first serial and entry date.
std::vector<ExportRow> exportRowsOf(const Rows& rows);

/// Shows the funding text of each ledger line in `補助`, where a batch has its funding source.
void showLedgerFunding(std::vector<ExportRow>& rows);

/// The bytes of a month's workbook, which leaves three of the working columns out, made in `room`.
std::string monthlyWorkbookBytes(const std::vector<ExportRow>& rows, std::string room = {});
/// Replaces the export table and writes a month's workbook, as part of the caller's transaction.
void saveMonthlyExport(DataRoot& root, const std::vector<ExportRow>& rows, std::string_view workbook);
/// A month's export table and workbook, made before they are saved, while other work goes on.
struct MonthlyExport {
    std::optional<Dbf> table;
    std::string workbookBytes;
};
/// Makes the two side by side.
MonthlyExport monthlyExportOf(const std::vector<ExportRow>& rows);
/// The same as `saveMonthlyExport`.
void saveMonthlyExport(DataRoot& root, MonthlyExport made, std::string_view workbook);
/// The same for a year end or a handover, whose workbook has every column of the table.
void saveYearlyExport(DataRoot& root, const RowSet& rows);

/// For a run whose tables lack some of the worksheet's columns.
RowSet withoutColumns(const RowSet& rows, const std::set<std::string>& unwanted);

}  // namespace vurevidi::worksheet
