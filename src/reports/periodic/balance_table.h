#pragma once

#include <array>
#include <span>
#include <utility>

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

/// The stored category balance table while a statement fills it.
class BalanceTable {
public:
    /// Starts every row afresh, closing at the current work area's account-only balance. The depreciation and
    /// the sub-periods stay as they are.
    explicit BalanceTable(DataRoot& root);
    /// Its look-up points into its own rows, which a move keeps in place and a copy would not.
    BalanceTable(BalanceTable&&) = default;

    const Balances& rows() const { return rows_; }
    /// A category that has no row reads as zeros, and loses what it is given.
    BalanceFigures& operator[](Category category);
    const BalanceFigures& operator[](Category category) const;

    /// Works the opening figures back from the closing ones, after rounding the values unless told not to.
    void deriveOpening(bool roundValues = true);

private:
    Balances rows_;
    /// Null for a category that has no row.
    std::array<BalanceFigures*, std::size_t(Category::None) + 1> byCategory_{};
    BalanceFigures lost_;
};

/// Adds a movement to the closing figures and, from `start` on, to the increases or the decreases.
void 結存(BalanceFigures& row, const Movement& movement, Date start);

/// How a statement that reads the ledger lines as they stand takes real property. Every line counts its item
/// by its kind alone, whatever its amounts.
struct RealPropertyRules {
    /// Offices and dormitories keep their own counts, but their values stand on the other buildings' row.
    bool buildingValuesTogether = true;
    /// Only land has an area. Otherwise every row of real property has, and outside land the sign of the
    /// line's amount, not of its area, says whether the area was added or removed.
    bool onlyLandHasArea = true;
};

/// Adds a ledger line to the row of its number. Lines of other numbers add nothing.
void addLedgerLine(BalanceTable& table, const Movement& line, Date start, const RealPropertyRules& rules);

/// Sets the opening area of each row that has one to what its lines added up to before `start`, undated
/// lines included; a line whose area never counted as a flow so still stands in it.
void setOpeningAreas(BalanceTable& table, std::span<const LedgerLine> lines, Date start,
                     const RealPropertyRules& rules);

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

/// Writes a period's securities into the settings: their opening, increase and decrease.
void storeSecurities(DataRoot& root, const BalanceFigures& securities);

/// Earlier installations lack the rows of securities and rights.
void addSecuritiesAndRightsRows(DataRoot& root);

}  // namespace vurevidi::periodic
