#include "depreciation/software/book_value.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "records/property_number.h"

namespace vurevidi::software {
namespace {

const SoftwareCatalogueItem* itemOf(const SoftwareRows& rows, const Text& number) {
    const auto found = std::ranges::find_if(
        rows.catalogue, [&](const SoftwareCatalogueItem& item) { return item.編號.trimmedEquals(number); });
    return found == rows.catalogue.end() ? nullptr : &*found;
}

const SoftwareBatch* batchOf(const SoftwareRows& rows, const Text& number, BatchKey inx) {
    const auto found = std::ranges::find_if(rows.batches, [&](const SoftwareBatch& batch) {
        return batch.inx == inx && batch.編號.trimmedEquals(number);
    });
    return found == rows.batches.end() ? nullptr : &*found;
}

bool isOfBatch(const auto& row, const SoftwareBatch& batch) {
    return row.inx == batch.inx && row.編號.trimmedEquals(batch.編號);
}

/// The units that an entry's serials span, or all of the group's for an acquisition.
std::int64_t unitsOf(const ItemEntry& entry) {
    if (entry.序號.isBlank()) return entry.數量;
    return entry.序號.mid(serialDigits + 1).toInt() - entry.序號.left(serialDigits).toInt() + 1;
}

}  // namespace

SoftwareRows SoftwareRows::of(const SoftwareTables& tables, Date baseDate) {
    return {tables.batches.rows(),
            tables.holdings.rows(),
            tables.valueChanges.rows(),
            tables.catalogue.rows(),
            baseDate,
            tables.reductions.rows()};
}

std::vector<ItemEntry> itemEntriesOf(const SoftwareRows& rows, Date 計算日期, const Text& 編號,
                                     const Text& 序1, BatchKey inx) {
    std::vector<ItemEntry> entries;
    const SoftwareBatch* batch = batchOf(rows, 編號, inx);
    const SoftwareCatalogueItem* item = itemOf(rows, 編號);
    if (!batch || !item || batch->新日 > 計算日期) return entries;

    // The acquisition, one entry for each property source of the holdings that start at the serial.
    std::map<Text, std::int64_t> unitsBySource;
    for (const SoftwareHolding& holding : rows.holdings) {
        if (isOfBatch(holding, *batch) && holding.序1.trimmedEquals(序1))
            unitsBySource[holding.來源] += holding.數量;
    }
    for (const auto& [source, units] : unitsBySource) {
        entries.push_back({.編號 = batch->編號,
                           .inx = batch->inx,
                           .財產名稱 = item->品名,
                           .購置日期 = batch->購日,
                           .入帳日期 = batch->新日,
                           .金額 = (batch->單價 * units).rounded(),
                           .單價 = batch->單價,
                           .數量 = units,
                           .年限 = batch->年限,
                           .表單別 = "增加",
                           .殘值百分比 = item->殘值});
    }
    // The value changes over exactly a holding's range.
    for (const SoftwareValueChange& change : rows.changes) {
        if (!isOfBatch(change, *batch) || !change.序1.trimmedEquals(序1) || change.增日 > 計算日期) continue;
        const bool coversAHolding = std::ranges::any_of(rows.holdings, [&](const SoftwareHolding& holding) {
            return isOfBatch(holding, *batch) && holding.序1.trimmedEquals(change.序1) &&
                   holding.序2.trimmedEquals(change.序2);
        });
        if (!coversAHolding) continue;
        entries.push_back({.編號 = batch->編號,
                           .inx = batch->inx,
                           .序號 = change.序1.trimmed() + "-" + change.序2.trimmed(),
                           .財產名稱 = item->品名,
                           .購置日期 = (Month(batch->新日) + 1).firstDay(),
                           .入帳日期 = batch->新日,
                           .金額 = (change.增單 * change.數量).rounded(),
                           .單價 = change.增單,
                           .年限 = batch->年限,
                           .表單別 = "增減",
                           .增日 = change.增日,
                           .殘值百分比 = item->殘值});
    }

    for (ItemEntry& entry : entries) {
        const bool isChange = !entry.序號.isBlank();
        // A change's life is what is left of its batch's after the change.
        const SoftwareCost cost{.資料日期 = isChange ? entry.增日 : entry.購置日期,
                                .入帳月份 = entry.入帳日期,
                                .isValueChange = isChange,
                                .原值 = entry.單價.rounded(),
                                .數量 = unitsOf(entry),
                                .使用年限 = entry.年限,
                                .殘值百分比 = entry.殘值百分比};
        entry.figures = 軟體折舊計算35(cost, 計算日期, rows.基準日);
    }
    return entries;
}

Decimal 軟體折舊計算_本期攤銷(const SoftwareRows& rows, Date 計算日期, const Text& 編號, const Text& 序1,
                              BatchKey inx) {
    Decimal value;
    for (const ItemEntry& entry : itemEntriesOf(rows, 計算日期, 編號, 序1, inx)) value += entry.bookValue();
    return value;
}

}  // namespace vurevidi::software
