/*
 * Turns worksheet rows into export rows and saves them as a table and a workbook. `exportRowsOf`
 * sorts and fills the rows, `showLedgerFunding` may then adjust them, and the save functions write
 * both forms through `DataRoot`. A month can be saved in one call, or made by `monthlyExportOf`
 * and handed to the second `saveMonthlyExport` later.
 */
#include "depreciation/worksheet/export.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "common/sheet/table_workbook.h"
#include "common/value/queries.h"
#include "common/value/threads.h"
#include "records/property_number.h"

namespace vurevidi::worksheet {
namespace {

constexpr int dateTextWidth = 10;

void fillExported(ExportRow& into, const Row& row) {
    static const Text dash = "-";
    static_cast<Row&>(into) = row;
    // The first serial is padded to its full width, so the dash falls in the same place whatever
    // its length.
    into.序號 = row.序1.paddedRight(serialDigits) + dash + row.序2;
    into.購置日期.assignBytes(row.新日.rocText());
    into.入帳日期.assignBytes(row.入帳.rocText());
    // A row that opens at 0 and closes at 12000 would otherwise show a depreciation of -12000.
    into.本月折舊 = row.上月.isZero() ? 0 : row.上月 - row.本月;
    into.累計折舊 = row.總價 - row.本月;
}

}  // namespace

Fields ExportRow::fields() const {
    // Five of the ten leading columns show members of `Row` under a fuller title; the others are
    // the members that `ExportRow` adds.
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
    ordered.reserve(rows.size());
    for (const Row& row : rows) ordered.push_back(&row);
    sortBy(
        ordered, [](const Row* row) -> const Text& { return row->編號; },
        [](const Row* row) -> const Text& { return row->序1; }, [](const Row* row) { return row->入帳; });

    // Each row is copied into its place, by stretches on several threads, as the rows are wide and many;
    // their fresh pages are waited for side by side too.
    std::vector<ExportRow> exportRows;
    exportRows.reserve(rows.size());
    // Has to come between `reserve`, which settles the address, and `resize`, which puts live rows
    // there.
    touchFreshMemory(exportRows.data(), rows.size() * sizeof(ExportRow));
    exportRows.resize(rows.size());
    inStretches(rows.size(), 2048, [&](std::size_t first, std::size_t end) {
        // Threads write to separate places of a vector that no longer grows, so they need no lock.
        for (std::size_t at = first; at < end; ++at) fillExported(exportRows[at], *ordered[at]);
    });
    return exportRows;
}

void showLedgerFunding(std::vector<ExportRow>& rows) {
    for (ExportRow& row : rows) {
        // A row without ledger funding keeps the `補助` it has.
        if (!row.s5.isBlank()) row.補助 = row.s5;
    }
}

std::string monthlyWorkbookBytes(const std::vector<ExportRow>& rows, std::string room) {
    return tableWorkbookBytes(withoutColumns(RowSet::over(rows), {"單價", "s5", "總"}), std::move(room));
}

void saveMonthlyExport(DataRoot& root, const std::vector<ExportRow>& rows, std::string_view workbook) {
    // The workbook is made beside while the table is made and written.
    std::string bytes;
    {
        WorkBeside making([&] { bytes = monthlyWorkbookBytes(rows); });
        root.replaceTable(exportTable, RowSet::over(rows));
        // Large, and read by nothing else in the run, so it waits for the commit on the disk, which begins on
        // it while the run goes on.
        root.setAside(exportTable);
        // `bytes` is filled by the other thread and may be moved from only after this.
        making.wait();
    }
    root.replaceFile(workbook, std::move(bytes));
}

MonthlyExport monthlyExportOf(const std::vector<ExportRow>& rows) {
    MonthlyExport made;
    // The two parts write different members of `made`, so they do not get in each other's way.
    onThreads(2, [&](std::size_t part) {
        if (part == 0) {
            made.table = DataRoot::tableFor(exportTable, RowSet::over(rows));
        } else {
            made.workbookBytes = monthlyWorkbookBytes(rows);
        }
    });
    return made;
}

void saveMonthlyExport(DataRoot& root, MonthlyExport made, std::string_view workbook) {
    // `made.table` is taken without a test, so `made` has to come filled from `monthlyExportOf`
    // and can be saved only once.
    root.replaceTable(exportTable, std::move(*made.table));
    root.setAside(exportTable);
    root.replaceFile(workbook, std::move(made.workbookBytes));
}

void saveYearlyExport(DataRoot& root, const RowSet& rows) {
    root.replaceTable(exportTable, rows);
    root.replaceFile("old/折年度.xls", tableWorkbookBytes(rows, root.spareBuffer()));
}

RowSet withoutColumns(const RowSet& rows, const std::set<std::string>& unwanted) {
    if (unwanted.empty()) return rows;
    std::vector<std::string> columns;
    for (const FieldSpec& field : rows.fields()) {
        // The remaining columns keep their order, and an unwanted name that the rows do not have
        // is ignored.
        if (!unwanted.contains(field.name)) columns.push_back(field.name);
    }
    return rows.select(columns);
}

}  // namespace vurevidi::worksheet
