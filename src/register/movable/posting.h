#pragma once

#include <array>

#include "common/value/error.h"
#include "records/software.h"
#include "register/movable/range_register.h"

/// Changes to a part of a holding. Each first makes that part a holding of its own, and is one transaction.
namespace vurevidi::movable {

/// Who has a holding, and the field that remembers who had it before the last transfer.
template <class HoldingRow>
struct CustodyField {
    Text HoldingRow::*now;
    Text HoldingRow::*before;
};

constexpr std::array<CustodyField<Holding>, 2> custodyFields(const Holding&) {
    return {{{&Holding::使用, &Holding::原使}, {&Holding::保管, &Holding::原保}}};
}

constexpr std::array<CustodyField<SoftwareHolding>, 4> custodyFields(const SoftwareHolding&) {
    return {{{&SoftwareHolding::保管單位, &SoftwareHolding::原保管單位},
             {&SoftwareHolding::保管人, &SoftwareHolding::原保管人},
             {&SoftwareHolding::使用單位, &SoftwareHolding::原使用單位},
             {&SoftwareHolding::使用人, &SoftwareHolding::原使用人}}};
}

/// The holding as if it had never been transferred to where it is.
template <class HoldingRow>
HoldingRow withoutLastTransfer(HoldingRow holding) {
    holding.移日 = {};
    holding.移號 = {};
    for (const auto& field : custodyFields(holding)) holding.*field.before = {};
    return holding;
}

/// The range split: makes `part` of a holding a holding of its own, and returns that. The row keeps the first
/// serials; the others go to new rows. Every part keeps the remark and the last transfer of the whole, so a
/// reprinted transfer voucher still counts every serial it moved, and a transfer then overwrites them on its
/// own part only.
template <class Register>
RowId splitOff(Register& ranges, RowId holding, SerialRange part) {
    auto offshoot = ranges.holdings[holding];
    const SerialRange whole = rangeOf(offshoot);
    if (part.isEmpty() || !whole.covers(part)) {
        throw Error("異動序號 " + rangeText(part).utf8() + " 不在本筆財產的序號 " + rangeText(whole).utf8() +
                    " 之內。");
    }
    if (part == whole) return holding;

    const auto append = [&](SerialRange range) {
        setRange(offshoot, range);
        return ranges.holdings.append(offshoot);
    };
    const SerialRange before{whole.first, part.first - 1}, after{part.last + 1, whole.last};
    Transaction transaction(ranges.root);
    ranges.holdings.update(holding, [&](auto& row) { setRange(row, before.isEmpty() ? part : before); });
    const RowId split = before.isEmpty() ? holding : append(part);
    if (!after.isEmpty()) append(after);
    transaction.commit();
    return split;
}

/// Hands the part over. `destination` gives the new custody, `地點`, `移日` and `移號`. Returns the holding.
template <class Register>
RowId postTransfer(Register& ranges, RowId holding, SerialRange part,
                   const typename Register::HoldingRow& destination) {
    Transaction transaction(ranges.root);
    const RowId moved = splitOff(ranges, holding, part);
    ranges.holdings.update(moved, [&](auto& row) {
        for (const auto& field : custodyFields(row)) {
            row.*field.before = row.*field.now;
            row.*field.now = destination.*field.now;
        }
        row.地點 = destination.地點;
        row.移日 = destination.移日;
        row.移號 = destination.移號;
    });
    transaction.commit();
    return moved;
}

/// Stores a value change or a reduction. It replaces the one with the same range and date, if there is one.
template <class Row>
RowId storeDated(Table<Row>& table, const RangeIndex<Row>& index, const Row& row, Date Row::*date) {
    for (const RowId id : index.startingAt(row.編號, row.序1.toInt())) {
        if (rangeOf(table[id]) != rangeOf(row) || table[id].*date != row.*date) continue;
        table.replace(id, row);
        return id;
    }
    return table.append(row);
}

/// `change` gets its batch, number, range and custody from the holding. Returns the value change.
template <class Register>
RowId postValueChange(Register& ranges, RowId holding, SerialRange part,
                      typename Register::ChangeRow change) {
    Transaction transaction(ranges.root);
    copyByName(ranges.holdings[splitOff(ranges, holding, part)], change);
    change.編號 = change.編號.trimmed();
    setRange(change, part);
    const RowId id = storeDated(ranges.valueChanges, ranges.changeRanges, change, &Register::ChangeRow::增日);
    transaction.commit();
    return id;
}

/// `reduction` gets its batch, number, range and current unit value from the holding. Returns the reduction.
template <class Register>
RowId postReduction(Register& ranges, RowId holding, SerialRange part,
                    typename Register::ReductionRow reduction) {
    Transaction transaction(ranges.root);
    const auto& reduced = ranges.holdings[splitOff(ranges, holding, part)];
    reduction.inx = reduced.inx;
    reduction.編號 = reduced.編號.trimmed();
    reduction.單價 = ranges.currentUnitValue(reduced);
    setRange(reduction, part);
    const RowId id =
        storeDated(ranges.reductions, ranges.reductionRanges, reduction, &Register::ReductionRow::減日);
    transaction.commit();
    return id;
}

}  // namespace vurevidi::movable
