/*
 * Sums the ledger into a statement of nine lines by four columns and flattens it into a single
 * report row. 結存表 settles the dates, figuresOf walks the ledger kind by kind, classify picks the
 * statement line of an item, and count adds the entry to the columns it touches. cellsOf then
 * names and rounds the figures. The position in statementLines and the value of Column index the
 * figures throughout, so their order must match in all these steps.
 */
#include "register/real/documents/balance_statement.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/balances.h"
#include "records/property_number.h"
#include "records/settings.h"
#include "register/real/documents/item_lines.h"
#include "register/real/ledger.h"
#include "register/real/work_fields.h"

namespace vurevidi::real {
namespace {

enum class Property { Land, Improvement, Office, Dormitory, OtherBuilding };

// The code becomes part of the cell names, so changing it breaks the link to the layout.
struct StatementLine {
    std::string code;
    Property property;
    Text useClass;
};

/// What fits none of these is not counted: another public-use class, or a dormitory for 公共用.
const std::array<StatementLine, 9>& statementLines() {
    static const std::array<StatementLine, 9> lines{{
        {"11", Property::Land, "公務用"},
        {"12", Property::Land, "公共用"},
        {"21", Property::Improvement, "公務用"},
        {"22", Property::Improvement, "公共用"},
        {"31", Property::Office, "公務用"},
        {"32", Property::Dormitory, "公務用"},
        {"33", Property::OtherBuilding, "公務用"},
        {"41", Property::Office, "公共用"},
        {"42", Property::OtherBuilding, "公共用"},
    }};
    return lines;
}

using Classification = std::pair<Property, Text>;

Classification classify(const Land& land) {
    return {Property::Land, land.b02};
}

Classification classify(const LandImprovement& improvement) {
    return {Property::Improvement, improvement.公用};
}

// Headings are compared as text: 20105 counts as an office, 20106 as a dormitory and 20107 as
// another building.
Classification classify(const Building& building) {
    static const Text dormitories = "20106";
    const Text heading = headingOf(building.編號, Level::Class);
    if (heading == dormitories) return {Property::Dormitory, building.G02};
    return {heading < dormitories ? Property::Office : Property::OtherBuilding, building.G02};
}

// The values index both the figures and the letter strings in cellsOf, where Previous takes a and
// b, and Current takes g and h.
enum Column { Previous, Increase, Decrease, Current, ColumnCount };

struct Figures : Balance {
    int count = 0;
};

using LineFigures = std::array<Figures, ColumnCount>;

/// The kind of entry decides the counts; the sign of the amount decides where area and value go. A decrease
/// is counted as a positive number, while its area and value keep their sign.
void count(LineFigures& figures, const LedgerLine& entry, Date firstDay) {
    // An entry of -300 inside the period that removes one item adds 1 to the count of Decrease and
    // -300 to its amount, while Current changes by -1 and -300. An entry that changes no count
    // still moves area and value.
    const int items = countChangeOf(entry);
    if (entry.s1 < firstDay) {
        figures[Previous].count += items;
        figures[Previous].add(entry);
    } else {
        figures[Increase].count += items > 0;
        figures[Decrease].count += items < 0;
        // An amount of zero goes to Increase, together with any area of the entry.
        figures[entry.s4.sign() < 0 ? Decrease : Increase].add(entry);
    }
    figures[Current].count += items;
    figures[Current].add(entry);
}

/// In the order of `statementLines`.
std::vector<LineFigures> figuresOf(const RealTables& tables, const DateRange& dates) {
    const auto& lines = statementLines();
    std::vector<LineFigures> figures(lines.size());
    for (const Kind kind : kinds) {
        const auto take = [&](const auto& item, const LedgerLine& entry) {
            // Later entries are dropped here; earlier ones must pass, since count needs them for
            // Previous and Current.
            if (entry.s1 > dates.last || kindOf(entry.編號) != kind) return;
            const auto [property, useClass] = classify(item);
            // An item whose class matches no line leaves the figures untouched.
            for (std::size_t line = 0; line < lines.size(); ++line) {
                if (lines[line].property == property && lines[line].useClass.trimmedEquals(useClass))
                    count(figures[line], entry, dates.first);
            }
        };
        withItems(tables, kind, [&](const auto& items) { forEachLine(items, tables.ledger, take); });
    }
    return figures;
}

/// Land is stated in hectares, buildings in whole square metres, and land improvements without an area. The
/// cells keep a decrease's sign; the paper prints the decreases as magnitudes, `減面` and `減值` beside the
/// cells, and the total of the values as line "t".
RowSet cellsOf(const std::vector<LineFigures>& figures) {
    constexpr std::string_view countLetters = "aceg", valueLetters = "bdfh";
    constexpr int hectarePlaces = 6;

    FieldSpecs fields;
    std::vector<Value> row;
    // Field and value are added together, so the two lists stay in step.
    const auto add = [&](const std::string& name, Decimal figure, int places = 0) {
        fields.push_back(FieldSpec::number(name, sumWidth, places));
        row.push_back(figure.rounded(places));
    };
    const auto forEachCell = [&](std::string_view letters, auto use) {
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            for (std::size_t at = 0; at < figures.size(); ++at) {
                const StatementLine& line = statementLines()[at];
                use(letters[column] + line.code, line.property, figures[at][column]);
            }
        }
    };
    forEachCell(countLetters, [&](const std::string& name, Property property, const Figures& cell) {
        add(name + "1", cell.count);
        if (property == Property::Land) {
            add(name + "2", hectaresOf(cell.area), hectarePlaces);
        } else if (property != Property::Improvement) {
            add(name + "2", cell.area);
        }
    });
    forEachCell(valueLetters,
                [&](const std::string& name, Property, const Figures& cell) { add(name, cell.amount); });

    for (std::size_t at = 0; at < figures.size(); ++at) {
        const StatementLine& line = statementLines()[at];
        // Area and amount of this column are normally negative or zero, so negating them gives the
        // magnitude to print.
        const Figures& decrease = figures[at][Decrease];
        if (line.property == Property::Land) {
            add("減面" + line.code + "2", -hectaresOf(decrease.area), hectarePlaces);
        } else if (line.property != Property::Improvement) {
            add("減面" + line.code + "2", -decrease.area);
        }
        add("減值" + line.code, -decrease.amount);
    }
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        Decimal total;
        // Rounding comes before adding, so that the total agrees with the printed cells: 10.4 and
        // 10.4 give 20, not 21.
        for (const LineFigures& line : figures) total += line[column].amount.rounded();
        add(valueLetters[column] + std::string("t"), total);
        if (column == Decrease) add("減值t", -total);
    }
    return {std::move(fields), std::vector<std::vector<Value>>{std::move(row)}};
}

}  // namespace

Report 結存表(const RealTables& tables, const DateRange& dates, bool withSeals) {
    if (!dates.isGiven()) throw Error("請輸入開始日期，或勾選「全部日期範圍」。");
    // Stands in for the period when all dates are wanted, as figuresOf looks at the two ends and
    // not at the flag. The heading still comes from the caller's range.
    const DateRange allDates{Date::roc(1, 1, 1), Date::roc(399, 12, 30)};
    return reportOf(tables.root, "不動產增減結存", cellsOf(figuresOf(tables, dates.all ? allDates : dates)),
                    {{"年", dates.heading()}, {"印", withSeals}});
}

}  // namespace vurevidi::real
