#include "depreciation/worksheet/export.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "common/sheet/table_workbook.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {
namespace {

constexpr int dateTextWidth = 10;

ExportRow exported(const Row& row) {
    static const Text dash = "-";
    return {row,
            (row.序1.paddedRight(serialDigits) + dash + row.序2),
            Text::fromBytes(row.新日.rocText()),
            Text::fromBytes(row.入帳.rocText()),
            row.上月.isZero() ? 0 : row.上月 - row.本月,
            row.總價 - row.本月};
}

}  // namespace

Fields ExportRow::fields() const {
    Fields all{{"財產編號", 編號, 11},
               FIELD(序號, 2 * serialDigits + 1),
               {"財產名稱", 品名, nameWidth},
               FIELD(購置日期, dateTextWidth),
               FIELD(入帳日期, dateTextWidth),
               {"原值", 總價, amountWidth},
               FIELD(本月折舊, 10),
               FIELD(累計折舊, amountWidth),
               {"財產來源", 來源, sourceWidth},
               {"使用單位", 使用, 16}};
    for (Field& field : Row::fields()) all.push_back(std::move(field));
    return all;
}

std::vector<ExportRow> exportRowsOf(const Rows& rows) {
    std::vector<const Row*> ordered;
    for (const Row& row : rows) ordered.push_back(&row);
    std::ranges::stable_sort(ordered, {},
                             [](const Row* row) { return std::tie(row->編號, row->序1, row->入帳); });

    std::vector<ExportRow> exportRows;
    exportRows.reserve(rows.size());
    for (const Row* row : ordered) exportRows.push_back(exported(*row));
    return exportRows;
}

void showLedgerFunding(std::vector<ExportRow>& rows) {
    for (ExportRow& row : rows) {
        if (!row.s5.isBlank()) row.補助 = row.s5;
    }
}

void saveMonthlyWorkbook(DataRoot& root, const std::vector<ExportRow>& rows, std::string_view workbook) {
    root.replaceFile(workbook, tableWorkbookBytes(withoutColumns(RowSet::over(rows), {"單價", "s5", "總"}),
                                                  root.spareBuffer()));
}

void saveMonthlyExport(DataRoot& root, const std::vector<ExportRow>& rows, std::string_view workbook) {
    root.replaceTable(exportTable, RowSet::over(rows));
    saveMonthlyWorkbook(root, rows, workbook);
}

void saveYearlyExport(DataRoot& root, const RowSet& rows) {
    root.replaceTable(exportTable, rows);
    root.replaceFile("old/折年度.xls", tableWorkbookBytes(rows, root.spareBuffer()));
}

RowSet withoutColumns(const RowSet& rows, const std::set<std::string>& unwanted) {
    if (unwanted.empty()) return rows;
    std::vector<std::string> columns;
    for (const FieldSpec& field : rows.fields()) {
        if (!unwanted.contains(field.name)) columns.push_back(field.name);
    }
    return rows.select(columns);
}

}  // namespace vurevidi::worksheet
