#include "depreciation/software/statements.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/sheet/table_workbook.h"
#include "records/settings.h"

namespace vurevidi::software {
namespace {

bool isAcquisition(const SoftwareEntry& entry) {
    return entry.表單別 == "增加";
}
bool isChange(const SoftwareEntry& entry) {
    return entry.表單別 == "增減";
}
bool isReversal(const SoftwareEntry& entry) {
    return entry.表單別 == "減損";
}

/// The columns that every line takes from its entry.
template <class Line>
Line describedBy(const SoftwareEntry& entry) {
    Line line;
    line.入帳日期 = entry.入帳日期;
    line.軟體編號 = entry.編號;
    line.序號 = entry.序號;
    line.財產名稱 = entry.財產名稱;
    line.軟體名稱 = entry.軟體名稱;
    line.廠牌 = entry.廠牌;
    line.單位 = entry.單位;
    line.本期攤銷 = entry.本月折舊;
    line.累計攤銷 = entry.累計折舊;
    return line;
}

/// A value change of the month raises or lowers the value.
template <class Line>
void countChangeOfMonth(Line& line, const SoftwareEntry& entry, Month month) {
    if (!month.contains(entry.增日)) return;
    if (entry.金額 >= 0) {
        line.增加總價 = entry.金額;
    } else {
        line.減少總價 = -entry.金額;
    }
}

template <class Line>
void addMovements(Line& sum, const Line& line) {
    sum.增加數量 += line.增加數量;
    sum.增加總價 += line.增加總價;
    sum.減少數量 += line.減少數量;
    sum.減少總價 += line.減少總價;
    sum.本期攤銷 += line.本期攤銷;
    sum.財產名稱 = std::max(sum.財產名稱, line.財產名稱);
}

struct Held {
    std::int64_t units = 0;
    Decimal value, accumulated;
};

/// What the entries hold of each number, and of all of them under the blank number.
std::map<Text, Held> heldByNumber(const SoftwareEntries& entries) {
    std::map<Text, Held> held;
    for (const SoftwareEntry& entry : entries) {
        for (const Text& key : {entry.編號.trimmed(), Text()}) {
            Held& sum = held[key];
            sum.units += entry.數量;
            sum.value += entry.bookValue();
            sum.accumulated += entry.累計折舊;
        }
    }
    return held;
}

/// The entries at the end of the month, after writing them as the month's workbook.
SoftwareEntries entriesSavedAt(DataRoot& root, const SoftwareRows& rows, Month month) {
    SoftwareEntries entries = 軟體折舊計算_批次(rows, month.lastDay());
    Transaction transaction(root);
    root.replaceFile(amortisationWorkbookOf(month), tableWorkbookBytes(RowSet::over(entries)));
    transaction.commit();
    return entries;
}

std::map<std::string, Value> headingOf(Month month) {
    return {{"年", Period{month.firstDay(), month.lastDay()}.heading()}};
}

}  // namespace

std::string amortisationWorkbookOf(Month month) {
    return "old/" + std::to_string(month.rocYear()) + "-" + Text::zeroLed(month.number(), 2).utf8() +
           "無形資產折舊.xls";
}

Report balanceTableReport(DataRoot& root, Date day) {
    const Month month(day);
    const SoftwareTables tables(root);
    const SoftwareRows rows = SoftwareRows::of(tables, settings(root).基日);
    const SoftwareEntries previous = 軟體折舊計算_批次(rows, (month - 1).lastDay());
    std::vector<BalanceTableLine> lines = balanceTableOf(previous, entriesSavedAt(root, rows, month), month);
    std::erase_if(lines, [](const BalanceTableLine& line) { return !line.isPrinted(); });
    return reportOf(root, "d4/軟體增減結存表", RowSet(std::move(lines)), headingOf(month));
}

Report registerBookReport(DataRoot& root, Date day) {
    const Month month(day);
    const SoftwareTables tables(root);
    const SoftwareRows rows = SoftwareRows::of(tables, settings(root).基日);
    return reportOf(root, "d4/軟體備查簿", RowSet(registerBookOf(entriesSavedAt(root, rows, month), month)),
                    headingOf(month));
}

Fields BalanceTableLine::fields() const {
    return {FIELD(mode, 2),      FIELD(rem, 1),       FIELD(cc, 1),        FIELD(入帳日期),
            FIELD(軟體編號, 11), FIELD(序號, 11),     FIELD(財產名稱, 30), FIELD(軟體名稱, 50),
            FIELD(廠牌, 50),     FIELD(單位, 10),     FIELD(上期數量, 10), FIELD(上期總價, 15),
            FIELD(增加數量, 10), FIELD(增加總價, 15), FIELD(減少數量, 10), FIELD(減少總價, 15),
            FIELD(本期攤銷, 15), FIELD(累計攤銷, 15), FIELD(本期數量, 10), FIELD(本期總價, 15)};
}

Fields RegisterBookLine::fields() const {
    return {FIELD(mode, 2),      FIELD(入帳日期),     FIELD(軟體編號, 11), FIELD(序號, 11),
            FIELD(財產名稱, 30), FIELD(軟體名稱, 50), FIELD(廠牌, 50),     FIELD(單位, 10),
            FIELD(年限, 2),      FIELD(殘值, 15),     FIELD(上期數量, 10), FIELD(上期總價, 15),
            FIELD(增加數量, 10), FIELD(增加總價, 15), FIELD(減少數量, 10), FIELD(減少總價, 15),
            FIELD(本期攤銷, 15), FIELD(累計攤銷, 15), FIELD(本期數量, 10), FIELD(本期總價, 15),
            FIELD(軟體淨值, 15), FIELD(單據日期, 7),  FIELD(購置日期, 7),  FIELD(單據號碼, 12),
            FIELD(傳票號碼, 10)};
}

Text rocDateDigits(Date date) {
    if (date.isEmpty()) return {};
    return Text::zeroLed(Month(date).rocYear() * 10000 + date.month() * 100 + date.day(), 7);
}

std::vector<BalanceTableLine> balanceTableOf(const SoftwareEntries& previous, const SoftwareEntries& current,
                                             Month month) {
    std::vector<BalanceTableLine> details;
    // Where a reduction finds its line: the acquisition of its batch and source, or else its batch's first
    // line.
    std::map<std::tuple<Text, BatchKey, Text>, std::size_t> acquisitionLines;
    std::map<BatchOf, std::size_t> firstLines;
    for (const SoftwareEntry& entry : current) {
        if (isAcquisition(entry)) {
            acquisitionLines.try_emplace({entry.編號.trimmed(), entry.inx, entry.來源區分.trimmed()},
                                         details.size());
            firstLines.try_emplace(batchOf(entry), details.size());
            BalanceTableLine& line = details.emplace_back(describedBy<BalanceTableLine>(entry));
            line.增加數量 = entry.本月數量;
            line.增加總價 = entry.本月金額;
            line.本期數量 = entry.數量;
            line.本期總價 = entry.金額;
            line.rem = entry.本月金額 != 0 ? "*" : "";
            line.cc = 1;
        } else if (isChange(entry)) {
            firstLines.try_emplace(batchOf(entry), details.size());
            BalanceTableLine& line = details.emplace_back(describedBy<BalanceTableLine>(entry));
            if (month.contains(entry.增日)) line.rem = "*";
            countChangeOfMonth(line, entry, month);
            line.cc = 2;
            line.本期總價 = entry.bookValue();
        }
    }
    for (const SoftwareEntry& reversal : current) {
        if (!isReversal(reversal)) continue;
        const auto acquisition =
            acquisitionLines.find({reversal.編號.trimmed(), reversal.inx, reversal.來源區分.trimmed()});
        const auto first = firstLines.find(batchOf(reversal));
        if (acquisition == acquisitionLines.end() && first == firstLines.end()) continue;
        BalanceTableLine& line =
            details[acquisition != acquisitionLines.end() ? acquisition->second : first->second];
        line.cc = 3;
        line.rem = "*";
        // What leaves is valued as the month began, since the month's amortisation of it is taken back.
        line.減少數量 += -reversal.數量;
        line.減少總價 += -(reversal.金額 - (reversal.累計折舊 - reversal.本月折舊));
        line.本期攤銷 += reversal.本月折舊;
        line.累計攤銷 += reversal.累計折舊;
        // The line keeps the cost of the copies that stay. A change's reversal takes no copies, and its cost
        // was never the acquisition's.
        line.本期數量 += reversal.數量;
        if (reversal.數量 != 0) line.本期總價 += reversal.金額;
        if (line.本期數量 == 0) line.本期總價 = 0;
    }

    std::map<Text, BalanceTableLine> sums;
    BalanceTableLine& total = sums[Text()];
    total.mode = BalanceTableLine::total;
    for (const BalanceTableLine& line : details) {
        BalanceTableLine& subtotal = sums[line.軟體編號.trimmed()];
        subtotal.mode = BalanceTableLine::subtotal;
        subtotal.軟體編號 = line.軟體編號;
        addMovements(subtotal, line);
        addMovements(total, line);
    }
    total.財產名稱 = {};
    for (const auto& [number, held] : heldByNumber(previous)) {
        const auto sum = sums.find(number);
        if (sum == sums.end()) continue;
        sum->second.上期數量 = held.units;
        sum->second.上期總價 = held.value;
    }
    for (const auto& [number, held] : heldByNumber(current)) {
        const auto sum = sums.find(number);
        if (sum == sums.end()) continue;
        sum->second.本期數量 = held.units;
        sum->second.本期總價 = held.value;
        sum->second.累計攤銷 = held.accumulated;
    }

    std::vector<BalanceTableLine> lines;
    for (auto& [number, sum] : sums) lines.push_back(std::move(sum));
    lines.insert(lines.end(), details.begin(), details.end());
    std::ranges::stable_sort(lines, [](const BalanceTableLine& a, const BalanceTableLine& b) {
        return std::tuple(a.軟體編號.trimmed(), a.mode, a.序號.trimmed()) <
               std::tuple(b.軟體編號.trimmed(), b.mode, b.序號.trimmed());
    });
    return lines;
}

std::vector<RegisterBookLine> registerBookOf(const SoftwareEntries& current, Month month) {
    std::vector<RegisterBookLine> lines;
    for (const SoftwareEntry& entry : current) {
        RegisterBookLine& line = lines.emplace_back(describedBy<RegisterBookLine>(entry));
        line.殘值 = entry.殘值;
        line.年限 = entry.年限;
        line.傳票號碼 = entry.傳票號碼;
        if (isAcquisition(entry)) {
            line.增加數量 = entry.本月數量;
            line.增加總價 = entry.本月金額;
            line.本期數量 = entry.數量;
            line.本期總價 = entry.金額;
            line.單據日期 = rocDateDigits(entry.入帳日期);
            line.購置日期 = rocDateDigits(entry.購置日期);
            line.單據號碼 = entry.單據號碼;
        } else if (isChange(entry)) {
            line.本期總價 = entry.金額;
            countChangeOfMonth(line, entry, month);
            line.單據日期 = rocDateDigits(entry.增日);
            line.購置日期 = rocDateDigits(entry.購置日期);
            line.單據號碼 = entry.單據號碼;
        } else {
            line.增加數量 = entry.本月數量;
            line.增加總價 = entry.本月金額;
            line.單據日期 = rocDateDigits(entry.減日);
            line.減少數量 = -entry.數量;
            line.減少總價 = -entry.金額;
            line.本期數量 = entry.數量;
            line.本期總價 = entry.金額;
        }
        line.本期總價 -= line.累計攤銷;
        line.上期數量 = line.本期數量 + line.減少數量 - line.增加數量;
        line.上期總價 = line.本期總價 + line.減少總價 - line.增加總價 + line.本期攤銷;
    }

    std::map<Text, std::pair<RegisterBookLine, RegisterBookLine>> ends;
    for (const RegisterBookLine& line : lines) {
        auto& [opening, closing] = ends[line.軟體編號.trimmed()];
        opening.mode = RegisterBookLine::opening;
        closing.mode = RegisterBookLine::closing;
        opening.軟體編號 = closing.軟體編號 = line.軟體編號;
        addMovements(closing, line);
        closing.本期數量 += line.本期數量;
        closing.本期總價 += line.本期總價;
        closing.累計攤銷 += line.累計攤銷;
        opening.財產名稱 = closing.財產名稱;
        opening.本期數量 += line.上期數量;
        opening.本期總價 += line.上期總價;
    }
    for (auto& [number, pair] : ends) {
        lines.push_back(std::move(pair.first));
        lines.push_back(std::move(pair.second));
    }
    std::ranges::stable_sort(lines, [](const RegisterBookLine& a, const RegisterBookLine& b) {
        return std::tuple(a.軟體編號.trimmed(), a.mode, a.單據日期, a.序號.trimmed()) <
               std::tuple(b.軟體編號.trimmed(), b.mode, b.單據日期, b.序號.trimmed());
    });
    for (RegisterBookLine& line : lines) line.軟體淨值 = line.本期總價;
    return lines;
}

}  // namespace vurevidi::software
