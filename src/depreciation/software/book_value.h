#pragma once

#include <span>
#include <vector>

#include "depreciation/software/kernel.h"
#include "depreciation/software/register_index.h"

namespace vurevidi::software {

/// A row of one holding's amortisation: its acquisition, or a value change over some of its copies.
struct ItemEntry {
    Text 編號;
    BatchKey inx = 0;
    /// Blank for the acquisition; "00001-00003" for a value change.
    Text 序號;
    Text 財產名稱;
    Date 購置日期, 入帳日期;
    Decimal 金額, 單價;
    /// The holding's copies, or those of them that the value change covers.
    std::int64_t 數量 = 0;
    int 年限 = 0;
    Amortisation figures;
    /// "增加" or "增減".
    Text 表單別;
    Date 增日;
    Decimal 殘值百分比;

    Decimal bookValue() const { return 金額 - figures.累計折舊; }
};

/// Values one holding after another over indexes built once.
class ItemValuation {
public:
    explicit ItemValuation(const SoftwareRows& rows) : index(rows), 基準日(rows.基準日) {}

    /// The entries of the holding that starts at `序1`, as of the month of the date: its acquisition, and
    /// every value change whose range shares serials with it, for the copies they share. Reductions do not
    /// count: the holding is valued as if it were still held.
    std::vector<ItemEntry> entriesOf(Date 計算日期, const Text& 編號, const Text& 序1, BatchKey inx) const;
    /// The holding's cost less its accumulated amortisation, its residual included; 0 for none.
    Decimal valueOf(Date 計算日期, const Text& 編號, const Text& 序1, BatchKey inx) const;

    const RegisterIndex index;

private:
    Date 基準日;
};

std::vector<ItemEntry> itemEntriesOf(const SoftwareRows& rows, Date 計算日期, const Text& 編號,
                                     const Text& 序1, BatchKey inx);

Decimal 軟體折舊計算_本期攤銷(const SoftwareRows& rows, Date 計算日期, const Text& 編號, const Text& 序1,
                              BatchKey inx);

}  // namespace vurevidi::software
