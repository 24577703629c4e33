#include "depreciation/schoolfund/yearly/catalogue.h"

#include <cstdlib>
#include <set>

#include "common/value/queries.h"
#include "depreciation/engine/category.h"
#include "depreciation/schoolfund/report_head.h"
#include "depreciation/schoolfund/yearly/entry_selections.h"
#include "depreciation/schoolfund/yearly/movements.h"
#include "depreciation/worksheet/chosen_month.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::AssetEntry;
using depreciation::IndexedRegister;
using worksheet::Row;
namespace entry_kind = depreciation::entry_kind;

bool isAt(Level level, const CatalogueLine& line) {
    return line.編號.size() == lengthOf(level);
}

/// The fund's part of the computation, by property number.
struct FundFigures {
    /// Costs of the worksheet, and counts.
    FiguresByNumber carried, increased, decreased;
    /// The engine's entries, by the two tests of entry_selections.h.
    FiguresByNumber counted, valued;
};

/// The ledger says which real property came and went since 1 January, by fund. A worksheet lacks what left
/// before its period, a handover's what came before its month, and a year's increases of real property do
/// not name their fund.
FundFigures figuresOf(const IndexedRegister& assets, const YearEnd& yearEnd, Fund fund) {
    FundFigures figures{
        .increased = realMovements(assets, yearEnd.yearToDate(), entry_kind::acquisition, fund),
        .decreased = realMovements(assets, yearEnd.yearToDate(), entry_kind::decrease, fund)};
    for (const Row& row : yearEnd.rows) {
        if (!belongsTo(row, fund)) continue;
        if (row.isCarried()) figures.carried.add(row.編號, {.cost = row.總價});
        // What real property a handover's own month brought is only an increase of its worksheet, but it is
        // held on the day all the same.
        if (yearEnd.isHandover && row.isIncrease() && isRealProperty(row.編號))
            figures.carried.add(row.編號, {.cost = row.總價});
        if (!isMovable(row.編號)) continue;
        if (row.isIncrease()) figures.increased.add(row.編號, {row.數量});
        if (row.isDecrease()) figures.decreased.add(row.編號, {std::abs(row.數量)});
    }
    const OtherPublicBuildings others(assets.rows().buildings);
    for (const AssetEntry& entry : yearEnd.entries) {
        if (others.holds(entry)) continue;
        const FiguresByNumber::Figures held{entry.數量, entry.金額, entry.bookValue()};
        if (countsInCatalogue(entry, fund)) figures.counted.add(entry.編號, held);
        if (isValuedInCatalogue(entry, fund)) figures.valued.add(entry.編號, held);
    }
    return figures;
}

/// Machinery, transport and miscellaneous equipment take nothing from the worksheet but their lines.
constexpr depreciation::Categories equipment{depreciation::allMachinery, depreciation::allTransport,
                                             depreciation::allMiscellaneous};

/// The headings above the carried numbers, whether the catalogue has them or not. Equipment also has those
/// of the numbers that the engine gives the fund, since all its figures are the engine's: a source such as
/// 代管 has no carried row of the custodial fund, but its class counts it.
std::set<Text> codesOf(const FundFigures& figures) {
    std::set<Text> codes;
    const auto addHeadings = [&](const Text& number) {
        for (const Level level : {Level::Category, Level::Group, Level::Class, Level::Subclass}) {
            if (level <= Level::Group || number.size() >= lengthOf(level))
                codes.insert(headingOf(number, level));
        }
    };
    for (const auto& carried : figures.carried) addHeadings(carried.first);
    for (const auto& valued : figures.valued) {
        if (equipment.takes(valued.first)) addHeadings(valued.first);
    }
    return codes;
}

/// The cost and the movements come from the worksheet, the closing count and the book value from the engine.
CatalogueLines linesOf(const IndexedRegister& assets, const FundFigures& figures) {
    CatalogueLines lines;
    for (const Text& code : codesOf(figures)) {
        const CatalogueItem* item = assets.findItem(code);
        if (!item) continue;
        const FiguresByNumber::Figures counted = figures.counted.under(code);
        lines.push_back({.編號 = code,
                         .品名 = item->品名,
                         .單位 = item->單位,
                         .增 = figures.increased.under(code).count,
                         .減 = figures.decreased.under(code).count,
                         .結 = counted.count,
                         .總價 = figures.carried.under(code).cost,
                         .本月 = counted.bookValue});
    }
    return lines;
}

