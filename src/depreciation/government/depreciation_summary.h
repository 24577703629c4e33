#pragma once

#include <array>
#include <vector>

#include "common/table/data_root.h"
#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/totals.h"

/// 財產折舊總表 of a government unit: for each fund kind, the cost, the month's depreciation, the accumulated
/// depreciation and the book value of each line of the balance statement, from the snapshots of the month.
namespace vurevidi::government {

struct SummaryRow {
    /// Land, land improvements, office buildings, dormitories, other buildings, machinery, transport,
    /// miscellaneous equipment, securities and rights; their fields are b1a ... b7d.
    static constexpr std::array lineCodes{"1", "111", "20103", "20106", "2", "3", "4", "5", "6", "7"};

    /// The fund kind: the first eight bytes of the property source. "合計" on the last row.
    Text 來源;
    /// `結存數量` is not kept.
    std::array<depreciation::Totals, lineCodes.size()> lines{};
    /// Of the ten lines: ba ... bd.
    depreciation::Totals total;

    Fields fields() const;
};

/// A row for each fund kind of the closing snapshot, in their order, and then their total "合計". A fund
/// kind that only the opening snapshot has, all of its property having left, has no row.
std::vector<SummaryRow> summaryByFundKind(DataRoot& root, const depreciation::IndexedRegister& assets,
                                          Period month);

/// Writes each building's property source into the rows of its ledger lines in the exported worksheet, as
/// part of the caller's transaction.
void markBuildingSources(DataRoot& root, const depreciation::IndexedRegister& assets);

}  // namespace vurevidi::government
