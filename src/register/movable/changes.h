#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "common/value/queries.h"
#include "register/movable/posting.h"
#include "register/movable/scheme.h"

/// The eight kinds of change to a holding of either register, and how a change screen finds the holding.
namespace vurevidi::movable {

enum class Effect {
    Transfer,
    ValueIncrease,
    ValueDecrease,
    /// A reduction whose items are handed in at a deposit place.
    Disposal,
    /// A reduction whose items go to another agency.
    Handover,
};

struct ChangeKind {
    const char* name;
    Effect effect;
};

inline constexpr std::array<ChangeKind, 8> changeKinds{{{"移動", Effect::Transfer},
                                                        {"增值", Effect::ValueIncrease},
                                                        {"減值", Effect::ValueDecrease},
                                                        {"變賣", Effect::Disposal},
                                                        {"報廢", Effect::Disposal},
                                                        {"損失", Effect::Disposal},
                                                        {"撥出", Effect::Handover},
                                                        {"贈與", Effect::Handover}}};

/// A reduction of the kind 撥出 or 贈與.
template <class ReductionRow>
bool isHandover(const ReductionRow& reduction) {
    return std::ranges::any_of(changeKinds, [&](const ChangeKind& kind) {
        return kind.effect == Effect::Handover && reduction.減因.trimmedEquals(kind.name);
    });
}

/// What the clerk enters. Each kind reads only its own part.
struct Change {
    ChangeKind kind;
    SerialRange serials;
    Date date;
    Text voucherNumber;
    /// Word and number of the accounting voucher.
    Text accountingWord, accountingNumber;
    /// The unit and person of the register's custody lists (see `Scheme`).
    Text unit, custodian;
    /// Software holdings also name the using unit and its user.
    Text usingUnit, user;
    /// The new location, the deposit place or the receiving agency.
    Text place;
    /// Negative for a decrease.
    Decimal amountPerUnit;
    Text reason, approval;
};

namespace detail {

inline void setCustody(Holding& holding, const Change& change) {
    holding.使用 = change.unit;
    holding.保管 = change.custodian;
}

inline void setCustody(SoftwareHolding& holding, const Change& change) {
    holding.保管單位 = change.unit;
    holding.保管人 = change.custodian;
    holding.使用單位 = change.usingUnit;
    holding.使用人 = change.user;
}

template <class HoldingRow>
HoldingRow destinationOf(const Change& change) {
    HoldingRow destination;
    setCustody(destination, change);
    destination.地點 = change.place;
    destination.移日 = change.date;
    destination.移號 = change.voucherNumber;
    return destination;
}

template <class ChangeRow>
ChangeRow valueChangeOf(const Change& change) {
    ChangeRow row;
    row.增日 = change.date;
    row.增號 = change.voucherNumber;
    row.增單 = change.amountPerUnit;
    row.增傳字 = change.accountingWord;
    row.增傳號 = change.accountingNumber;
    row.增因 = change.reason;
    row.減核 = change.approval;
    return row;
}

template <class ReductionRow>
ReductionRow reductionOf(const Change& change) {
    ReductionRow row;
    row.減因 = change.kind.name;
    row.減損 = change.reason;
    row.減日 = change.date;
    row.減號 = change.voucherNumber;
    row.減核 = change.approval;
    row.減傳字 = change.accountingWord;
    row.減傳號 = change.accountingNumber;
    row.地點 = change.place;
    return row;
}

}  // namespace detail

/// One transaction. Throws `Error` when the serials are none or not the holding's.
template <class Tables>
void postChange(RangeRegister<Tables>& ranges, RowId holding, const Change& change) {
    using Register = RangeRegister<Tables>;
    switch (change.kind.effect) {
        case Effect::Transfer:
            postTransfer(ranges, holding, change.serials,
                         detail::destinationOf<typename Register::HoldingRow>(change));
            break;
        case Effect::ValueIncrease:
        case Effect::ValueDecrease:
            postValueChange(ranges, holding, change.serials,
                            detail::valueChangeOf<typename Register::ChangeRow>(change));
            break;
        case Effect::Disposal:
        case Effect::Handover:
            postReduction(ranges, holding, change.serials,
                          detail::reductionOf<typename Register::ReductionRow>(change));
            break;
    }
}

/// Whether two rows are one row stored twice.
template <class Row>
bool agreeInEveryField(const Row& one, const Row& other) {
    for (std::size_t field = 0; field < fieldsOf<Row>().size(); ++field) {
        if (!layoutOf<Row>().same(&one, &other, field)) return false;
    }
    return true;
}

/// The rows of `table` that `ids` name, in their order; a row that repeats an earlier one in every field
/// counts once.
template <class Table>
auto distinctRows(const Table& table, const std::vector<RowId>& ids) {
    using Row = std::remove_cvref_t<decltype(table[ids.front()])>;
    std::vector<const Row*> rows;
    for (const RowId id : ids) {
        const Row& row = table[id];
        const auto isRepeated = [&](const Row* earlier) { return agreeInEveryField(*earlier, row); };
        if (std::ranges::none_of(rows, isRepeated)) rows.push_back(&row);
    }
    return rows;
}

/// The reductions that share a serial with the range. A row that repeats another in every field counts once.
template <class Tables>
auto reductionsTouching(const RangeRegister<Tables>& ranges, const Text& number, SerialRange range) {
    return distinctRows(ranges.reductions, ranges.reductionRanges.overlapping(number, range));
}

/// The catalogue rows of the numbers. A number that the catalogue lacks is left out.
template <class Tables>
auto entriesOf(const RangeRegister<Tables>& ranges, const std::vector<Text>& numbers) {
    std::vector<typename RangeRegister<Tables>::ItemRow> entries;
    for (const Text& number : numbers) {
        if (const auto* entry = ranges.itemOf(number)) entries.push_back(*entry);
    }
    return entries;
}

/// The classes under a heading in which property was ever registered, by number.
template <class Tables>
auto classesUnder(const RangeRegister<Tables>& ranges, const Text& heading) {
    const std::vector<Text> numbers = ranges.holdingRanges.numbersUnder(heading);
    return entriesOf(ranges, distinctTexts(numbers, [](const Text& number) {
                         return number.trimmed().left(Scheme<Tables>::classLength);
                     }));
}

/// The classes of a movable category in which property was ever registered, by number.
inline std::vector<CatalogueItem> classesInUse(const Movables& movables, int category) {
    return classesUnder(movables, std::to_string(category));
}

/// The items of a class under which property was ever registered, by number.
template <class Tables>
auto itemsInUse(const RangeRegister<Tables>& ranges, const Text& classNumber) {
    return entriesOf(ranges, ranges.holdingRanges.numbersUnder(classNumber));
}

/// The items with holdings whose name holds the keyword, whatever its letter case, by number.
template <class Tables>
auto itemsInUseNamed(const RangeRegister<Tables>& ranges, const Text& keyword) {
    const Text wanted = keyword.trimmed().upper();
    const auto hasQuantity = [&](RowId id) { return ranges.holdings[id].數量 > 0; };
    return where(itemsInUse(ranges, {}), [&](const auto& item) {
        return item.品名.upper().contains(wanted) &&
               std::ranges::any_of(ranges.holdingRanges.of(item.編號), hasQuantity);
    });
}

/// The existing holdings of a number that have a quantity, by start serial.
template <class Tables>
std::vector<RowId> changeableHoldings(const RangeRegister<Tables>& ranges, const Text& number) {
    if (number.isBlank()) return {};
    return where(ranges.existing(ranges.holdingRanges.of(number)),
                 [&](RowId id) { return ranges.holdings[id].數量 > 0; });
}

/// The day on which the service life has run out.
Date scrappableDate(Date acquired, int years);

/// The approval numbers of all reductions, each once, the latest first.
template <class Tables>
std::vector<Text> latestApprovals(const RangeRegister<Tables>& ranges) {
    using ReductionRow = typename RangeRegister<Tables>::ReductionRow;
    std::vector<const ReductionRow*> approved;
    for (const ReductionRow& reduction : ranges.reductions) {
        if (!reduction.減核.isBlank()) approved.push_back(&reduction);
    }
    std::ranges::stable_sort(approved, std::ranges::greater(), &ReductionRow::減日);
    std::vector<Text> approvals;
    std::set<Text> seen;
    for (const ReductionRow* reduction : approved) {
        if (seen.insert(reduction->減核).second) approvals.push_back(reduction->減核);
    }
    return approvals;
}

/// Deletes the rows of the four tables that have no batch key.
template <class Tables>
void removeKeylessRows(RangeRegister<Tables>& ranges) {
    const auto isKeyless = [](const auto& row) { return row.inx == 0; };
    Transaction transaction(ranges.root);
    ranges.holdings.removeIf(isKeyless);
    ranges.reductions.removeIf(isKeyless);
    ranges.valueChanges.removeIf(isKeyless);
    ranges.batches.removeIf(isKeyless);
    transaction.commit();
}

}  // namespace vurevidi::movable
