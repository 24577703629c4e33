#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/stored_table.h"

/// The two tables that balance statements are built in.
namespace vurevidi {

/// Count, value and area before (上) a period, increased (增) and decreased (減) in it, and after it (結).
struct BalanceFigures {
    std::int64_t 上數 = 0, 增數 = 0, 減數 = 0, 結數 = 0;
    Decimal 上值, 增值, 減值, 結值;
    Decimal 上面, 增面, 減面, 結面;
    /// The depreciation of the period.
    Decimal 折值;
};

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

    Fields fields() const;
};

inline constexpr StoredTable<CategoryBalance> categoryBalances{"dbf/增減結存"};
inline constexpr StoredTable<BalanceCells> balanceCells{"dbf/結存"};

}  // namespace vurevidi
