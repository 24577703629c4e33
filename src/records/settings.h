#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/report/report.h"
#include "records/stored_table.h"
#include "records/work_area.h"

namespace vurevidi {

/// Whose depreciation rules the unit follows.
enum class Regime { SchoolFund, PrivateSchool, Central, Local };

/// The classes in which the accounts may carry property that has no item records.
enum class BalanceClass {
    Land,
    LandImprovements,
    Buildings,
    Machinery,
    MotorVehicles,
    OtherTransport,
    Books,
    OtherEquipment,
};

inline constexpr std::array balanceClasses{BalanceClass::Land,          BalanceClass::LandImprovements,
                                           BalanceClass::Buildings,     BalanceClass::Machinery,
                                           BalanceClass::MotorVehicles, BalanceClass::OtherTransport,
                                           BalanceClass::Books,         BalanceClass::OtherEquipment};

/// 有帳無物: what the accounts carry for one class without item records.
struct AccountOnlyBalance {
    std::int64_t quantity = 0;
    Decimal amount;
};

/// The names of the two fields that store an account-only balance, such as "g41" and "a41".
struct AccountOnlyFields {
    std::string quantity, amount;
};

/// Nothing for real property among the non-consumables.
std::optional<AccountOnlyFields> accountOnlyFields(WorkArea area, BalanceClass balanceClass);

/// The one row of dbf/a1: all that is set once for the unit or chosen on the main menu.
struct Settings {
    /// The unit's name, handling office, organisation code, upload code, property nature and telephone.
    Text 校名, 經辦單位, 機關代號, 上傳代號, 用, 電話;
    /// The word that leads the numbers of each kind of voucher, and of the loan receipt.
    Text 增加, 移動, 減損, 增減值, 借字;
    /// The support contact that the main menu shows.
    Text 姓名, 電, 傳真, 行動, mail, 通訊;
    /// See password.h.
    Text pass;

    /// The work area's number, 0 until one was chosen.
    int run = 0;
    /// The regime: private school, central or local government. At most one is set.
    bool 私 = false, 中 = false, 地 = false;
    /// Software is kept in the new intangible scheme.
    bool 無形資產 = false;
    /// The label sheet: 1 is 2 × 7, 2 is 4 × 9, 3 is continuous.
    int 標 = 0;
    /// Labels leave out the price, the custodian, the location, the using unit.
    bool 標_價 = false, 標_人 = false, 標_地 = false, 標_單 = false;
    /// The seal row names 主計 (1) or 會計 (2).
    int 主會 = 0;
    /// New-style property cards; cards and report heads print 國有.
    bool 新 = false, 國有 = false;

    /// The base date, on which straight-line depreciation starts.
    Date 基日;
    /// The residual is one year's depreciation (1) or nothing (2); 0 until it was chosen.
    int 殘 = 0;
    /// The residual fraction of the government regimes.
    Decimal 百分比;
    /// The fund's name, which leads the school-fund report titles.
    Text 基金;
    /// The default amortisation years of the old intangible scheme.
    int 攤 = 0;
    /// Adjustments of machinery, transport, miscellaneous equipment, land improvements and buildings.
    Decimal 折_機, 折_交, 折_雜, 折_改, 折_建;

    /// The export folder and the backup folder.
    Text 上傳, back;

    /// A foundation's board: the day of its approval, the start and the end of its term.
    Date b1, b2, b3;
    /// Its supervising authority, the word and number of the approval letter, and the term's number.
    Text b4, b5, b6, b7;
    /// The reporting range of the foundation reports.
    Text 法人;

    /// Quantity and value of the securities carried in (1), increased (2) and decreased (3) in the period
    /// of the current report.
    std::int64_t m11 = 0, m21 = 0, m31 = 0;
    Decimal m12, m22, m32;
    /// Laid out like the securities figures, and added to the totals of the school-fund balance workbook.
    std::int64_t n11 = 0, n21 = 0, n31 = 0;
    Decimal n12, n22, n32;
    /// Has no use.
    int 部別 = 0;

    /// By work area and class; read them through `accountOnly`.
    std::array<std::array<AccountOnlyBalance, balanceClasses.size()>, workAreas.size()> balances{};

    const AccountOnlyBalance& accountOnly(WorkArea area, BalanceClass balanceClass) const {
        return balances.at(static_cast<int>(area) - 1).at(static_cast<int>(balanceClass));
    }
    AccountOnlyBalance& accountOnly(WorkArea area, BalanceClass balanceClass) {
        return balances.at(static_cast<int>(area) - 1).at(static_cast<int>(balanceClass));
    }

    Fields fields() const;
};

inline constexpr StoredTable<Settings> settingsTable{"dbf/a1"};

Settings settings(DataRoot& root);
void updateSettings(DataRoot& root, const std::function<void(Settings&)>& edit);

/// General property until an area was chosen.
WorkArea areaOf(const Settings& settings);
WorkArea currentArea(DataRoot& root);

Regime regimeOf(const Settings& settings);
void setRegime(Settings& settings, Regime regime);

/// A report whose layout can read the settings, all but the password, as `a1`.
Report reportOf(DataRoot& root, std::string layout, RowSet rows, std::map<std::string, Value> variables = {});

}  // namespace vurevidi
