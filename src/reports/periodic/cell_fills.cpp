/*
 * Holds the tables that say on which lines each statement prints each category, and the code that
 * copies balances through them. `fillCells` walks a fill and adds each category's figures to its
 * lines, so categories that name the same line are printed as one sum. Some fills are derived from
 * others by `amended`. These must stay below the fill they start from, because the constants of
 * this file are initialised in the order of their definitions.
 */
#include "reports/periodic/cell_fills.h"

#include <algorithm>

namespace vurevidi::periodic {
namespace {

using enum Category;

constexpr CellLines landLines{.count = "11", .area = "12", .value = "1", .hectares = "12a"};

/// `base` with other lines for some of its categories; a category that it lacks comes last.
CellFill amended(CellFill base, const CellFill& changes) {
    // A change replaces the whole entry, including `closingOnly` and `onlyIn`, but keeps its place
    // in the order.
    for (const CategoryLines& change : changes) {
        const auto found = std::ranges::find(base, change.category, &CategoryLines::category);
        if (found == base.end()) {
            base.push_back(change);
        } else {
            *found = change;
        }
    }
    return base;
}

// Without `onlyIn` the area is compared with itself, so the entry applies everywhere.
bool appliesIn(const CategoryLines& printed, WorkArea area) {
    return printed.onlyIn.value_or(area) == area;
}

}  // namespace

const CellFill g57{
    {Land, landLines},
    {LandImprovements, {"111", "112", "111"}},
    {OfficeBuildings, {"211", "212", "2"}},
    {Dormitories, {"221", "222", "2"}},
    {OtherBuildings, {"231", "232", "2"}},
    {Computers, {"31", "", "31"}},
    {Machinery, {"3", "", "3"}},
    {Ships, {"41", "", "4"}},
    {Aircraft, {"42", "", "4"}},
    {MotorVehicles, {"43", "", "4"}},
    {Motorcycles, {"45", "", "45"}},
    {OtherTransport, {"44", "", "4"}},
    {Books, {"51", "", "5"}},
    {Class504, {"53", "", "5"}},
    {OtherMiscellaneous, {"52", "", "5"}},
    {.category = Rights, .lines = {"6", "", "6"}, .onlyIn = WorkArea::General},
    {.category = NonConsumables, .lines = {"6", "", "6"}, .onlyIn = WorkArea::NonConsumables},
};

// Computers, motorcycles, class 504 and rights have no entry. A balance table that splits them off
// would leave their figures unprinted.
const CellFill landAreaOnly{
    {Land, {"11", "12", "1"}},
    {LandImprovements, {"111", "", "111"}},
    {OfficeBuildings, {"211", "", "2"}},
    {Dormitories, {"221", "", "2"}},
    {OtherBuildings, {"231", "", "2"}},
    {Machinery, {"3", "", "3"}},
    {Ships, {"41", "", "4"}},
    {Aircraft, {"42", "", "4"}},
    {MotorVehicles, {"43", "", "4"}},
    {OtherTransport, {"44", "", "4"}},
    {Books, {"51", "", "5"}},
    {OtherMiscellaneous, {"52", "", "5"}},
    {NonConsumables, {"6", "", "6"}},
};

const CellFill g57WithDormitoriesAsOffices =
    amended(g57, {{Dormitories, {"211", "212", "2"}}, {OtherBuildings, {"231", "232", "23"}}});

const CellFill g6{
    {Land, landLines},
    {LandImprovements, {"111", "112", "111"}},
    {OfficeBuildings, {"211", "212", "21"}},
    {Dormitories, {"221", "222", "22"}},
    {OtherBuildings, {"231", "232", "23"}},
    {Computers, {"31", "", "31"}},
    {Machinery, {"32", "", "32"}},
    {Ships, {"41", "", "41"}},
    {Aircraft, {"42", "", "42"}},
    {MotorVehicles, {"43", "", "43"}},
    {Motorcycles, {"45", "", "45"}},
    {OtherTransport, {"44", "", "44"}},
    {Books, {"51", "", "51"}},
    {.category = Class504, .lines = {"53", "", "51"}, .closingOnly = true},
    {OtherMiscellaneous, {"52", "", "52"}},
    {NonConsumables, {"6", "", "6"}},
    {.category = Rights, .lines = {"6", "", "6"}, .closingOnly = true},
};

const CellFill g8{
    {Land, landLines},
    {LandImprovements, {"111", "112", "111"}},
    {OfficeBuildings, {"211", "212", "21", "2"}},
    {Dormitories, {"221", "222", "22", "2"}},
    {OtherBuildings, {"231", "232", "23", "2"}},
    {Machinery, {"3", "", "3"}},
    {Ships, {"41", "", "41", "4"}},
    {Aircraft, {"42", "", "42", "4"}},
    {MotorVehicles, {"43", "", "43", "4"}},
    {Motorcycles, {"45", "", "45", "4"}},
    {OtherTransport, {"44", "", "44", "4"}},
    {Books, {"51", "", "51", "5"}},
    {OtherMiscellaneous, {"52", "", "52", "5"}},
    {NonConsumables, {"6", "", "6"}},
};

// The first six entries replace those of `landAreaOnly`; the motorcycles are missing there and are
// appended.
const CellFill g12 = amended(landAreaOnly, {{Books, {"41", "", "4"}},
                                            {Ships, {"51", "", "5"}},
                                            {Aircraft, {"51", "", "5"}},
                                            {MotorVehicles, {"51", "", "5"}},
                                            {OtherTransport, {"51", "", "5"}},
                                            {OtherMiscellaneous, {"51", "", "5"}},
                                            {Motorcycles, {"51", "", "5"}}});

// Works on its own copy, so the shared constants stay whole.
CellFill without(CellFill fill, Categories left) {
    std::erase_if(fill, [&](const CategoryLines& printed) { return left.has(printed.category); });
    return fill;
}

void fillCells(BalanceCells& cells, const BalanceTable& balances, const CellFill& fill, WorkArea area) {
    for (const CategoryLines& printed : fill) {
        if (!appliesIn(printed, area)) continue;
        if (printed.closingOnly) {
            cells.add(printed.lines, balances[printed.category], balance_stage::closing);
        } else {
            cells.add(printed.lines, balances[printed.category]);
        }
    }
}

// Takes every entry whatever its work area, and keeps repeats: `g57` gives the lines of 6 twice.
std::vector<CellLines> linesOf(const CellFill& fill) {
    std::vector<CellLines> lines;
    for (const CategoryLines& printed : fill) lines.push_back(printed.lines);
    return lines;
}

bool showsRights(const CellFill& fill, WorkArea area) {
    const auto rights = std::ranges::find(fill, Rights, &CategoryLines::category);
    // The area is tested first because the rights in `g6` have no `onlyIn` and would otherwise
    // pass among the non-consumables.
    return area != WorkArea::NonConsumables && rights != fill.end() && appliesIn(*rights, area);
}

BalanceCells blankCells(DataRoot& root) {
    return {.校名 = settings(root).校名};
}

}  // namespace vurevidi::periodic
