#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/stored_table.h"

/// The two tables that balance statements are built in.
namespace vurevidi {

struct Settings;

/// Count, value and area before (上) a period, increased (增) and decreased (減) in it, and after it (結).
struct BalanceFigures {
    std::int64_t 上數 = 0, 增數 = 0, 減數 = 0, 結數 = 0;
    Decimal 上值, 增值, 減值, 結值;
    Decimal 上面, 增面, 減面, 結面;
    /// The depreciation of the period.
    Decimal 折值;
};

/// One of a statement's four pairs of columns: the letters of its cells, and the figures that they print.
struct BalanceStage {
    char countColumn, valueColumn;
    std::int64_t BalanceFigures::*count;
    Decimal BalanceFigures::*area, BalanceFigures::*value;
};

namespace balance_stage {
using F = BalanceFigures;
inline constexpr BalanceStage opening{'a', 'b', &F::上數, &F::上面, &F::上值};
inline constexpr BalanceStage increase{'c', 'd', &F::增數, &F::增面, &F::增值};
inline constexpr BalanceStage decrease{'e', 'f', &F::減數, &F::減面, &F::減值};
inline constexpr BalanceStage closing{'g', 'h', &F::結數, &F::結面, &F::結值};
inline constexpr std::array all{opening, increase, decrease, closing};
}  // namespace balance_stage

/// The figures of one balance category (table 增減結存).
struct CategoryBalance : BalanceFigures {
    /// One of `balanceCategoryKeys`.
    Text inx;
    /// The thirds of a government unit's quarter or half-year: the fields with the suffixes 1 to 3.
    std::array<BalanceFigures, 3> subPeriods{};

    Fields fields() const;
};

/// In table order. Statements set a cell from an earlier row and add later ones to it, and the exchange file
/// follows this order.
inline constexpr std::array balanceCategoryKeys{"1",   "111",   "20103", "20106", "2",       "3",
                                                "314", "40201", "40302", "40107", "4010705", "4",
                                                "503", "504",   "5",     "6",     "8",       "9"};

/// The lines of cells on which a statement prints one category. An empty code is no line.
struct CellLines {
    std::string_view count, area, value;
    /// A value line that sums several others.
    std::string_view subtotal = {};
    std::string_view hectares = {};
};

/// The one row of cells that a balance statement prints (table 結存).
///
/// A cell's name is its column's letter and its line's code. The columns a, c, e and g hold the opening,
/// increased, decreased and closing count or area; b, d, f and h hold the values.
struct BalanceCells {
    static constexpr std::string_view countColumns = "aceg", valueColumns = "bdfh";
    /// Line 12a is the land area in hectares.
    static constexpr std::array countLines{"11",  "12",  "12a", "111", "112", "211", "212", "221",
                                           "222", "231", "232", "3",   "31",  "32",  "41",  "42",
                                           "43",  "44",  "45",  "51",  "52",  "53",  "6"};
    static constexpr std::array valueLines{"1",  "111", "2",  "21", "22", "23", "3",  "31", "32", "4",
                                           "41", "42",  "43", "44", "45", "5",  "51", "52", "6"};
    /// The remark cells are "w" and these.
    static constexpr std::array remarkLines{"1",  "111", "21", "22", "23", "31", "32",
                                            "41", "42",  "43", "44", "45", "51", "52"};

    std::array<std::array<Decimal, countLines.size()>, countColumns.size()> counts{};
    std::array<std::array<Decimal, valueLines.size()>, valueColumns.size()> values{};
    std::array<Text, remarkLines.size()> remarks{};
    Text 校名;
    /// The period's depreciation of land improvements, buildings, machinery, transport and other equipment.
    Decimal J1, J2, J3, J4, J5;

    /// `cell('b', "111")`. A cell that the row does not have is an `Error`.
    Decimal& cell(char column, std::string_view line);
    Decimal cell(char column, std::string_view line) const {
        return const_cast<BalanceCells*>(this)->cell(column, line);
    }
    Text& remark(std::string_view line);

    /// Adds the figures to their lines, so that several categories can share one.
    void add(const CellLines& lines, const BalanceFigures& figures);
    void add(const CellLines& lines, const BalanceFigures& figures, const BalanceStage& only);

    Fields fields() const;
};

/// A line that a balance statement prints beyond its cells: a count and a value for each stage, in the order
/// of `balance_stage::all`.
struct PrintedLine {
    std::array<Decimal, balance_stage::all.size()> counts{}, values{};

    void add(const PrintedLine& other);
};

/// The securities as the settings hold them, closing at opening + increase - decrease.
PrintedLine securitiesLine(const Settings& settings);

/// The figures of a balance statement that no cell of the print record holds. The layout reads them as
/// variables named like the cells: a stage's letter and a line code.
struct BalanceSums {
    /// Line "s".
    PrintedLine securities;
    /// Lines "2t" to "5t": the buildings, the machinery, the transport and the miscellaneous equipment, each
    /// over the lines that the statement prints them on.
    std::array<PrintedLine, 4> subtotals{};
    /// Line "t": the count of every item and the value of every line, the securities included. Areas and the
    /// securities' shares are not counted.
    PrintedLine total;
    /// `jt`: `J1` to `J5` together.
    Decimal depreciation;

    std::map<std::string, Value> variables() const;
};

/// `lines` are where the statement prints its categories; a line shared by several counts once, and a
/// category's subtotal line stands for its value line. A line's class is its first digit, but for the land
/// improvements' 111.
BalanceSums balanceSums(const BalanceCells& cells, const std::vector<CellLines>& lines,
                        const PrintedLine& securities);

inline constexpr StoredTable<CategoryBalance> categoryBalances{"dbf/增減結存"};
inline constexpr StoredTable<BalanceCells> balanceCells{"dbf/結存"};

/// The rows of the category balance table, in its order.
using Balances = std::vector<CategoryBalance>;

/// Counts, values and areas are 0. The depreciation and the sub-periods stay as they are stored.
Balances clearedBalances(DataRoot& root);
/// `balances` are the table's rows, as `clearedBalances` gave them.
void saveBalances(DataRoot& root, const Balances& balances);
/// Null when no row has the key.
const CategoryBalance* findBalance(const Balances& balances, const Text& key);
CategoryBalance* findBalance(Balances& balances, const Text& key);

/// The stored print record; a blank one when the table is empty.
BalanceCells storedCells(DataRoot& root);
/// Makes them the one row of the print record.
void saveCells(DataRoot& root, const BalanceCells& cells);

Decimal hectaresOf(Decimal squareMetres);

}  // namespace vurevidi
