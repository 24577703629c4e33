/*
 * Decides which entries count for a fund, either by fund kind or by owner, and sets apart those
 * whose 其他事項 begins with the other bodies' mark.
 */
#include "depreciation/schoolfund/yearly/entry_selections.h"

namespace vurevidi::schoolfund {
namespace {

using depreciation::AssetEntry;
namespace fund_kind = depreciation::fund_kind;

bool isOtherPublic(const AssetEntry& entry) {
    return entry.其他事項.beginsWith(depreciation::otherPublic);
}

}  // namespace

bool isOfOwner(const depreciation::Fund& kind, Fund fund) {
    // The custodial exception comes first, so `belongsTo` is not asked about that kind.
    return kind.財產來源 == fund_kind::otherCustodial ? fund == Fund::Custodial : belongsTo(kind, fund);
}

bool countsInCatalogue(const AssetEntry& entry, Fund fund) {
    return belongsTo(entry, fund) && !isOtherPublic(entry);
}

bool isValuedInCatalogue(const AssetEntry& entry, Fund fund) {
    return isOfOwner(fundOf(entry), fund) && !(fund == Fund::SchoolFund && isOtherPublic(entry));
}

}  // namespace vurevidi::schoolfund
