#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "depreciation/worksheet/category_fill.h"
#include "support/printers.h"

#include <gtest/gtest.h>

/// The check that an auditor makes first on a balance statement: on every line that it prints, the opening
/// value, plus what was added, less what was decreased and the depreciation, is the closing value. Figures
/// are taken as printed, in whole 元, so that a fraction that the page hides still shows.
namespace vurevidi::test {

/// A value line as a statement prints it: several lines that share a subtotal print as that one line with
/// their common depreciation.
struct PrintedValueLine {
    std::string code;
    Decimal BalanceCells::*depreciation = nullptr;
    /// A line that its subtotal prints again.
    bool isPart = false;
};

/// The value lines of a table: each subtotal, with the depreciation that its lines share, and each line that
/// has no depreciation of its own. A line that shares a depreciation with others foots only within its
/// subtotal; where the table shows no depreciation, every line foots by itself too.
inline std::vector<PrintedValueLine> printedValueLines(const worksheet::BalanceTable& table) {
    std::vector<PrintedValueLine> lines;
    const auto note = [&](std::string_view code, Decimal BalanceCells::*depreciation, bool isPart) {
        if (code.empty()) return;
        const auto known = std::ranges::find(lines, code, &PrintedValueLine::code);
        if (known == lines.end()) {
            lines.push_back({std::string(code), depreciation, isPart});
        } else if (depreciation) {
            known->depreciation = depreciation;
        }
    };
    for (const worksheet::BalanceLine& line : table.lines) {
        if (!line.values) continue;
        note(line.cells.subtotal.empty() ? line.cells.value : line.cells.subtotal, line.depreciation, false);
        if (!line.depreciation && !line.cells.subtotal.empty()) note(line.cells.value, nullptr, true);
    }
    return lines;
}

inline Decimal printed(Decimal figure) {
    return figure.rounded();
}

/// `where` names the statement in a failure.
inline void expectLinesFoot(const BalanceCells& cells, const std::vector<PrintedValueLine>& lines,
                            const std::string& where) {
    for (const PrintedValueLine& line : lines) {
        const auto cell = [&](char column) { return printed(cells.cell(column, line.code)); };
        const Decimal depreciation = line.depreciation ? printed(cells.*line.depreciation) : Decimal();
        EXPECT_EQ(cell('b') + cell('d') - cell('f') - depreciation, cell('h'))
            << where << ", line " << line.code << ": " << cell('b').toString() << " + "
            << cell('d').toString() << " - " << cell('f').toString() << " - " << depreciation.toString();
    }
}

inline void expectLinesFoot(const BalanceCells& cells, const worksheet::BalanceTable& table,
                            const std::string& where) {
    expectLinesFoot(cells, printedValueLines(table), where);
}

/// The total line, securities included, beside its depreciation `jt`: it foots, and each of its values is
/// the sum of the values printed above it.
inline void expectTotalFoots(const BalanceCells& cells, const BalanceSums& sums,
                             const worksheet::BalanceTable& table, const std::string& where) {
    const auto& values = sums.total.values;
    EXPECT_EQ(printed(values[0]) + printed(values[1]) - printed(values[2]) - printed(sums.depreciation),
              printed(values[3]))
        << where << ", total";
    for (std::size_t stage = 0; stage < balance_stage::all.size(); ++stage) {
        Decimal above = printed(sums.securities.values[stage]);
        for (const PrintedValueLine& line : printedValueLines(table)) {
            if (!line.isPart) above += printed(cells.cell(balance_stage::all[stage].valueColumn, line.code));
        }
        EXPECT_EQ(printed(values[stage]), above)
            << where << ", total of column " << balance_stage::all[stage].valueColumn;
    }
}

/// Expects a statement to open where the one of the period before closed: on every line, each value `b` is
/// the `h` printed before it and each count `a` the `g`.
inline void expectCellsChain(const BalanceCells& before, const BalanceCells& after,
                             const std::string& where) {
    for (std::size_t line = 0; line < BalanceCells::valueLines.size(); ++line) {
        EXPECT_EQ(printed(after.values[0][line]), printed(before.values[3][line]))
            << where << ", value line " << BalanceCells::valueLines[line];
    }
    for (std::size_t line = 0; line < BalanceCells::countLines.size(); ++line) {
        EXPECT_EQ(after.counts[0][line], before.counts[3][line])
            << where << ", count line " << BalanceCells::countLines[line];
    }
}

}  // namespace vurevidi::test
