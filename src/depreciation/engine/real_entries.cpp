#include "depreciation/engine/real_entries.h"

#include <algorithm>
#include <map>
#include <optional>

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/engine/kernels.h"

namespace vurevidi::depreciation {
namespace {

/// A deferred asset runs for the life that its item has left, within these limits.
int deferredMonths(int monthsLeft) {
    constexpr int afterEndOfLife = 24, longest = 60;
    if (monthsLeft < 0) return afterEndOfLife;
    return monthsLeft == 0 ? longest : std::min(monthsLeft, longest);
}

/// The item's first "減損" line up to the date; null when it has none.
const LedgerLine* leavingLine(const RealItem& item, Date date) {
    for (const LedgerLine* line : item.lines) {
        if (line->s1 <= date && line->s6 == entry_kind::decrease) return line;
    }
    return nullptr;
}

void depreciate(AssetEntry& entry, const Computation& run, bool leftThisMonth) {
    RealCost cost{.資料日期 = entry.購置日期,
                  .入帳月份 = entry.入帳日期,
                  .原值 = entry.金額,
                  .年限 = entry.年限,
                  .使用月份 = entry.年限 * monthsPerYear,
                  .末月月份 = endOfLife(entry.購置日期, entry.年限),
                  .isValueChange = entry.isValueChange(),
                  .isDeferred = entry.財產來源 == fund_kind::deferred,
                  .leftThisMonth = leftThisMonth};
    if (cost.isDeferred) {
        cost.使用月份 = deferredMonths(cost.末月月份 - Month(entry.入帳日期));
        cost.末月月份 = Month(entry.入帳日期) + cost.使用月份;
    }
    entry.末月月份 = rocMonthText(cost.末月月份);
    entry.setDepreciation(折舊計算12(cost, run.policy(), run.date));
}

/// A value decrease after the end of the structure's life takes no more than the structure holds in its fund.
void floorWornOut(std::span<AssetEntry> lines) {
    const auto isLateDecrease = [](const AssetEntry& entry) {
        return entry.isValueChange() && entry.金額 < 0 && entry.總月 < 0;
    };
    for (const AssetEntry& late : lines) {
        if (!isLateDecrease(late)) continue;
        Decimal deficit;
        for (const AssetEntry& entry : lines) {
            if (fundOf(entry) == fundOf(late)) deficit -= entry.金額 - entry.累計折舊;
        }
        for (AssetEntry& entry : lines) {
            if (deficit <= 0) break;
            if (!isLateDecrease(entry) || fundOf(entry) != fundOf(late)) continue;
            const Decimal raised = std::min(deficit, entry.累計折舊 - entry.金額);
            entry.累計折舊 -= raised;
            deficit -= raised;
        }
    }
}

void addLines(const Computation& run, const RealItem& item, bool leftThisMonth, AssetEntries& entries) {
    static const Text serialEnd = " -";
    const std::size_t first = entries.size();
    const bool isLand = item.kind == RealItem::Kind::Land;
    std::optional<Fund> acquisition;
    for (const LedgerLine* line : item.lines) {
        if (line->s1 > run.date || line->s6 == entry_kind::decrease) continue;
        AssetEntry& entry = entries.emplace_back();
        entry.編號 = item.編號;
        entry.序號 = item.序.paddedRight(4) + serialEnd;
        entry.財產名稱 = fitted(item.品名, AssetEntry::nameWidth);
        entry.購置日期 = item.acquired;
        entry.入帳日期 = line->s1;
        entry.金額 = line->s4;
        entry.年限 = item.年限;
        entry.表單別 = line->s6;
        entry.公用區分 = fitted(item.publicUse, AssetEntry::publicUseWidth);
        entry.來源 = fitted(item.source, AssetEntry::sourceWidth);
        setFund(entry, fundOfLine(item, *line, acquisition.value_or(Fund()), run.policy(), run.form));
        if (entry.isAcquisition() && !acquisition) acquisition = fundOf(entry);

        // The school fund counts each deferred line as an asset of its own.
        const bool isDeferredAsset = run.policy().isSchoolFund() && entry.財產來源 == fund_kind::deferred;
        entry.數量 = entry.isAcquisition() || isDeferredAsset ? 1 : 0;
        if (isLand) {
            entry.其他事項 = fitted(item.remark, AssetEntry::remarkWidth);
        } else {
            depreciate(entry, run, leftThisMonth);
        }
    }
    if (!isLand) floorWornOut(std::span(entries).subspan(first));
}

/// An item leaves each fund with exactly what that fund held of it.
AssetEntries decreasesOf(std::span<const AssetEntry> building, const LedgerLine& leaving, Form form) {
    AssetEntries decreases;
    for (const AssetEntry& held : building) {
        auto decrease = std::ranges::find(decreases, fundOf(held), fundOf);
        if (decrease == decreases.end()) {
            // A parcel's remark decides which statements count it, so its decrease carries it too.
            decrease = decreases.insert(decrease, {.編號 = held.編號,
                                                   .序號 = leaving.序,
                                                   .入帳日期 = leaving.s1,
                                                   .年限 = held.年限,
                                                   .表單別 = entry_kind::decrease,
                                                   .其他事項 = held.其他事項});
            setFund(*decrease, fundOf(held));
            if (form == Form::WholeRegister) {
                decrease->來源 = held.來源;
                decrease->公用區分 = held.公用區分;
            }
        }
        decrease->金額 -= held.金額;
        decrease->累計折舊 -= held.累計折舊;
        decrease->數量 -= held.數量;
    }
    const bool isWorthless = std::ranges::all_of(decreases, &Decimal::isZero, &AssetEntry::金額);
    return isWorthless && form == Form::WholeRegister ? AssetEntries() : decreases;
}

}  // namespace

AssetEntries addRealProperty(const Computation& run, std::span<const RealItem* const> items,
                             AssetEntries& entries) {
    // The lines lie in one array, so their addresses are their table order.
    std::map<const LedgerLine*, AssetEntries> byLine;
    for (const RealItem* item : items) {
        const LedgerLine* leaving = leavingLine(*item, run.date);
        // An item stays on through the month in which it leaves, beside the decrease that takes it out, so
        // that what it held leaves the books as a decrease; land and land improvements too.
        const bool leftThisMonth = leaving && run.isInMonth(leaving->s1) && run.form != Form::Voucher;
        if (leaving && !leftThisMonth) continue;

        const std::size_t first = entries.size();
        addLines(run, *item, leftThisMonth, entries);
        if (!leftThisMonth) continue;
        byLine[leaving] = decreasesOf(std::span(entries).subspan(first), *leaving, run.form);
    }
    AssetEntries decreases;
    for (const auto& [line, ofLine] : byLine) decreases.insert(decreases.end(), ofLine.begin(), ofLine.end());
    return decreases;
}

}  // namespace vurevidi::depreciation
