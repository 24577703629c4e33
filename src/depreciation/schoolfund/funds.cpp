/*
 * Decides which fund's statements an asset goes into. Worksheet rows are judged by the text of
 * their source and of 其他, snapshot entries by their fund kind and ministry flag, and
 * OtherPublicBuildings answers for a mark that entries lack. The funds overlap, since every
 * public-budget row is also a custodial one, so figures must not be added up across all of them.
 */
#include "depreciation/schoolfund/funds.h"

#include <algorithm>
#include <iterator>

#include "depreciation/engine/fund_kinds.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::ministry;
using depreciation::otherPublic;
using worksheet::Row;
namespace fund_kind = depreciation::fund_kind;

// The constant is tested against the row's kind and not the reverse, so a kind that is only the
// beginning of the constant passes too.
bool mayBeOtherCustodial(const Row& row) {
    return fund_kind::otherCustodial.beginsWith(depreciation::fundKindOf(row.源.trimmed()));
}

}  // namespace

const char* fundName(Fund fund) {
    // In the order of the enum, which indexes it; a value beyond the last name throws.
    constexpr std::array names{"校務基金", "代管資產", "公務預算", "遞延資產", "其他公有"};
    return names.at(std::size_t(fund));
}

bool belongsTo(const Row& row, Fund fund) {
    const bool isOwn = !row.其他.beginsWith(otherPublic);
    switch (fund) {
        case Fund::SchoolFund:
            // A source such as 教育部補助 is the school's own money, as the engine counts it.
            return isOwn && !row.來源.beginsWith(fund_kind::custodial) &&
                   !row.來源.beginsWith(fund_kind::deferred) && !depreciation::isMinistrys(row.來源);
        case Fund::Custodial:
            // Custodial takes the ministry's property along with its own, while the public budget
            // below leaves out rows marked with the ministry.
            return isOwn &&
                   (row.來源.trimmedEquals(fund_kind::custodial) || depreciation::isMinistrys(row.來源));
        case Fund::PublicBudget:
            return isOwn && row.來源.trimmedEquals(fund_kind::custodial) && !row.其他.beginsWith(ministry);
        // Goes by the source alone, whatever 其他 holds.
        case Fund::Deferred: return row.來源.trimmedEquals(fund_kind::deferred);
        case Fund::OtherPublic: return !isOwn;
    }
    return false;
}

bool belongsTo(const depreciation::AssetEntry& entry, Fund fund) {
    return belongsTo(fundOf(entry), fund);
}

// The last line answers for both custodial funds. Any fund other than the first three would be
// treated there as the public budget.
bool belongsTo(const depreciation::Fund& kind, Fund fund) {
    const bool isCustodial = kind.財產來源 == fund_kind::custodial;
    if (fund == Fund::SchoolFund) return !isCustodial && kind.財產來源 != fund_kind::deferred;
    return isCustodial && (fund == Fund::Custodial || kind.教育部.isBlank());
}

worksheet::Rows monthlyRowsOf(const worksheet::Rows& rows, Fund fund, Date periodStart) {
    const auto isKept = [&](const Row& row) {
        return belongsTo(row, fund) && !(fund == Fund::PublicBudget && mayBeOtherCustodial(row));
    };
    worksheet::Rows kept;
    // Counting first lets the rows be copied without the vector growing.
    kept.reserve(std::ranges::count_if(rows, isKept));
    std::ranges::copy_if(rows, std::back_inserter(kept), isKept);

    // In this one month custodial property opens undepreciated, whatever the unit's base date.
    if (periodStart != Date::roc(105, 2, 1)) return kept;
    // These are copies, so the caller's rows keep their figures. With the opening figure raised to
    // cost, last month less this month covers all that was lost so far: 1000 against 700 gives 300
    // for this month.
    for (Row& row : kept) {
        if (fund == Fund::Custodial && isMovable(row.編號)) row.上月 = row.總;
        if (fund == Fund::PublicBudget) row.上月 = row.總價;
    }
    return kept;
}

bool namesOtherPublic(const Text& buildingRemark) {
    return buildingRemark.contains(otherPublic);
}

OtherPublicBuildings::OtherPublicBuildings(std::span<const Building> buildings) {
    for (const Building& building : buildings) {
        // Number and serial are stored trimmed, and holds must trim its key the same way to find
        // them.
        if (namesOtherPublic(building.G08)) items_.emplace(building.編號.trimmed(), building.序.trimmed());
    }
}

bool OtherPublicBuildings::holds(const depreciation::AssetEntry& entry) const {
    // An entry's serial is the item's serial, then a dash or nothing.
    constexpr std::size_t serialWidth = 4;
    return isBuilding(entry.編號) &&
           items_.contains({entry.編號.trimmed(), entry.序號.left(serialWidth).trimmed()});
}

}  // namespace vurevidi::schoolfund
