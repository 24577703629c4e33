/*
 * Holds the arithmetic and storage of balance statements. Category figures start from
 * clearedBalances() and go back through saveBalances(); BalanceCells::add() spreads them over the
 * cells of one print record, and balanceSums() derives from those cells the totals that the record
 * lacks. Cells are found by column letter and line code, and the same code lists name the stored
 * fields, so a changed code changes both lookup and table.
 */
#include "records/balances.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "records/settings.h"

namespace vurevidi {
namespace {

// A linear search whose result indexes the cell arrays; `column` serves only the error message.
std::size_t positionOf(std::span<const char* const> lines, char column, std::string_view line) {
    const auto found = std::ranges::find(lines, line);
    if (found == lines.end()) throw Error("結存表沒有「" + (column + std::string(line)) + "」這一格。");
    return found - lines.begin();
}

/// The position of a line's class among `BalanceSums::subtotals`, if it has one there.
std::optional<std::size_t> subtotalOf(std::string_view line) {
    // The land improvements' 111 belongs to no subtotal, and neither do the classes 1 and 6. Line
    // "41" gives '4' - '2' = 2, the third subtotal.
    if (line.empty() || line.starts_with("111")) return std::nullopt;
    const char digit = line.front();
    if (digit < '2' || digit > '5') return std::nullopt;
    return std::size_t(digit - '2');
}

/// A line of the record's cells, over the four stages of either columns.
PrintedLine printed(const BalanceCells& cells, std::string_view countLine, std::string_view valueLine) {
    PrintedLine line;
    for (std::size_t stage = 0; stage < balance_stage::all.size(); ++stage) {
        // An empty code leaves its figures at 0, which lets balanceSums() leave out a line already
        // counted.
        if (!countLine.empty()) line.counts[stage] = cells.cell(BalanceCells::countColumns[stage], countLine);
        if (!valueLine.empty()) line.values[stage] = cells.cell(BalanceCells::valueColumns[stage], valueLine);
    }
    return line;
}

}  // namespace

void PrintedLine::add(const PrintedLine& other) {
    for (std::size_t stage = 0; stage < counts.size(); ++stage) {
        counts[stage] += other.counts[stage];
        values[stage] += other.values[stage];
    }
}

PrintedLine securitiesLine(const Settings& settings) {
    // The closing figures are computed here, not read: 10 held, 3 added and 2 given up close at
    // 11.
    return {.counts = {settings.m11, settings.m21, settings.m31, settings.m11 + settings.m21 - settings.m31},
            .values = {settings.m12, settings.m22, settings.m32, settings.m12 + settings.m22 - settings.m32}};
}

std::map<std::string, Value> BalanceSums::variables() const {
    std::map<std::string, Value> named{{"jt", depreciation}};
    const auto name = [&](const std::string& code, const PrintedLine& line) {
        for (std::size_t stage = 0; stage < line.counts.size(); ++stage) {
            named.emplace(BalanceCells::countColumns[stage] + code, line.counts[stage]);
            named.emplace(BalanceCells::valueColumns[stage] + code, line.values[stage]);
        }
    };
    name("s", securities);
    // Reverses subtotalOf(): position 0 is line "2t", so its opening value is named "b2t".
    for (std::size_t at = 0; at < subtotals.size(); ++at) name(std::to_string(at + 2) + "t", subtotals[at]);
    name("t", total);
    return named;
}

BalanceSums balanceSums(const BalanceCells& cells, const std::vector<CellLines>& lines,
                        const PrintedLine& securities) {
    BalanceSums sums{.securities = securities,
                     .depreciation = cells.J1 + cells.J2 + cells.J3 + cells.J4 + cells.J5};
    // Only the values are taken over; the securities' counts stay out of the total.
    sums.total.values = securities.values;
    std::set<std::string_view> counted, valued;
    for (const CellLines& category : lines) {
        // add() puts the same value on both lines, so taking both would count it twice.
        const std::string_view value = category.subtotal.empty() ? category.value : category.subtotal;
        // insert() reports true only for a code not met before. Counts and values are tracked
        // apart: if two categories share count line "31" but have different value lines, the
        // second still adds its value, with a count of 0.
        const bool newCount = !category.count.empty() && counted.insert(category.count).second;
        const bool newValue = !value.empty() && valued.insert(value).second;
        const PrintedLine line = printed(cells, newCount ? category.count : "", newValue ? value : "");
        sums.total.add(line);
        // The count line decides the class, and the value line does so only where there is no
        // count line.
        if (const auto position = subtotalOf(category.count.empty() ? value : category.count))
            sums.subtotals[*position].add(line);
    }
    return sums;
}

Fields CategoryBalance::fields() const {
    Fields all{FIELD(inx, 7),      FIELD(上數, 10),    FIELD(上值, 15),    FIELD(上面, 14, 2),
               FIELD(增數, 10),    FIELD(增值, 15),    FIELD(增面, 14, 2), FIELD(減數, 10),
               FIELD(減值, 15),    FIELD(減面, 14, 2), FIELD(結數, 10),    FIELD(結值, 15),
               FIELD(結面, 14, 2), FIELD(折值, 10)};
    // Adds one figure of each sub-period under the suffixes 1 to 3: "增數1" is `subPeriods[0].增數`.
    const auto addThree = [&](const std::string& name, auto figure, auto... size) {
        for (std::size_t part = 0; part < subPeriods.size(); ++part) {
            all.emplace_back(name + std::to_string(part + 1), subPeriods[part].*figure, size...);
        }
    };
    const auto addNine = [&](const std::string& stage, auto count, auto value, auto area) {
        addThree(stage + "數", count, 10);
        addThree(stage + "值", value, 12);
        addThree(stage + "面", area, 10, 2);
    };
    addNine("增", &BalanceFigures::增數, &BalanceFigures::增值, &BalanceFigures::增面);
    addNine("減", &BalanceFigures::減數, &BalanceFigures::減值, &BalanceFigures::減面);
    addThree("折值", &BalanceFigures::折值, 10);
    addNine("上", &BalanceFigures::上數, &BalanceFigures::上值, &BalanceFigures::上面);
    addNine("結", &BalanceFigures::結數, &BalanceFigures::結值, &BalanceFigures::結面);
    return all;
}

Decimal& BalanceCells::cell(char column, std::string_view line) {
    // The letter's place in its column string is the stage: cell('c', "211") is counts[1][5]. A
    // letter in neither string yields npos, for which at() throws std::out_of_range.
    if (const std::size_t at = countColumns.find(column); at != countColumns.npos) {
        return counts[at][positionOf(countLines, column, line)];
    }
    return values.at(valueColumns.find(column))[positionOf(valueLines, column, line)];
}

Text& BalanceCells::remark(std::string_view line) {
    return remarks[positionOf(remarkLines, 'w', line)];
}

void BalanceCells::add(const CellLines& lines, const BalanceFigures& figures) {
    for (const BalanceStage& stage : balance_stage::all) add(lines, figures, stage);
}

void BalanceCells::add(const CellLines& lines, const BalanceFigures& figures, const BalanceStage& only) {
    const auto addTo = [&](char column, std::string_view line, Decimal figure) {
        if (!line.empty()) cell(column, line) += figure;
    };
    addTo(only.countColumn, lines.count, figures.*only.count);
    addTo(only.countColumn, lines.area, figures.*only.area);
    addTo(only.countColumn, lines.hectares, hectaresOf(figures.*only.area));
    addTo(only.valueColumn, lines.value, figures.*only.value);
    addTo(only.valueColumn, lines.subtotal, figures.*only.value);
}

Fields BalanceCells::fields() const {
    Fields all;
    for (std::size_t column = 0; column < countColumns.size(); ++column) {
        for (std::size_t line = 0; line < countLines.size(); ++line) {
            const std::string code = countLines[line];
            // Hectares need six decimals to keep an area given to two: 1234.56 square metres are
            // 0.123456.
            all.emplace_back(countColumns[column] + code, counts[column][line], 16, code == "12a" ? 6 : 2);
        }
        for (std::size_t line = 0; line < valueLines.size(); ++line) {
            all.emplace_back(valueColumns[column] + std::string(valueLines[line]), values[column][line], 15);
        }
    }
    for (std::size_t line = 0; line < remarkLines.size(); ++line) {
        all.emplace_back(std::string("w") + remarkLines[line], remarks[line], 50);
    }
    all.insert(all.end(),
               {FIELD(校名, 50), FIELD(J1, 10), FIELD(J2, 10), FIELD(J3, 10), FIELD(J4, 10), FIELD(J5, 10)});
    return all;
}

Balances clearedBalances(DataRoot& root) {
    Balances balances = categoryBalances(root).rows();
    // The reference is to the base part, so the assignment cannot touch `inx` or `subPeriods`.
    // Figures not named in the braces return to 0.
    for (BalanceFigures& row : balances) row = {.折值 = row.折值};
    return balances;
}

void saveBalances(DataRoot& root, const Balances& balances) {
    Transaction transaction(root);
    // Rows are matched by position, not by key, so the vector must keep the table's order. One
    // transaction covers them all.
    for (RowId id = 0; id < balances.size(); ++id) categoryBalances(root).replace(id, balances[id]);
    transaction.commit();
}

const CategoryBalance* findBalance(const Balances& balances, const Text& key) {
    const auto found = std::ranges::find_if(
        balances, [&](const CategoryBalance& row) { return row.inx.trimmedEquals(key); });
    // A blank key finds nothing, even if a row's own key is blank.
    return key.isBlank() || found == balances.end() ? nullptr : &*found;
}

CategoryBalance* findBalance(Balances& balances, const Text& key) {
    // The cast is sound because the caller's vector is not const.
    return const_cast<CategoryBalance*>(findBalance(std::as_const(balances), key));
}

BalanceCells storedCells(DataRoot& root) {
    const Table<BalanceCells>& table = balanceCells(root);
    return table.empty() ? BalanceCells() : table[0];
}

void saveCells(DataRoot& root, const BalanceCells& cells) {
    Transaction transaction(root);
    // Clearing and appending share a transaction, so the old row goes only when the new one is
    // committed.
    balanceCells(root).clear();
    balanceCells(root).append(cells);
    transaction.commit();
}

Decimal hectaresOf(Decimal squareMetres) {
    return squareMetres * 0.0001_dec;
}

}  // namespace vurevidi
