/*
 * Builds the balances of the property categories: opening, increase, decrease and closing, for
 * count, value and area. Movements are added one by one into the closing figures, and those from
 * the start date on also into the increases and decreases. `deriveOpening` then works the opening
 * back from these, so it has to follow the last movement. `addLedgerLine` feeds in real property,
 * where value and area can go to another row than the count.
 */
#include "reports/periodic/balance_table.h"

#include "records/property_number.h"

namespace vurevidi::periodic {
namespace {

template <class Figure>
void addFlow(Figure change, Figure& increase, Figure& decrease) {
    if (change > 0) increase += change;
    // Decreases are kept as positive sums: a change of -4 adds 4, and 0 touches neither figure.
    if (change < 0) decrease -= change;
}

/// The row that holds the line's value and area; null where the line has no area.
Category valueRowOf(Category category, const RealPropertyRules& rules) {
    const bool isBuilding = depreciation::allBuildings.has(category);
    return isBuilding && rules.buildingValuesTogether ? Category::OtherBuildings : category;
}

bool hasArea(Category category, const RealPropertyRules& rules) {
    return category == Category::Land ||
           (!rules.onlyLandHasArea && depreciation::allRealProperty.has(category));
}

}  // namespace

BalanceTable::BalanceTable(DataRoot& root) : rows_(clearedBalances(root)) {
    for (std::size_t category = 0; category < byCategory_.size(); ++category) {
        // `byCategory_` points into `rows_`, so no row may be added or removed afterwards; a
        // category without a row gets null.
        byCategory_[category] = findBalance(rows_, depreciation::balanceKey(Category(category)));
    }
    const Settings unit = settings(root);
    for (const auto& [balanceClass, category] : accountOnlyCategories) {
        const AccountOnlyBalance& balance = unit.accountOnly(areaOf(unit), balanceClass);
        (*this)[category].結數 = balance.quantity;
        (*this)[category].結值 = balance.amount;
    }
}

BalanceFigures& BalanceTable::operator[](Category category) {
    BalanceFigures* row = byCategory_[std::size_t(category)];
    // Figures written for a category without a row land in `lost_`, emptied at each such access,
    // so they never add up or reach the table.
    return row ? *row : lost_ = {};
}

const BalanceFigures& BalanceTable::operator[](Category category) const {
    static const BalanceFigures zeros;
    const BalanceFigures* row = byCategory_[std::size_t(category)];
    return row ? *row : zeros;
}

void BalanceTable::deriveOpening(bool roundValues) {
    for (BalanceFigures& row : rows_) {
        for (const BalanceStage& stage : balance_stage::all) {
            // The stages are rounded before the subtraction below, so the rounded figures still
            // add up to the closing balance.
            if (roundValues) row.*stage.value = (row.*stage.value).rounded();
        }
        // Closing 10, increase 3 and decrease 1 give an opening of 8.
        row.上數 = row.結數 + row.減數 - row.增數;
        row.上值 = row.結值 + row.減值 - row.增值;
        row.上面 = row.結面 + row.減面 - row.增面;
    }
}

void 結存(BalanceFigures& row, const Movement& movement, Date start) {
    row.結數 += movement.count;
    row.結值 += movement.value;
    row.結面 += movement.area;
    if (!movement.isOnOrAfter(start)) return;
    // A count that is no flow still changes 結數, so `deriveOpening` carries it into the opening
    // count.
    if (movement.countIsFlow) addFlow(movement.count, row.增數, row.減數);
    addFlow(movement.value, row.增值, row.減值);
    addFlow(movement.area, row.增面, row.減面);
}

void addLedgerLine(BalanceTable& table, const Movement& line, Date start, const RealPropertyRules& rules) {
    const Category category = depreciation::balanceCategoryOf(*line.編號);
    if (!depreciation::allRealProperty.has(category)) return;
    const Category valueRow = valueRowOf(category, rules);
    結存(table[category], {.date = line.date, .count = line.count}, start);
    // For land, the sign of the area itself tells an increase from a decrease; the other
    // categories with an area go on below, where the value's sign decides.
    if (!hasArea(category, rules) || category == Category::Land) {
        const Decimal area = hasArea(category, rules) ? line.area : 0;
        結存(table[valueRow], {.date = line.date, .value = line.value, .area = area}, start);
        return;
    }
    BalanceFigures& row = table[valueRow];
    結存(row, {.date = line.date, .value = line.value}, start);
    row.結面 += line.area;
    if (!line.isOnOrAfter(start)) return;
    // A value of -500 with an area of -20 adds 20 to 減面; with a value of 0 the area changes just
    // the closing figure.
    if (line.value > 0) row.增面 += line.area;
    if (line.value < 0) row.減面 -= line.area;
}

// Call it after `deriveOpening`, which would overwrite 上面; here the opening area is the sum of the
// ledger lines dated before `start`.
void setOpeningAreas(BalanceTable& table, std::span<const LedgerLine> lines, Date start,
                     const RealPropertyRules& rules) {
    for (const Category category : {Category::Land, Category::LandImprovements, Category::OfficeBuildings,
                                    Category::Dormitories, Category::OtherBuildings}) {
        // The rows are zeroed before any adding, since several categories can share the
        // OtherBuildings row.
        if (hasArea(category, rules)) table[valueRowOf(category, rules)].上面 = 0;
    }
    for (const LedgerLine& line : lines) {
        const Category category = depreciation::balanceCategoryOf(line.編號);
        if (!hasArea(category, rules) || !Period::before(start).contains(line.s1)) continue;
        table[valueRowOf(category, rules)].上面 += line.s3;
    }
}

BalanceTable periodBalances(DataRoot& root, const IndexedRegister& assets, Period period,
                            const Breakdown& breakdown) {
    const bool class504Apart = breakdown.preciousClass504 && currentArea(root) == WorkArea::Precious;
    const Categories splitOff{breakdown.splitOff, class504Apart ? Category::Class504 : Categories()};

    BalanceTable table(root);
    for (const Movement& movement : movementsUpTo(assets, period.end)) {
        Category category = depreciation::balanceCategoryOf(*movement.編號, splitOff);
        if (breakdown.transportIsMiscellaneous && depreciation::allTransport.has(category)) {
            category = Category::OtherMiscellaneous;
        }
        結存(table[category], movement, period.start);
    }
    table.deriveOpening();
    return table;
}

// The closing figures are not stored, as they follow from opening plus increase minus decrease.
void storeSecurities(DataRoot& root, const BalanceFigures& securities) {
    updateSettings(root, [&](Settings& settings) {
        settings.m11 = securities.上數;
        settings.m12 = securities.上值;
        settings.m21 = securities.增數;
        settings.m22 = securities.增值;
        settings.m31 = securities.減數;
        settings.m32 = securities.減值;
    });
}

void addSecuritiesAndRightsRows(DataRoot& root) {
    Table<CategoryBalance>& table = categoryBalances(root);
    Transaction transaction(root);
    for (const Category category : {Category::Securities, Category::Rights}) {
        const Text& key = depreciation::balanceKey(category);
        // Checking first keeps a repeated call from adding a second row.
        if (!findBalance(table.rows(), key)) table.append({.inx = key});
    }
    transaction.commit();
}

}  // namespace vurevidi::periodic
