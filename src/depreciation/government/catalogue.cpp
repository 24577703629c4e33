/*
 * Builds the yearly catalogue by code level from a computed year end and the register. A pass over
 * the worksheet rows decides which codes can get a line and gives the first figures; a second set,
 * from the engine's entries and the register, then replaces them for categories 1 to 5. The
 * opening count is worked back from the closing one, and the total is appended last. The report
 * step saves the lines and the year's real decreases as work tables before it hands the lines
 * over.
 */
#include "depreciation/government/catalogue.h"

#include <set>
#include <unordered_set>

#include "depreciation/engine/entry.h"
#include "depreciation/schoolfund/yearly/figures_by_number.h"
#include "depreciation/worksheet/opening_lines.h"
#include "records/property_number.h"

namespace vurevidi::government {
namespace {

using depreciation::AssetEntry;
using depreciation::IndexedRegister;
using schoolfund::FiguresByNumber;
using worksheet::Row;
namespace entry_kind = depreciation::entry_kind;

/// The codes above a number, from the category down: a class only for a number that reaches one.
std::vector<Text> headingsOf(const Text& number) {
    const Text code = number.trimmed();
    std::vector<Text> headings;
    for (const Level level : {Level::Category, Level::Group, Level::Class, Level::Subclass}) {
        // Category and group are added whatever the code's length; the two deeper levels are
        // skipped when the code is shorter than they are.
        if (level <= Level::Group || code.size() >= lengthOf(level))
            headings.push_back(headingOf(code, level));
    }
    return headings;
}

/// One for each ledger line of that kind in the year.
FiguresByNumber ledgerCounts(const IndexedRegister& assets, Period year, const Text& kind) {
    FiguresByNumber counts;
    for (const LedgerLine& line : assets.rows().ledger) {
        if (line.s6 == kind && year.contains(line.s1)) counts.add(line.編號, {.count = 1});
    }
    return counts;
}

/// The units of the batches entered in the year; `counts` may leave some batches out.
template <class Counts>
FiguresByNumber movableIncreases(const IndexedRegister& assets, Period year, Counts counts) {
    FiguresByNumber increased;
    // The date is the batch's and the units are the holding's, so a batch spread over several
    // holdings is added up from them; a holding whose batch is not found adds nothing.
    for (const Holding& holding : assets.rows().holdings) {
        const Batch* batch = assets.findBatch(holding.編號, holding.inx);
        if (batch && year.contains(batch->新日) && counts(*batch))
            increased.add(holding.編號, {holding.數量});
    }
    return increased;
}

FiguresByNumber movableDecreases(const IndexedRegister& assets, Period year) {
    FiguresByNumber decreased;
    for (const Reduction& reduction : assets.rows().reductions) {
        // Goes by the reduction's own date without looking at the batch, so units entered in an
        // earlier year count here too.
        if (year.contains(reduction.減日)) decreased.add(reduction.編號, {reduction.數量});
    }
    return decreased;
}

/// What the worksheet's rows give each code: the lines, and the figures of securities and rights.
struct WorksheetFigures {
    FiguresByNumber rows, increased, decreased;
    std::set<Text> codes;
};

/// The worksheet counts what came in the year only for what it has rows of; what went, of everything.
WorksheetFigures worksheetFiguresOf(const IndexedRegister& assets, const YearEnd& yearEnd) {
    WorksheetFigures figures;
    std::unordered_set<BatchKey> batches;
    // Real items are known by number and serial together, movables by batch key; these two sets
    // let through only the increases that the worksheet has a row for.
    std::set<depreciation::RowKey> items;
    for (const Row& row : yearEnd.rows) {
        figures.rows.add(row.編號, {row.數量, row.總價, row.本月});
        for (Text& code : headingsOf(row.編號)) figures.codes.insert(std::move(code));
        if (row.inx != 0) batches.insert(row.inx);
        if (isRealProperty(row.編號)) items.emplace(row.編號, row.序1);
    }
    const Period year = yearEnd.year();
    figures.increased =
        movableIncreases(assets, year, [&](const Batch& batch) { return batches.contains(batch.inx); });
    for (const LedgerLine& line : assets.rows().ledger) {
        if (line.s6 == entry_kind::acquisition && year.contains(line.s1) &&
            items.contains(depreciation::RowKey(line.編號, line.序)))
            figures.increased.add(line.編號, {.count = 1});
    }
    figures.decreased = movableDecreases(assets, year);
    // Each ledger line counts as one, whereas a movable reduction counts its 數量.
    for (const LedgerCount& line : realDecreasesOf(assets, year))
        figures.decreased.add(line.編號, {.count = 1});
    return figures;
}

/// Land, buildings and equipment: what the engine holds at 31 December, and what came and went by the
/// register itself.
struct HeldFigures {
    FiguresByNumber held, realIncreased, realDecreased, movableIncreased, movableDecreased;
};

HeldFigures heldFiguresOf(const IndexedRegister& assets, const YearEnd& yearEnd) {
    const Period year = yearEnd.year();
    HeldFigures figures{
        .realIncreased = ledgerCounts(assets, year, entry_kind::acquisition),
        .realDecreased = ledgerCounts(assets, year, entry_kind::decrease),
        .movableIncreased = movableIncreases(assets, year, [](const Batch&) { return true; }),
        .movableDecreased = movableDecreases(assets, year),
    };
    for (const AssetEntry& entry : yearEnd.entries)
        figures.held.add(entry.編號, {entry.數量, entry.金額, entry.bookValue()});
    return figures;
}

// Overwrites the closing count, cost, book value, increases and decreases for categories 1 to 5; a
// line of another category keeps what the worksheet gave it. Categories 1 and 2 count their
// increases and decreases in ledger lines, 3 to 5 in units.
void takeHeld(CatalogueRow& line, const HeldFigures& figures) {
    const int category = categoryOf(line.編號);
    if (category < 1 || category > 5) return;
    const FiguresByNumber::Figures held = figures.held.under(line.編號);
    line.結 = held.count;
    line.總價 = held.cost;
    line.本月 = held.bookValue;
    const bool isReal = category <= 2;
    line.增 = (isReal ? figures.realIncreased : figures.movableIncreased).under(line.編號).count;
    line.減 = (isReal ? figures.realDecreased : figures.movableDecreased).under(line.編號).count;
}

CatalogueRow totalOf(const CatalogueRows& lines) {
    CatalogueRow total;
    total.編號 = "9";
    total.品名 = "合計：";
    for (const CatalogueRow& line : lines) {
        // Deeper lines repeat what their category already holds: 10 units shown on four levels
        // would otherwise be totalled as 40.
        if (line.大類 != 1) continue;
        total.上 += line.上;
        total.增 += line.增;
        total.減 += line.減;
        total.結 += line.結;
        total.總價 += line.總價;
        total.本月 += line.本月;
    }
    return total;
}

}  // namespace

std::map<std::string, Value> yearHeading(const YearEnd& yearEnd, Regime regime, bool sealed) {
    const Text year = "中華民國 " + Text::zeroLed(yearEnd.rocYear, 3) + " 年 12 月 31 日";
    return {{"年", year},
            {"印", Decimal(sealed ? 1 : 0)},
            {"標", Text()},
            {"public_mode", regime == Regime::Central ? "中央" : "地方"}};
}

Fields CatalogueRow::fields() const {
    Fields all = CatalogueLine::fields();
    // 大類 goes in front of the inherited fields, so it is the first column.
    all.insert(all.begin(), FIELD(大類, 1));
    return all;
}

Fields LedgerCount::fields() const {
    return {FIELD(編號, 11), FIELD(序, 4), FIELD(數量, 1), FIELD(s1)};
}

std::vector<LedgerCount> realDecreasesOf(const IndexedRegister& assets, Period year) {
    std::vector<LedgerCount> lines;
    for (const LedgerLine& line : assets.rows().ledger) {
        if (line.s6 == entry_kind::decrease && year.contains(line.s1))
            lines.push_back({.編號 = line.編號, .序 = line.序, .s1 = line.s1});
    }
    return lines;
}

CatalogueRows catalogueOf(const IndexedRegister& assets, const YearEnd& yearEnd) {
    const WorksheetFigures worksheet = worksheetFiguresOf(assets, yearEnd);
    const HeldFigures held = heldFiguresOf(assets, yearEnd);
    CatalogueRows lines;
    for (const Text& code : worksheet.codes) {
        const CatalogueItem* item = assets.findItem(code);
        // A code without a catalogue item gives no line; if it is a category, its figures are
        // absent from the total as well.
        if (!item) continue;
        const FiguresByNumber::Figures rows = worksheet.rows.under(code);
        CatalogueRow& line = lines.emplace_back();
        // The length test keeps the deeper codes out of the total, and the test for 9 keeps out
        // the rights.
        line.大類 = code.size() == lengthOf(Level::Category) && categoryOf(code) != 9 ? 1 : 0;
        line.編號 = code;
        line.品名 = item->品名;
        line.單位 = item->單位;
        line.增 = worksheet.increased.under(code).count;
        line.減 = worksheet.decreased.under(code).count;
        line.結 = rows.count;
        line.總價 = rows.cost;
        line.本月 = rows.bookValue;
        takeHeld(line, held);
        // Must follow takeHeld, which may replace all three operands: a closing count of 10 with 2
        // gone and 3 come in gives an opening count of 9.
        line.上 = line.結 + line.減 - line.增;
    }
    lines.push_back(totalOf(lines));
    return lines;
}

Report catalogueReport(DataRoot& root, const YearEnd& yearEnd, Regime regime, bool sealed) {
    const IndexedRegister assets(root, WorkArea::General);
    RowSet lines = catalogueOf(assets, yearEnd);
    // Saved before the return, which moves the lines into the report, after which they can no
    // longer be relied on here.
    root.saveWorkTable(worksheet::openingTable, lines);
    root.saveWorkTable(catalogueDecreasesTable, RowSet::over(realDecreasesOf(assets, yearEnd.year())));
    return reportOf(root, "折地_目錄", std::move(lines), yearHeading(yearEnd, regime, sealed));
}

}  // namespace vurevidi::government
