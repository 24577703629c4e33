/*
 * Turns the written columns of a ruled table into the bands for its heads, entries, statement
 * rows, captions and totals. The constructor parses each column, works out its condition once and
 * keeps the ones that are shown. The other methods build cell texts for those and hand them to a
 * copy of the shared grid, so the bands have the same column widths. The detail row and the sums
 * are read in `entryScope_`, which has the table's lines; the remaining bands are read in
 * `scope_`.
 */
#include "common/report/columns.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace vurevidi::paper {
namespace {

/// The name around a $n, once for each term of the argument: "b$1" with "1+2-3" is "(b1+b2-b3)".
std::string namesFor(const std::string& prefix, const std::string& terms, const std::string& suffix) {
    std::string names = "(" + prefix;
    for (const char character : terms) {
        if (character == '+' || character == '-') {
            // The suffix closes one term and the prefix opens the next: "b$1x" with "1+2" gives
            // "(b1x+b2x)".
            names += suffix + character + prefix;
        } else if (character != ' ') {
            names += character;
        }
    }
    return names + suffix + ")";
}

/// Puts an argument "terms" or "terms:format" in place of the $n from `mark` to `end`, inside a formula.
void fillFormula(std::string& cell, std::size_t mark, std::size_t end, const std::string& argument) {
    const std::size_t colon = argument.find(':');
    if (colon != argument.npos) {
        // The argument's format takes the place of the formula's own, or goes in before the
        // closing brace when there is none. The change lies behind `end`, so `mark` and `end`
        // still hold: "{b$1:0}" with "2:x" becomes "{b$1:x}" here and "{(b2):x}" below.
        const std::size_t format = cell.find_first_of(":}", end);
        cell.replace(format, cell.find('}', end) - format, argument.substr(colon));
    }
    std::size_t first = mark, last = end;
    while (isNameCharacter(cell[first - 1])) --first;
    while (isNameCharacter(cell[last])) ++last;
    cell.replace(
        first, last - first,
        namesFor(cell.substr(first, mark - first), argument.substr(0, colon), cell.substr(end, last - end)));
}

/// The n of a $n, from 1.
std::size_t partNumber(std::string_view digits) {
    // Stays 0 when there are no digits, as after a lone "$". That is refused below, as are "$0"
    // and a number too large for the type.
    std::size_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, fault] = std::from_chars(digits.data(), end, number);
    if (fault != std::errc() || stop != end || number == 0)
        throw Error("「$" + std::string(digits) + "」不是第幾部分");
    return number;
}

std::string filledIn(std::string cell, const Strings& arguments) {
    for (std::size_t mark; (mark = cell.find('$')) != cell.npos;) {
        const std::size_t end = std::min(cell.find_first_not_of("0123456789", mark + 1), cell.size());
        const std::size_t number = partNumber(std::string_view(cell).substr(mark + 1, end - mark - 1));
        // A value that was not given counts as empty.
        std::string argument = number <= arguments.size() ? arguments[number - 1] : "";
        // The loop searches the cell anew for "$" each time, so one brought in by an argument
        // would be taken for another part to fill.
        if (argument.find('$') != argument.npos) throw Error("「" + argument + "」不可含有「$」");
        // An empty value or a join mark takes over the whole cell, with the words around the $n:
        // "No. $1" without a value prints nothing, not a bare "No.".
        if (argument.empty() || argument == joinsLeft || argument == joinsAbove) return argument;

        // The $n stands inside a formula when the next brace after it closes and one was opened
        // before it.
        const std::size_t brace = cell.find_first_of("{}", mark);
        if (brace != cell.npos && cell[brace] == '}' && cell.find('{') < mark) {
            fillFormula(cell, mark, end, argument);
        } else {
            std::string options = takeOptions(argument, "[", "]");
            cell.replace(mark, end - mark, argument);
            // Options count only at the front of a cell, so the argument's are moved there behind
            // the cell's own: "[right]$1" with "[bold]Total" becomes "[right bold]Total".
            options = takeOptions(cell, "[", "]") + " " + options;
            cell = "[" + options + "]" + cell;
        }
    }
    return cell;
}

Bands bandsOf(Grid grid, std::vector<WrittenRow> rows, const Scope& scope) {
    grid.rows = std::move(rows);
    return grid.bands(scope);
}

}  // namespace

Columns::Columns(const Strings& written, Grid look, const Scope& scope)
    : look_(std::move(look)), scope_(scope), entryScope_(scope.withLines()) {
    look_.ruled = true;
    look_.captionOptions = "center";
    // Numbers follow the written order and count hidden columns too, so hiding one does not shift
    // the $n of those after it.
    for (std::size_t column = 0; column < written.size(); ++column) add(written[column], column + 1);
    if (columns_.empty()) throw Error("沒有可列印的欄");
}

