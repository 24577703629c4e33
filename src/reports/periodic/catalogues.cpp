/*
 * Sums the movements up to the period's end into one row of figures per property number, then
 * gathers those rows under broader codes. `catalogueByLevel` gathers them under headings, and
 * `catalogueByNumber` keeps the numbers and adds class subtotals. Both bring in the account-only
 * balances at this gathering step, so these show in headings and subtotals but never on a number's
 * own row. The total is added up from rows that `named` has let through, so a heading or class
 * unknown to the catalogue is missing from it too.
 */
#include "reports/periodic/catalogues.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "common/value/queries.h"
#include "depreciation/engine/entry.h"
#include "records/property_number.h"
#include "reports/periodic/balance_table.h"
#include "reports/periodic/movements.h"

namespace vurevidi::periodic {
namespace {

using FiguresByCode = std::map<Text, CatalogueRow>;

/// Securities and rights, the categories after this one, are not divided and have no subtotal.
constexpr int lastDividedCategory = 6;

const Text totalCode = "A";

// Leaves code, name and unit alone, so it can also fill a row that has only those.
void add(CatalogueRow& sum, const CatalogueRow& part) {
    sum.上年 += part.上年;
    sum.本增 += part.本增;
    sum.本減 += part.本減;
    sum.本結 += part.本結;
    sum.總值 += part.總值;
}

bool isAllZero(const CatalogueRow& row) {
    return row.上年 == 0 && row.本增 == 0 && row.本減 == 0 && row.本結 == 0 && row.總值.isZero();
}

// A ledger line that moves no count is kept only if it is marked as a value change. Movements that
// come from no ledger line always pass.
bool isLineOfUnknownKind(const Movement& movement) {
    return movement.line && movement.count == 0 &&
           !movement.line->s6.trimmedEquals(depreciation::entry_kind::valueChange);
}

FiguresByCode figuresByNumber(const IndexedRegister& assets, Period period) {
    std::unordered_map<Text, CatalogueRow> figures;
    for (const Movement& movement : movementsUpTo(assets, period.end)) {
        if (isLineOfUnknownKind(movement)) continue;
        // Trimming brings numbers with different padding together in one row.
        CatalogueRow& row = figures[movement.編號->trimmed()];
        row.本結 += movement.count;
        row.總值 += movement.value;
        // Every movement has already gone into closing count and value; this only splits the count
        // by date. With 5 before the start, then 3 added and 2 removed, the row reads 5, 3, 2 and
        // closes at 6.
        if (!movement.isOnOrAfter(period.start)) {
            row.上年 += movement.count;
        } else if (movement.count > 0) {
            row.本增 += movement.count;
        } else {
            // The count is zero or negative here, so subtracting it keeps the removals positive.
            row.本減 -= movement.count;
        }
    }
    // The ordered map gives callers the rows by code.
    return {figures.begin(), figures.end()};
}

/// The account-only balances that are not zero, by the keys of their balance categories.
FiguresByCode accountOnlyFigures(const Settings& settings) {
    FiguresByCode figures;
    for (const auto& [balanceClass, category] : accountOnlyCategories) {
        const AccountOnlyBalance& balance = settings.accountOnly(areaOf(settings), balanceClass);
        // The balance stands as both opening and closing count, so it never shows as a change
        // within the period.
        const CatalogueRow row{.上年 = balance.quantity, .本結 = balance.quantity, .總值 = balance.amount};
        if (!isAllZero(row)) figures[depreciation::balanceKey(category)] = row;
    }
    return figures;
}

/// The rows of the codes that the catalogue has, with their names.
CatalogueRows named(const IndexedRegister& assets, const FiguresByCode& figures) {
    CatalogueRows rows;
    for (const auto& [code, sums] : figures) {
        const CatalogueItem* item = assets.findItem(code);
        if (!item) continue;
        rows.push_back({.編號 = code, .品名 = item->品名});
        add(rows.back(), sums);
    }
    return rows;
}

/// Land improvements stand apart from the land; every other class is a category.
Text classOf(const Text& number) {
    return headingOf(number, isLandImprovement(number) ? Level::Group : Level::Category);
}

/// "A" sorts after the digits, which puts each subtotal below its items.
void codeAsSubtotal(CatalogueRow& row) {
    // "1A" would sort below "111A", the land improvements. As "10A" the land's subtotal comes
    // before them.
    if (row.編號 == "1") {
        row.編號 = "10";
        row.品名 = "土地(小計)";
    } else if (row.編號 == "111") {
        row.品名 += "(小計)";
    }
    // Books may be registered under their group's code.
    if (levelOf(row.編號) <= Level::Group && !isBook(row.編號) &&
        categoryOf(row.編號) <= lastDividedCategory) {
        row.編號 += "A";
    }
}

}  // namespace

CatalogueRows catalogueByLevel(const IndexedRegister& assets, const Settings& settings, Period period) {
    FiguresByCode headings;
    for (const auto& [number, figures] : figuresByNumber(assets, period)) {
        add(headings[headingOf(number, Level::Category)], figures);
        // Securities and rights get their category heading and nothing below it.
        if (categoryOf(number) > lastDividedCategory) continue;
        for (const Level level : {Level::Group, Level::Class, Level::Subclass}) {
            if (number.size() >= lengthOf(level)) add(headings[headingOf(number, level)], figures);
        }
    }
    for (const auto& [key, balance] : accountOnlyFigures(settings)) {
        // Only the category heading receives the balance, so it can exceed the sum of its groups.
        if (!isLandImprovement(key)) add(headings[headingOf(key, Level::Category)], balance);
    }

    CatalogueRows rows = named(assets, headings);
    CatalogueRow total{.編號 = totalCode, .品名 = "合　計："};
    for (CatalogueRow& row : rows) {
        const Level level = levelOf(row.編號);
        // The lower levels repeat the figures of their category; adding them as well would count
        // an item several times.
        if (level == Level::Category) add(total, row);
        for (int depth = 0; depth < int(level); ++depth) row.品名 = "　" + row.品名;
    }
    rows.push_back(std::move(total));
    return rows;
}

CatalogueRows catalogueByNumber(const IndexedRegister& assets, const Settings& settings, Period period) {
    const FiguresByCode numbers = figuresByNumber(assets, period);
    FiguresByCode classes;
    for (const auto& [number, figures] : numbers) {
        if (categoryOf(number) <= lastDividedCategory) add(classes[classOf(number)], figures);
    }
    for (const auto& [key, balance] : accountOnlyFigures(settings)) add(classes[classOf(key)], balance);

    CatalogueRows rows = named(assets, numbers);
    for (CatalogueRow& row : rows) {
        // `named` has kept only codes that `findItem` knows, so the result is not null here.
        const Text& unit = assets.findItem(row.編號)->單位;
        row.單位 = unit == "平方公尺" ? "筆" : unit;
    }
    CatalogueRow total{.編號 = totalCode};
    for (const CatalogueRow& subtotal : named(assets, classes)) {
        add(total, subtotal);
        rows.push_back(subtotal);
    }
    rows.push_back(std::move(total));

    // The order matters: the subtotals were appended at the end and reach their places only when
    // sorted by their new codes. The total passes through here as well and becomes "AA". Without
    // any figures it is erased like other zero rows, and the result is empty.
    std::ranges::for_each(rows, codeAsSubtotal);
    std::erase_if(rows, isAllZero);
    sortBy(rows, &CatalogueRow::編號);
    return rows;
}

}  // namespace vurevidi::periodic
