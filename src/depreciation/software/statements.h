#pragma once

#include <vector>

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "depreciation/software/batch.h"

/// The month's statements of the software register.
namespace vurevidi::software {

/// What both statements show of a line: the item, and its counts and values before, during and after the
/// month.
struct MonthLine {
    Date 入帳日期;
    Text 軟體編號, 序號, 財產名稱, 軟體名稱, 廠牌, 單位;
    std::int64_t 上期數量 = 0;
    Decimal 上期總價;
    std::int64_t 增加數量 = 0;
    Decimal 增加總價;
    std::int64_t 減少數量 = 0;
    Decimal 減少總價, 本期攤銷, 累計攤銷;
    std::int64_t 本期數量 = 0;
    Decimal 本期總價;
};

/// A line of 電腦軟體增減結存表.
struct BalanceTableLine : MonthLine {
    /// A property number's subtotal, and the grand total.
    static constexpr int detail = 0, subtotal = -1, total = -2;

    int mode = detail;
    /// "*" on a detail line with activity in the month.
    Text rem;
    /// 1 an acquisition, 2 a value change, 3 a line that a reduction touched.
    int cc = 0;

    bool isPrinted() const { return mode != detail || rem == "*"; }
    Fields fields() const;
};

/// `previous` is the register at the end of the month before, `current` at the end of the month. The grand
/// total comes first, then each number's subtotal and its detail lines; decreases are at book value. A
/// group's line names the serials that it holds at the month's end, and the copies that a reduction of the
/// month takes have a line of their own, named by the reduction; every detail line opens where its entries
/// closed the month before. Every line is returned; the statement prints those that `isPrinted`.
std::vector<BalanceTableLine> balanceTableOf(const SoftwareRows& rows, const SoftwareEntries& previous,
                                             const SoftwareEntries& current, Month month);

/// A line of 電腦軟體備查簿.
struct RegisterBookLine : MonthLine {
    static constexpr int opening = -1, detail = 0, closing = 1;

    int mode = detail;
    int 年限 = 0;
    Decimal 殘值, 軟體淨值;
    /// 7-digit ROC dates, "1111231".
    Text 單據日期, 購置日期;
    Text 單據號碼, 傳票號碼;

    Fields fields() const;
};

/// Each number's opening line, its lines of the month, and its closing line; decreases are at cost, and
/// the opening figures are worked back from the month's lines.
std::vector<RegisterBookLine> registerBookOf(const SoftwareEntries& current, Month month);

/// "1111231"
Text rocDateDigits(Date date);

/// "old/111-12無形資產折舊.xls"
std::string amortisationWorkbookOf(Month month);

/// The statement of the month of `day`. Each writes the month's amortisation workbook, all of the register's
/// entries at the month's end.
Report balanceTableReport(DataRoot& root, Date day);
Report registerBookReport(DataRoot& root, Date day);

}  // namespace vurevidi::software
