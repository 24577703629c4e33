#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "records/balances.h"
#include "records/settings.h"
#include "reports/periodic/movements.h"

/// Filling the category balance table for a period.
namespace vurevidi::periodic {

/// The category whose row carries each account-only balance.
inline constexpr std::pair<BalanceClass, Category> accountOnlyCategories[] = {
    {BalanceClass::Land, Category::Land},
    {BalanceClass::LandImprovements, Category::LandImprovements},
    {BalanceClass::Buildings, Category::OtherBuildings},
    {BalanceClass::Machinery, Category::Machinery},
    {BalanceClass::MotorVehicles, Category::MotorVehicles},
    {BalanceClass::OtherTransport, Category::OtherTransport},
    {BalanceClass::Books, Category::Books},
    {BalanceClass::OtherEquipment, Category::OtherMiscellaneous},
};

/// The four stages of one measure: opening, increase, decrease and closing.
template <class Figure>
using Stages = std::array<Figure BalanceFigures::*, 4>;

inline constexpr Stages<std::int64_t> countStages{&BalanceFigures::上數, &BalanceFigures::增數,
                                                  &BalanceFigures::減數, &BalanceFigures::結數};
inline constexpr Stages<Decimal> areaStages{&BalanceFigures::上面, &BalanceFigures::增面,
                                            &BalanceFigures::減面, &BalanceFigures::結面};
inline constexpr Stages<Decimal> valueStages{&BalanceFigures::上值, &BalanceFigures::增值,
                                             &BalanceFigures::減值, &BalanceFigures::結值};
inline constexpr std::size_t closingStage = 3;

Decimal inHectares(Decimal squareMetres);

/// The stored category balance table while a statement fills it.
class BalanceTable {
public:
    /// Starts every row afresh, closing at the current work area's account-only balance. The depreciation and
    /// the sub-periods stay as they are.
    explicit BalanceTable(DataRoot& root);

    std::span<const CategoryBalance> rows() const { return rows_; }
    /// A category that has no row reads as zeros, and loses what it is given.
    BalanceFigures& operator[](Category category);
    const BalanceFigures& operator[](Category category) const;

    /// Rounds the values, and works the opening figures back from the closing ones.
    void deriveOpening();
    void store(DataRoot& root) const;

private:
    std::vector<CategoryBalance> rows_;
    /// By category; past the last row for one that has none.
    std::array<std::size_t, std::size_t(Category::None) + 1> positions_{};
    BalanceFigures lost_;
};

/// Adds a movement to the closing figures and, from `start` on, to the increases or the decreases.
void 結存(BalanceFigures& row, const Movement& movement, Date start);

/// How finely a statement divides the movables.
struct Breakdown {
    Categories splitOff;
    /// Class 504 has a row of its own among the precious property.
    bool preciousClass504 = false;
    /// As in a private school's accounts.
    bool transportIsMiscellaneous = false;
};

/// The current work area's balances for the period. They are not stored yet.
BalanceTable periodBalances(DataRoot& root, const IndexedRegister& assets, Period period,
                            const Breakdown& breakdown = {});

/// Earlier installations lack the rows of securities and rights.
void addSecuritiesAndRightsRows(DataRoot& root);

}  // namespace vurevidi::periodic
