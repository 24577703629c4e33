/*
 * Builds two vouchers from the ledger of real property: one of decreases, one of value increases
 * on custodial structures. Both start from describedLines, which picks one kind of ledger line in
 * the period and adds the item's name, details and acquisition date. Each then groups the whole
 * ledger by item, since the source and the values depend on lines outside the period too. Both
 * results are saved through savedVoucher under the same table name.
 */
#include "depreciation/schoolfund/vouchers/real_vouchers.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/value/queries.h"
#include "depreciation/engine/builders.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/worksheet/straight_line.h"
#include "records/property_number.h"

namespace vurevidi::schoolfund {
namespace {

using namespace worksheet;
using depreciation::IndexedRegister;
using depreciation::RowKey;
using depreciation::fund_kind::custodial;
namespace entry_kind = depreciation::entry_kind;

constexpr int textWidth = 60;

RowKey itemOf(const LedgerLine& line) {
    return {line.編號, line.序};
}

using Ledger = depreciation::Grouping<LedgerLine>;

// The parts "甲段", "一小段", "12" and "3" give "甲段一小段12 - 3"; with a blank last part, the dash goes as
// well.
Text parcelOf(const Land& land) {
    const Text parcel = land.a04段.trimmed() + land.a04小段.trimmed() + land.a05本.trimmed();
    return land.a05子.isBlank() ? parcel : parcel + " - " + land.a05子.trimmed();
}

/// The lines of one kind in the period whose number the catalogue has, in voucher order.
std::vector<DescribedLine> describedLines(const IndexedRegister& assets, Period period, const Text& kind) {
    const depreciation::RegisterRows& stored = assets.rows();
    std::map<RowKey, ItemDescription> items;
    const auto describe = [&](const auto& item, const Text& details, Date acquired) {
        // If two records share a number and serial, the first one stays.
        items.try_emplace({item.編號, item.序}, item.品名, details.left(textWidth), acquired);
    };
    for (const Land& land : stored.land) describe(land, parcelOf(land), land.a10);
    for (const LandImprovement& item : stored.improvements) describe(item, item.規格, item.日期);
    for (const Building& building : stored.buildings) describe(building, building.名稱, building.F05);

    std::vector<DescribedLine> lines;
    for (const LedgerLine& line : stored.ledger) {
        // The catalogue test lets both callers dereference findItem without testing it again.
        if (line.s6 == kind && period.contains(line.s1) && assets.findItem(line.編號))
            lines.push_back({line, items[itemOf(line)]});
    }
    sortBy(lines, &DescribedLine::s1, &DescribedLine::編號, &DescribedLine::序);
    return lines;
}

/// The book value of one ledger line of the reduced item when the month of `day` begins. A value change is
/// spread over what is left of the item's life.
Decimal bookValueOf(const LedgerLine& line, const RealDecrease& item, Date day,
                    const depreciation::Policy& policy) {
    // Land is not depreciated, so its amount counts in full.
    if (isLand(line.編號)) return line.s4;
    Row row{.總價 = line.s4, .年限 = item.年限, .增日 = item.增日};
    row.殘值 = residualOf(row.總價, row.年限, policy);
    // The acquisition starts in the month after the item's own date, any other line in the month
    // after its ledger date.
    row.折日 = firstOfNextMonth(line.s6 == entry_kind::acquisition ? item.增日 : line.s1);
    row.總月 = row.年限 * monthsPerYear;
    if (line.s6 == entry_kind::valueChange && row.年限 > 0 && !endsBefore(row, row.增日))
        row.總月 = monthsLeftOf(row);
    depreciate(row, day);
    setBoundedBookValues(row);
    return row.上月;
}

// Adds up the item's acquisition and value changes; its decrease lines are skipped, so the cost is
// that before the reduction. The limit at zero comes after the sum, so that a negative change can
// first offset the rest: land of 1,000 with a change of -1,200 gives 0, not -200.
void setValues(RealDecrease& item, Ledger::Rows ledger, const depreciation::Policy& policy) {
    for (const LedgerLine* line : ledger) {
        if (line->s6 == entry_kind::decrease) continue;
        item.總價 += line->s4;
        item.淨1 += bookValueOf(*line, item, item.基日, policy);
        item.淨2 += bookValueOf(*line, item, item.s1, policy);
    }
    item.淨1 = std::max<Decimal>(item.淨1, 0);
    item.淨2 = std::max<Decimal>(item.淨2, 0);
}

bool saysCustodial(const LedgerLine* line) {
    return line->s5.contains(custodial);
}

// A value change that mentions the custodial fund does not make the item custodial here; only the
// acquisition line does.
bool registersAsCustodial(const LedgerLine* line) {
    return line->s6 == entry_kind::acquisition && saysCustodial(line);
}

// Taking the line as a LedgerLine makes fields() the ledger's own list, and not the derived one
// that calls this function.
Fields ledgerFieldsAnd(const LedgerLine& line, const Fields& more) {
    Fields all = line.fields();
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// The table is saved first, because the report then takes the lines over.
Report savedVoucher(DataRoot& root, const char* layout, RowSet lines) {
    root.saveWorkTable("sql/證_不", lines);
    return reportOf(root, layout, std::move(lines));
}

}  // namespace

Fields RealDecrease::fields() const {
    return ledgerFieldsAnd(
        *this, {FIELD(基日), FIELD(年限, 2), FIELD(品名, textWidth), FIELD(規格, textWidth), FIELD(已, 4),
                FIELD(淨1, Row::amountWidth), FIELD(淨2, Row::amountWidth), FIELD(總價, Row::amountWidth),
                FIELD(來源, Row::sourceWidth), FIELD(增日), FIELD(累計折舊, Row::amountWidth)});
}

Fields DeferredIncrease::fields() const {
    return ledgerFieldsAnd(*this, {FIELD(總月, 5), FIELD(品名, textWidth), FIELD(規格, textWidth),
                                   FIELD(來源, Row::sourceWidth), FIELD(增日), FIELD(源, 10)});
}

// The lines come sorted by date, so where an item has several decreases in the period, the
// earliest gets the cost and the book values and the others keep 0. That way a total over the
// voucher counts the item once.
RealDecreases realDecreasesOf(const IndexedRegister& assets, Period period, YearsOfUse years) {
    const Ledger ledger(assets.rows().ledger, itemOf);
    const std::vector<DescribedLine> described = describedLines(assets, period, entry_kind::decrease);
    std::set<RowKey> valued;
    RealDecreases lines;
    for (const DescribedLine& reduction : described) {
        const Ledger::Rows ofItem = ledger[itemOf(reduction)];
        RealDecrease& line = lines.emplace_back(RealDecrease{reduction});
        line.基日 = assets.policy().基準日;
        line.年限 = assets.findItem(line.編號)->年限;
        if (!line.增日.isEmpty()) {
            // From August 2010 to March 2013 is about 31 months, hence 2 whole years, but 4
            // calendar years (2010 to 2013). Without an acquisition date the years stay 0.
            line.已 = years == YearsOfUse::whole ? monthsBetween(line.增日, line.s1) / monthsPerYear
                                                 : line.s1.year() - line.增日.year() + 1;
        }
        if (line.增日 < line.基日 || std::ranges::any_of(ofItem, registersAsCustodial)) line.來源 = custodial;
        if (valued.insert(itemOf(reduction)).second) setValues(line, ofItem, assets.policy());

        const Date monthBefore = (Month(line.s1) - 1).lastDay();
        // Unlike the cost and the book values, this is set on every line, also on an item's later
        // ones.
        line.累計折舊 = sumOf(折舊計算_批次_編號(assets, monthBefore, line.編號, line.序),
                              &depreciation::AssetEntry::累計折舊);
    }
    return lines;
}

Report realDecreaseVoucher(DataRoot& root, RealDecreases lines) {
    return savedVoucher(root, "折_減損單不", std::move(lines));
}

// A change counts if it raises the value of a land improvement or building and does not itself
// name the custodial fund. The item must be custodial: acquired before the base date, or with any
// ledger line that says so, whatever its kind.
std::vector<DeferredIncrease> deferredIncreasesOf(const IndexedRegister& assets, Period period) {
    // The life used up is counted in months of this length.
    constexpr int daysPerMonth = 30;
    const Ledger ledger(assets.rows().ledger, itemOf);
    std::vector<DeferredIncrease> lines;
    for (const DescribedLine& change : describedLines(assets, period, entry_kind::valueChange)) {
        const bool isOfStructure = isLandImprovement(change.編號) || isBuilding(change.編號);
        if (!isOfStructure || change.s4 <= 0 || saysCustodial(&change)) continue;
        if (change.增日 >= assets.policy().基準日 &&
            std::ranges::none_of(ledger[itemOf(change)], saysCustodial))
            continue;

        // A life of 10 years is 120 months; a change 365 days after the acquisition uses up 365 /
        // 30 = 12 and leaves 108. Past the end of the life the result is negative, and the clamp
        // lifts it to the fewest months allowed.
        const int monthsLeft = assets.findItem(change.編號)->年限 * monthsPerYear -
                               change.s1.daysSince(change.增日) / daysPerMonth;
        lines.push_back({change, std::clamp(monthsLeft, fewestDeferredMonths, mostDeferredMonths)});
    }
    return lines;
}

Report deferredIncreaseVoucher(DataRoot& root, const VoucherRequest& request) {
    return savedVoucher(root, request.withHeadSeal ? "折_遞增加a" : "折_遞增加",
                        deferredIncreasesOf(IndexedRegister(root, WorkArea::General), request.period));
}

}  // namespace vurevidi::schoolfund
