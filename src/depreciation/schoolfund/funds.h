#pragma once

#include <array>
#include <set>
#include <span>
#include <utility>

#include "depreciation/engine/entry.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/row.h"
#include "records/real.h"

namespace vurevidi::schoolfund {

/// Whose assets a statement is about. The public-budget assets are part of the custodial ones.
enum class Fund { SchoolFund, Custodial, PublicBudget, Deferred, OtherPublic };

inline constexpr std::array funds{Fund::SchoolFund, Fund::Custodial, Fund::PublicBudget, Fund::Deferred,
                                  Fund::OtherPublic};

/// "校務基金", "代管資產" ...
const char* fundName(Fund fund);

/// The first three are reported to the national property authority each month.
constexpr bool isReportedToAuthority(Fund fund) {
    return fund == Fund::SchoolFund || fund == Fund::Custodial || fund == Fund::PublicBudget;
}

bool belongsTo(const worksheet::Row& row, Fund fund);
/// The same for a snapshot's entry, by its fund kind and ministry flag alone. `fund` is one of the first
/// three.
bool belongsTo(const depreciation::AssetEntry& entry, Fund fund);
bool belongsTo(const depreciation::Fund& kind, Fund fund);

/// The rows that the fund's monthly statements are made from. The public budget's leave out the property
/// sources that 代管其他 begins with.
worksheet::Rows monthlyRowsOf(const worksheet::Rows& rows, Fund fund, Date periodStart);

/// A building whose remark `g08` names 其他公有 belongs to another public body. It is only in that body's
/// statements, whatever its age or funding say.
bool namesOtherPublic(const Text& buildingRemark);

/// The buildings of other public bodies, by number and serial. The engine's entries carry no mark of them,
/// so whatever is summed from entries looks them up here.
class OtherPublicBuildings {
public:
    explicit OtherPublicBuildings(std::span<const Building> buildings);

    bool holds(const depreciation::AssetEntry& entry) const;

private:
    std::set<std::pair<Text, Text>> items_;
};

}  // namespace vurevidi::schoolfund
