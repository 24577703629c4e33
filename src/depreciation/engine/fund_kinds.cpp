/*
 * Decides which fund kind and ministry flag an entry carries, and which entries a fund selection
 * takes. Ledger lines branch on the kind of item and on the policy's base date; holdings and value
 * changes go by their source text alone. The custodial and deferred rules apply only under a
 * school fund, and otherwise the source itself, cut to the column, is the kind. Later lines of
 * land and buildings depend on the fund of the acquisition, which therefore has to be worked out
 * first.
 */
#include "depreciation/engine/fund_kinds.h"

#include <algorithm>
#include <array>

namespace vurevidi::depreciation {
namespace {

Fund custodial(bool ofMinistry = false) {
    return {fund_kind::custodial, ofMinistry ? ministry : Text()};
}

Fund deferred() {
    return {fund_kind::deferred};
}

bool isMarkedCustodial(const LedgerLine& line) {
    return line.s5.beginsWith(fund_kind::custodial);
}

/// Only what is spent on an item is deferred; what it loses stays with the item.
bool raisesValueSince(const LedgerLine& line, Date baseDate) {
    // A change on the base date itself counts; a zero or negative `s4` does not.
    return line.s6 == entry_kind::valueChange && line.s1 >= baseDate && line.s4 > 0;
}

Fund bySource(const RealItem& item, const LedgerLine& line, Form form) {
    if (item.kind == RealItem::Kind::Land) return {};
    // For a voucher, all lines of an item share the item's source; the other forms let each line
    // bring its own.
    return {fundKindOf(form == Form::Voucher ? item.source : line.s5)};
}

Fund ofLand(const RealItem& land, const LedgerLine& line, const Fund& acquisition, Date baseDate, Form form) {
    if (line.s6 != entry_kind::acquisition) {
        if (acquisition.財產來源 != fund_kind::custodial) return {};
        // The voucher drops the ministry flag here, while the other forms carry it over from the
        // acquisition.
        return form == Form::Voucher ? custodial() : acquisition;
    }
    const bool ofMinistry = land.remark.beginsWith(ministry);
    Fund fund;
    if (land.acquired < baseDate || isMarkedCustodial(line) || ofMinistry) fund = custodial(ofMinistry);
    // Clears only the kind and leaves the ministry flag. Later lines given this fund as their
    // acquisition then come out blank too.
    if (form == Form::WholeRegister && land.remark.contains(otherPublic)) fund.財產來源 = {};
    return fund;
}

// Unlike for a building, a custodial mark on the line changes nothing for an improvement older
// than the base date, and the ministry flag is never set.
Fund ofImprovement(const RealItem& improvement, const LedgerLine& line, Date baseDate, Form form) {
    if (improvement.acquired >= baseDate) return bySource(improvement, line, form);
    return raisesValueSince(line, baseDate) ? deferred() : custodial();
}

Fund ofBuilding(const RealItem& building, const LedgerLine& line, const Fund& acquisition, Date baseDate,
                Form form) {
    if (building.acquired < baseDate) {
        if (raisesValueSince(line, baseDate) && !isMarkedCustodial(line)) return deferred();
        return custodial(building.remark.beginsWith(ministry));
    }
    if (line.s6 == entry_kind::acquisition && isMarkedCustodial(line)) return custodial();
    // From the base date on, a change to a custodial building is deferred unless the line is
    // itself marked custodial, and a voucher defers it even then.
    if (line.s6 == entry_kind::valueChange && acquisition.財產來源 == fund_kind::custodial) {
        return isMarkedCustodial(line) && form != Form::Voucher ? custodial() : deferred();
    }
    return bySource(building, line, form);
}

}  // namespace

Text fundKindOf(const Text& source) {
    return source.left(AssetEntry::fundKindWidth).rightTrimmed();
}

bool isMinistrys(const Text& source) {
    return source.trimmedEquals(ministry);
}

bool isOwnSource(const Text& source) {
    const Text trimmed = source.trimmed();
    return trimmed.isBlank() || !(trimmed.equalsOverShorter(fund_kind::custodial) ||
                                  trimmed.equalsOverShorter(fund_kind::deferred));
}

Fund fundOfLine(const RealItem& item, const LedgerLine& line, const Fund& acquisition, const Policy& policy,
                Form form) {
    // Must come first: without a school fund, neither the base date nor the acquisition is
    // consulted.
    if (!policy.isSchoolFund()) return bySource(item, line, form);
    if (item.kind == RealItem::Kind::Land) return ofLand(item, line, acquisition, policy.基準日, form);
    if (item.kind == RealItem::Kind::Improvement) return ofImprovement(item, line, policy.基準日, form);
    return ofBuilding(item, line, acquisition, policy.基準日, form);
}

Fund fundOfItemLine(const RealItem& item, const LedgerLine& line, const Policy& policy, Form form) {
    Fund acquisition;
    for (const LedgerLine* earlier : item.lines) {
        // Compares addresses, so `line` must be the element of `item.lines` and not a copy; a copy
        // would not stop the search. With no acquisition before it, the line is judged against a
        // blank fund.
        if (earlier == &line) break;
        if (earlier->s6 == entry_kind::acquisition) {
            acquisition = fundOfLine(item, *earlier, {}, policy, form);
            break;
        }
    }
    return fundOfLine(item, line, acquisition, policy, form);
}

Fund fundOfHoldings(const Text& source, const Policy& policy) {
    static const std::array<Text, 4> custodialSources{fund_kind::custodial, ministry, "代管", "軍訓連絡"};
    // The whole source must match. A longer text that merely begins with one of these falls to
    // `fundKindOf` and gets no ministry flag.
    if (policy.isSchoolFund() && std::ranges::count(custodialSources, source) > 0) {
        return custodial(source == ministry);
    }
    return {fundKindOf(source)};
}

Fund fundOfValueChange(const Text& source, const Policy& policy, Form form) {
    static const Text custodialProject = "代管計畫";
    if (policy.isSchoolFund() && form != Form::Voucher && source == custodialProject) return custodial();
    return fundOfHoldings(source, policy);
}

bool isSelected(const AssetEntry& entry, FundSelection selection) {
    const bool isDeferred = entry.財產來源 == fund_kind::deferred;
    // Deferred entries are settled before the remark is looked at, so this selection takes them
    // whatever the remark says, and the selections below never do.
    if (selection == FundSelection::遞延資產) return isDeferred;
    if (isDeferred || entry.其他事項.beginsWith(otherPublic)) return false;

    const bool isCustodial = entry.財產來源 == fund_kind::custodial;
    // A custodial entry without the ministry flag is taken here and by `代管資產` as well; one with
    // the flag only by the latter.
    if (selection == FundSelection::公務預算) return isCustodial && entry.教育部.isBlank();
    const bool isHeldForOthers = isCustodial || entry.財產來源 == fund_kind::otherCustodial;
    // Equality serves two cases: `代管資產` takes what is held for others, and a selection not handled
    // above takes the rest.
    return isHeldForOthers == (selection == FundSelection::代管資產);
}

}  // namespace vurevidi::depreciation
