/*
 * Values one holding as of a date by collecting its entries from the register index and running
 * each through the amortisation kernel. The acquisition and the value changes are gathered first,
 * and a closing loop fills in their figures, so before that loop the entries carry no
 * amortisation. The book value is the sum over those entries. The free functions index all rows
 * anew at each call, which a single ItemValuation spares when many holdings are valued.
 */
#include "depreciation/software/book_value.h"

#include <map>

namespace vurevidi::software {

std::vector<ItemEntry> ItemValuation::entriesOf(Date 計算日期, const Text& 編號, const Text& 序1,
                                                BatchKey inx) const {
    std::vector<ItemEntry> entries;
    const BatchOf key{inx, 編號.trimmed()};
    const SoftwareBatch* batch = index.batchOf(key);
    const SoftwareCatalogueItem* item = index.itemOf(編號);
    // Compared by day, while the kernel counts by month: a batch entered on 15 March gives nothing
    // as of 10 March, but as of 20 March it has entries with nothing booked yet.
    if (!batch || !item || batch->新日 > 計算日期) return entries;

    std::vector<const SoftwareHolding*> own;
    for (const SoftwareHolding* holding : index.holdingsOf(key)) {
        if (holding->序1.trimmedEquals(序1)) own.push_back(holding);
    }
    // The acquisition, one entry for each property source of the holdings that start at the serial.
    std::map<Text, std::int64_t> unitsBySource;
    for (const SoftwareHolding* holding : own) unitsBySource[holding->來源] += holding->數量;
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
    // Each value change over some of the holding's copies, for those copies.
    for (const SoftwareValueChange* change : index.changesOf(key)) {
        // Counted against the matched holdings alone: a change over 00003-00008 counts 3 copies of
        // a holding 00001-00005. With no holding matched the count is 0, so the result stays
        // empty.
        const std::int64_t units = copiesIn(own, rangeOf(*change));
        if (change->增日 > 計算日期 || units == 0) continue;
        entries.push_back({.編號 = batch->編號,
                           .inx = batch->inx,
                           .序號 = change->序1.trimmed() + "-" + change->序2.trimmed(),
                           .財產名稱 = item->品名,
                           .購置日期 = (Month(batch->新日) + 1).firstDay(),
                           .入帳日期 = batch->新日,
                           .金額 = (change->增單 * units).rounded(),
                           .單價 = change->增單,
                           .數量 = units,
                           .年限 = batch->年限,
                           .表單別 = "增減",
                           .增日 = change->增日,
                           .殘值百分比 = item->殘值});
    }

    for (ItemEntry& entry : entries) {
        const bool isChange = entry.表單別 == "增減";
        // A change's life is what is left of its batch's after the change.
        const SoftwareCost cost{.資料日期 = isChange ? entry.增日 : entry.購置日期,
                                .入帳月份 = entry.入帳日期,
                                .isValueChange = isChange,
                                .原值 = entry.單價.rounded(),
                                .數量 = entry.數量,
                                .使用年限 = entry.年限,
                                .殘值百分比 = entry.殘值百分比};
        // The batch's entry month goes in for a change too: with a batch entered in January 2020
        // for 3 years and changed in January 2021, the change's life is 36 - 12 = 24 months.
        entry.figures = 軟體折舊計算35(cost, 計算日期, 基準日);
    }
    return entries;
}

Decimal ItemValuation::valueOf(Date 計算日期, const Text& 編號, const Text& 序1, BatchKey inx) const {
    Decimal value;
    // A decrease has a negative unit price, hence a negative amount that lowers the sum.
    for (const ItemEntry& entry : entriesOf(計算日期, 編號, 序1, inx)) value += entry.bookValue();
    return value;
}

std::vector<ItemEntry> itemEntriesOf(const SoftwareRows& rows, Date 計算日期, const Text& 編號,
                                     const Text& 序1, BatchKey inx) {
    return ItemValuation(rows).entriesOf(計算日期, 編號, 序1, inx);
}

Decimal 軟體折舊計算_本期攤銷(const SoftwareRows& rows, Date 計算日期, const Text& 編號, const Text& 序1,
                              BatchKey inx) {
    return ItemValuation(rows).valueOf(計算日期, 編號, 序1, inx);
}

}  // namespace vurevidi::software