void Columns::add(const std::string& written, std::size_t number) {
    Strings parts = split(written, '|');
    const Expression condition = compileCondition(takeCondition(parts), scope_);
    // The condition has been taken out by now, so what is left is head, cell, width and perhaps a
    // total.
    if (parts.size() < 3 || parts.size() > 4)
        throw Error("欄「" + written + "」應寫成「標題 | 內容 | 寬度」");
    // A column without a cell text shows the value of its own number, as "$3" for the third.
    Column column{split(parts[0], '/'), parts[1].empty() ? "$" + std::to_string(number) : parts[1]};

    std::string phrase = column.cell;
    // Taken off so that `totalOf` gets the bare phrase; a "sum" then gets the same options back.
    const std::string options = takeOptions(phrase, "[", "]");
    if (parts.size() == 4) {
        if (parts[3] != "sum" && parts[3].find('{') == written.npos)
            throw Error("無法解讀「" + parts[3] + "」");
        column.total =
            parts[3] == "sum" ? "[" + options + "]" + Phrase::totalOf(phrase, entryScope_) : parts[3];
    }
    // Hidden columns are noted as well, because `statement` looks up its values by written
    // position.
    shown_.push_back(condition.holdsAt(scope_.source->placeOf(scope_.source->allRows())));
    if (shown_.back()) {
        // `columns_` and the widths must grow together, since cells and widths are matched by
        // position.
        columns_.push_back(std::move(column));
        look_.widths.push_back(measureOf(parts[2]));
    } else if (phrase.find('$') == phrase.npos) {
        // A wrong name shows at once, not on the day when the condition first holds.
        Phrase(phrase, entryScope_);
    }
}

Bands Columns::heads() const {
    std::size_t depth = 0;
    for (const Column& column : columns_) depth = std::max(depth, column.head.size());

    std::vector<WrittenRow> rows;
    for (std::size_t level = 0; level < depth; ++level) {
        Strings cells;
        const Strings* before = nullptr;
        for (const Column& column : columns_) {
            const Strings& head = column.head;
            // A head joins the one to its left when both agree down to this level and both have a
            // level below it. With "A/x" and "A/y" the two "A" become one; two columns headed just
            // "A" stay apart, as a column's lowest head is never shared.
            const bool isShared = before && before->size() > level + 1 && head.size() > level + 1 &&
                                  std::equal(head.begin(), head.begin() + long(level) + 1, before->begin());
            // A column with fewer levels than the deepest stretches its last head down over the
            // rest.
            const std::string_view own = level < head.size() ? std::string_view(head[level]) : joinsAbove;
            cells.emplace_back(isShared ? joinsLeft : own);
            before = &head;
        }
        rows.emplace_back(cells);
    }
    Grid grid = look_;
    grid.rows = rows;
    grid.options = "center wrap shade";
    grid.setOff = true;
    if (depth > 1) grid.rowHeight = 0;
    return {grid.whole(scope_)};
}

Bands Columns::detail() const {
    Strings cells;
    // Without arguments, a cell that holds a $n comes out empty in the entries' row.
    for (const Column& column : columns_) cells.push_back(filledIn(column.cell, {}));
    return bandsOf(look_, {cells}, entryScope_);
}

Bands Columns::statement(const Strings& written) const {
    std::vector<WrittenRow> rows(written.begin(), written.end());
    for (WrittenRow& row : rows) {
        Strings given = std::exchange(row.cells, {});
        // A row that starts with "=" gives its cells directly, one for each written column, and
        // does not go through the columns' own texts.
        if (given[0].starts_with('=')) {
            given[0] = trimmed(given[0].substr(1));
            for (std::size_t column = 0; column < given.size(); ++column) {
                // Values under hidden columns are dropped, which keeps the others beneath their
                // heads.
                if (column >= shown_.size() || shown_[column]) row.cells.push_back(given[column]);
            }
        } else {
            for (const Column& column : columns_) row.cells.push_back(filledIn(column.cell, given));
        }
    }
    return bandsOf(look_, rows, scope_);
}

Bands Columns::blankRow() const {
    return bandsOf(look_, {Strings(columns_.size())}, scope_);
}

Bands Columns::heading(const std::string& caption) const {
    if (caption.empty()) return {};
    Grid grid = look_;
    grid.options = "left bold";
    return bandsOf(grid, {caption}, scope_);
}

Bands Columns::total(const std::string& caption) const {
    Strings cells;
    for (const Column& column : columns_) cells.push_back(column.total);
    const auto firstSum = std::ranges::find_if_not(cells, &std::string::empty);
    // With no column totalled, the row is still worth printing if the caption itself holds a
    // formula.
    const bool saysNothing = firstSum == cells.end() && caption.find('{') == caption.npos;
    if (caption.empty() || saysNothing) return {};
    // The caption stands in the columns before the first total; when the very first column has
    // one, there is no room and the caption is left out.
    if (firstSum != cells.begin()) {
        std::string words = caption;
        const std::string options = takeOptions(words, "[", "]");
        // With totals from the third column on, the second cell joins the first, so the caption
        // spans two columns. The first cell's join mark is overwritten next.
        std::fill(cells.begin(), firstSum, joinsLeft);
        cells[0] = "[center " + options + "]" + words;
    }
    Grid grid = look_;
    grid.options = "right shade";
    grid.setOff = true;
    return bandsOf(grid, {cells}, scope_);
}

}  // namespace vurevidi::paper
