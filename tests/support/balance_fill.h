#pragma once

#include "depreciation/worksheet/category_fill.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vurevidi::test {

/// A worksheet row as the balance statements read it.
struct FillRow {
    const char* 編號;
    const Text& GG;
    std::int64_t 數量 = 0;
    Decimal 總價, 上月, 本月, s3;
    const char* 來源 = "";
    Date 新日 = Date::roc(114, 1, 1);

    operator worksheet::Row() const {
        worksheet::Row row;
        row.編號 = 編號;
        row.GG = GG;
        row.數量 = 數量;
        row.總價 = 總價;
        row.上月 = 上月;
        row.本月 = 本月;
        row.s3 = s3;
        row.來源 = 來源;
        row.新日 = 新日;
        return row;
    }
};

/// What a statement of the table prints for the rows, over a month that starts in 114/03; the land opens
/// with what was entered before. `stored` is the depreciation that the table had before.
inline BalanceCells filledCells(const worksheet::BalanceTable& table, const std::vector<FillRow>& rows,
                                Balances& balances, Decimal stored = 0) {
    balances.clear();
    for (const char* key : balanceCategoryKeys) {
        CategoryBalance& row = balances.emplace_back();
        row.inx = key;
        row.折值 = stored;
    }
    const worksheet::Rows worksheet(rows.begin(), rows.end());
    const Date start = Date::roc(114, 3, 1);
    worksheet::fillCategories(balances, table, worksheet,
                              [&](const worksheet::Row& land) { return land.新日 < start; });
    worksheet::closeCategories(balances, table);
    BalanceCells cells = worksheet::cellsOf(balances, table);
    worksheet::addDepreciationCells(cells, balances, table);
    return cells;
}

/// A cell of the print record and the figure that it should hold.
struct Cell {
    char column;
    const char* line;
    Decimal figure;
};

inline void expectCells(const BalanceCells& cells, std::initializer_list<Cell> expected) {
    for (const Cell& cell : expected) {
        EXPECT_EQ(cells.cell(cell.column, cell.line), cell.figure) << cell.column << cell.line;
    }
}

}  // namespace vurevidi::test
