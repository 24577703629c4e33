#pragma once

#include "depreciation/engine/entry.h"
#include "depreciation/engine/form.h"
#include "depreciation/engine/indexed_register.h"

/// Whose asset an entry is. Under the school-fund regime, what the school held before the base date or holds
/// for others is custodial, and what it has since spent on such property is deferred. Any other entry, and
/// every entry under the other regimes, takes the first eight bytes of its source as its fund kind.
namespace vurevidi::depreciation {

/// The values of `財產來源` that the statements tell apart.
namespace fund_kind {
inline const Text custodial = "代管資產";
inline const Text otherCustodial = "代管其他";
inline const Text deferred = "遞延資產";
}  // namespace fund_kind

/// The value of the ministry flag.
inline const Text ministry = "教育部";
/// Marks the remark of a parcel that belongs to another public body.
inline const Text otherPublic = "其他公有";

struct Fund {
    Text 財產來源, 教育部;

    bool operator==(const Fund&) const = default;
};

inline Fund fundOf(const AssetEntry& entry) {
    return {entry.財產來源, entry.教育部};
}

inline void setFund(AssetEntry& entry, Fund fund) {
    entry.財產來源 = std::move(fund.財產來源);
    entry.教育部 = std::move(fund.教育部);
}

/// The first eight bytes of a source, without trailing blanks.
Text fundKindOf(const Text& source);

/// The ministry's own property: the source 教育部 itself. A longer source that begins with it, such as
/// 教育部補助, is money the school was given, and its property is the school fund's.
bool isMinistrys(const Text& source);

/// Neither held for others nor deferred: no source, or one that neither begins with 代管資產 or 遞延資產 nor
/// is a beginning of one of them (代管).
bool isOwnSource(const Text& source);

/// `acquisition` is the fund of the item's "增加" line; blank while that line is still to come.
Fund fundOfLine(const RealItem& item, const LedgerLine& line, const Fund& acquisition, const Policy& policy,
                Form form);
/// The same, with the fund of the item's first "增加" line before this one.
Fund fundOfItemLine(const RealItem& item, const LedgerLine& line, const Policy& policy, Form form);
Fund fundOfHoldings(const Text& source, const Policy& policy);
Fund fundOfValueChange(const Text& source, const Policy& policy, Form form);

/// The assets that a school-fund statement can be about. Public-budget assets are part of the custodial ones.
enum class FundSelection { 校務基金, 代管資產, 遞延資產, 公務預算 };

bool isSelected(const AssetEntry& entry, FundSelection selection);

}  // namespace vurevidi::depreciation
