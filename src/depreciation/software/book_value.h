#pragma once

#include <span>
#include <vector>

#include "depreciation/software/kernel.h"
#include "records/software.h"

namespace vurevidi::software {

/// The software register as the amortisation reads it.
struct SoftwareRows {
    std::span<const SoftwareBatch> batches;
    std::span<const SoftwareHolding> holdings;
    std::span<const SoftwareValueChange> changes;
    std::span<const SoftwareCatalogueItem> catalogue;
    Date 基準日;
    std::span<const SoftwareReduction> reductions = {};

    /// The register of the data root, whose settings give the base date.
    static SoftwareRows of(const SoftwareTables& tables, Date baseDate);
};

/// A row of one holding's amortisation: its acquisition, or a value change over exactly its range.
struct ItemEntry {
    Text 編號;
    BatchKey inx = 0;
    /// Blank for the acquisition; "00001-00003" for a value change.
    Text 序號;
    Text 財產名稱;
    Date 購置日期, 入帳日期;
    Decimal 金額, 單價;
    std::int64_t 數量 = 0;
    int 年限 = 0;
    Amortisation figures;
    /// "增加" or "增減".
    Text 表單別;
    Date 增日;
    Decimal 殘值百分比;

    Decimal bookValue() const { return 金額 - figures.累計折舊; }
};

/// The entries of the holding that starts at `序1`, as of the month of the date. Reductions do not count: the
/// holding is valued as if it were still held.
std::vector<ItemEntry> itemEntriesOf(const SoftwareRows& rows, Date 計算日期, const Text& 編號,
                                     const Text& 序1, BatchKey inx);

/// The holding's cost less its accumulated amortisation, its residual included; 0 for none.
Decimal 軟體折舊計算_本期攤銷(const SoftwareRows& rows, Date 計算日期, const Text& 編號, const Text& 序1,
                              BatchKey inx);

}  // namespace vurevidi::software
