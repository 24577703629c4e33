#include "reports/periodic/balance_table.h"

namespace vurevidi::periodic {
namespace {

template <class Figure>
void addFlow(Figure change, Figure& increase, Figure& decrease) {
    if (change > 0) increase += change;
    if (change < 0) decrease -= change;
}

}  // namespace

BalanceTable::BalanceTable(DataRoot& root) : rows_(clearedBalances(root)) {
    for (std::size_t category = 0; category < byCategory_.size(); ++category) {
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
    return row ? *row : lost_ = {};
}

const BalanceFigures& BalanceTable::operator[](Category category) const {
    static const BalanceFigures zeros;
    const BalanceFigures* row = byCategory_[std::size_t(category)];
    return row ? *row : zeros;
}

void BalanceTable::deriveOpening() {
    for (BalanceFigures& row : rows_) {
        for (const BalanceStage& stage : balance_stage::all) row.*stage.value = (row.*stage.value).rounded();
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
    if (movement.countIsFlow) addFlow(movement.count, row.增數, row.減數);
    addFlow(movement.value, row.增值, row.減值);
    addFlow(movement.area, row.增面, row.減面);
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
        if (!findBalance(table.rows(), key)) table.append({.inx = key});
    }
    transaction.commit();
}

}  // namespace vurevidi::periodic