void add(CatalogueLine& sum, const CatalogueLine& line) {
    sum.增 += line.增;
    sum.減 += line.減;
    sum.結 += line.結;
    sum.總價 += line.總價;
    sum.本月 += line.本月;
}

void takeCustodialDecreases(CatalogueLines& lines, const IndexedRegister& assets, Period year, Fund fund) {
    const FiguresByNumber buildings = 不動產_數量減少(assets, year, fund);
    const FiguresByNumber improvements = custodialImprovementDecreases(assets, year);
    for (CatalogueLine& line : lines) {
        if (isBuilding(line.編號)) line.減 = buildings.under(line.編號).count;
        if (isLandImprovement(line.編號)) line.減 = improvements.under(line.編號).count;
    }
}

/// Category 1 is the sum of its subclasses. So are the decreases of the headings of land improvements.
void rollUpLand(CatalogueLines& lines) {
    const CatalogueLines subclasses = where(lines, [](const CatalogueLine& line) {
        return isAt(Level::Subclass, line) && (isLand(line.編號) || isLandImprovement(line.編號));
    });
    for (CatalogueLine& heading : lines) {
        const bool isCategory = isLand(heading.編號) && isAt(Level::Category, heading);
        if (!isCategory && !isLandImprovement(heading.編號)) continue;
        CatalogueLine sum{heading.編號, heading.品名, heading.單位};
        for (const CatalogueLine& subclass : subclasses) {
            if (subclass.編號.beginsWith(heading.編號)) add(sum, subclass);
        }
        heading.減 = sum.減;
        if (isCategory) heading = sum;
    }
}

void takeValues(CatalogueLine& line, const FiguresByNumber& valued) {
    const FiguresByNumber::Figures held = valued.under(line.編號);
    line.總價 = held.cost;
    line.本月 = held.bookValue;
}

void recountEquipment(CatalogueLines& lines, const FiguresByNumber& valued, const IndexedRegister& assets,
                      Period year, Fund fund) {
    const FiguresByNumber increased = movableIncreases(assets, year, fund);
    const FiguresByNumber decreased = movableDecreases(assets, year, fund);
    for (CatalogueLine& line : lines) {
        if (!equipment.takes(line.編號)) continue;
        takeValues(line, valued);
        line.增 = increased.under(line.編號).count;
        line.減 = decreased.under(line.編號).count;
        line.結 = valued.under(line.編號).count;
    }
}

CatalogueLine totalOf(const CatalogueLines& lines) {
    CatalogueLine total{"9", "合計："};
    for (const CatalogueLine& line : lines) {
        if (isAt(Level::Category, line)) add(total, line);
    }
    return total;
}

}  // namespace

Fields CatalogueLine::fields() const {
    return {FIELD(編號, 11), FIELD(品名, 40), FIELD(單位, 10), FIELD(上, 10),  FIELD(增, 10),
            FIELD(減, 10),   FIELD(結, 10),   FIELD(總價, 12), FIELD(本月, 12)};
}

CatalogueLines catalogueOf(const IndexedRegister& assets, const YearEnd& yearEnd, Fund fund) {
    const FundFigures figures = figuresOf(assets, yearEnd, fund);
    CatalogueLines lines = linesOf(assets, figures);
    if (fund != Fund::SchoolFund) takeCustodialDecreases(lines, assets, yearEnd.yearToDate(), fund);
    rollUpLand(lines);
    if (fund == Fund::SchoolFund) {
        for (CatalogueLine& line : lines) takeValues(line, figures.valued);
    }
    recountEquipment(lines, figures.valued, assets, yearEnd.yearToDate(), fund);
    lines.push_back(totalOf(lines));
    for (CatalogueLine& line : lines) line.上 = line.結 + line.減 - line.增;
    return lines;
}

Report catalogueReport(DataRoot& root, const YearEnd& yearEnd, Fund fund, bool sealed) {
    saveWorksheet(root, yearEnd, where(yearEnd.rows, [&](const Row& row) { return belongsTo(row, fund); }));
    RowSet lines = catalogueOf(IndexedRegister(root, WorkArea::General), yearEnd, fund);
    root.saveWorkTable(listingTable, lines);

    const Text period =
        yearEnd.isHandover ? worksheet::headingAsOf(yearEnd.period.end) : yearEnd.period.heading();
    return reportOf(root, "折_目錄", std::move(lines),
                    ReportHead{yearEndTitle(root, fund), period, sealed}.variables());
}

}  // namespace vurevidi::schoolfund
