#pragma once

#include <vector>

#include "depreciation/software/book_value.h"

namespace vurevidi::software {

/// A row of the software amortisation as of a date: an acquisition group ("增加"), a value change ("增減"),
/// or the reversal of what a reduction in the month takes away ("減損", with negative figures).
struct SoftwareEntry {
    Text 編號;
    BatchKey inx = 0;
    /// "00001-00003"
    Text 序號;
    Text 財產名稱, 軟體名稱, 廠牌;
    Date 購置日期, 入帳日期;
    Decimal 金額, 單價;
    std::int64_t 數量 = 0, 本月數量 = 0;
    Decimal 本月金額;
    int 年限 = 0;
    Text 單位;
    Decimal 殘值;
    /// As `rocMonthText` writes it.
    Text 末月月份;
    Decimal 每月折舊, 本月折舊, 末月折舊, 累計折舊;
    Text 表單別, 公用區分;
    /// The holding's property source, kept to its first 10 bytes.
    Text 來源區分;
    Text 經費來源;
    Date 增日, 減日;
    Decimal 殘值百分比;
    Date 單據日期;
    Text 單據號碼, 傳票號碼;
    /// The copies that a value change counts: those of its range that its batch holds. Not a column.
    std::int64_t 增減值數量 = 0;

    Decimal bookValue() const { return 金額 - 累計折舊; }
    Fields fields() const;

protected:
    /// The columns up to 公用區分, and those from 殘值百分比 on, which every form of the register shares.
    Fields leadingFields() const;
    Fields withTrailingFields(Fields fields) const;
};

using SoftwareEntries = std::vector<SoftwareEntry>;

struct BatchOptions {
    /// Reduced holdings stay, every reduction up to the date is reversed, a value change runs over what is
    /// left of its batch's life, and no change is written off late.
    bool keepsReduced = false;
};

/// The software register as of the month of the date: acquisition groups by number, batch and source, then
/// the value changes over the copies of their ranges still held, in their stored order, then each reduction
/// of the month, by number and serial, with its batch's changes before its own units.
SoftwareEntries 軟體折舊計算_批次(const SoftwareRows& rows, Date 計算日期, BatchOptions options = {});

/// A row of the register that keeps its reduced holdings: the property source stands as 財產來源 and 來源
/// in place of 來源區分, 教育部 stays empty, neither 經費來源 nor 減日 is a column, and no row names its
/// public use.
struct KeptSoftwareEntry : SoftwareEntry {
    Text 財產來源, 教育部, 來源;

    Fields fields() const;
};

/// The software register as of the date with its reduced holdings kept (`BatchOptions::keepsReduced`).
std::vector<KeptSoftwareEntry> 軟體折舊計算_批次_保留報廢(const SoftwareRows& rows, Date 計算日期);

}  // namespace vurevidi::software
