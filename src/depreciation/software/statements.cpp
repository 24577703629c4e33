#include "depreciation/software/statements.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "common/sheet/table_workbook.h"
#include "records/property_number.h"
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
    std::vector<BalanceTableLine> lines =
        balanceTableOf(rows, previous, entriesSavedAt(root, rows, month), month);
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

namespace {

/// A line of the balance table's detail: an acquisition group of one batch and source, or a value change
/// with its range, date and amount. A reversal counts on the line whose copies or change it takes back. The
/// batch key leads, since it tells most lines apart at once.
enum class LineKind { acquisition, change };
using LineKey = std::tuple<BatchKey, LineKind, Text, Text, Date, Decimal>;

SerialRange serialRangeOf(const Text& serials) {
    return {serials.left(serialDigits).toInt(), serials.mid(serialDigits + 1).toInt()};
}

LineKey acquisitionKeyOf(const SoftwareEntry& entry) {
    return {entry.inx, LineKind::acquisition, entry.編號.trimmed(), entry.來源區分.trimmed(), Date(),
            Decimal()};
}

LineKey changeKeyOf(const SoftwareEntry& entry) {
    return {entry.inx, LineKind::change, entry.編號.trimmed(), entry.序號.trimmed(), entry.增日, entry.單價};
}

/// Finds the line that an entry counts on. A copy's reversal belongs to its group; a change's reversal,
/// which takes no copies, to the first change of its batch and amount whose range shares serials with the
/// reduction.
class LineKeys {
public:
    explicit LineKeys(const SoftwareEntries& entries) {
        for (const SoftwareEntry& entry : entries) {
            if (isChange(entry)) changesOf_[batchOf(entry)].push_back(&entry);
        }
    }

    std::optional<LineKey> of(const SoftwareEntry& entry) const {
        if (isAcquisition(entry)) return acquisitionKeyOf(entry);
        if (isChange(entry)) return changeKeyOf(entry);
        if (entry.數量 != 0) return acquisitionKeyOf(entry);
        const auto changes = changesOf_.find(batchOf(entry));
        if (changes == changesOf_.end()) return std::nullopt;
        const SerialRange reduced = serialRangeOf(entry.序號);
        for (const SoftwareEntry* change : changes->second) {
            if (change->單價 == entry.單價 && serialRangeOf(change->序號).overlaps(reduced))
                return changeKeyOf(*change);
        }
        return std::nullopt;
    }

private:
    std::map<BatchOf, std::vector<const SoftwareEntry*>> changesOf_;
};

/// The serials that each group holds at the month's end: from the least to the greatest of its holdings
/// that no reduction has taken by then. A group without any has none.
class HeldSerials {
public:
    HeldSerials(const SoftwareRows& rows, Month month) {
        std::set<std::tuple<Text, BatchKey, Text, Text>> reduced;
        for (const SoftwareReduction& reduction : rows.reductions) {
            if (reduction.減日 <= month.lastDay())
                reduced.emplace(reduction.編號.trimmed(), reduction.inx, reduction.序1.trimmed(),
                                reduction.序2.trimmed());
        }
        constexpr std::size_t sourceWidth = 10;
        for (const SoftwareHolding& holding : rows.holdings) {
            const Text first = holding.序1.trimmed(), last = holding.序2.trimmed();
            if (reduced.contains({holding.編號.trimmed(), holding.inx, first, last})) continue;
            const auto [range, isNew] = ranges_.try_emplace(
                {holding.inx, holding.編號.trimmed(), holding.來源.left(sourceWidth).trimmed()}, first, last);
            if (isNew) continue;
            range->second.first = std::min(range->second.first, first);
            range->second.second = std::max(range->second.second, last);
        }
    }

    /// "00001-00003"; empty when the group holds none.
    Text of(const SoftwareEntry& group) const {
        const auto range = ranges_.find({group.inx, group.編號.trimmed(), group.來源區分.trimmed()});
        return range == ranges_.end() ? Text() : range->second.first + "-" + range->second.second;
    }

private:
    std::map<std::tuple<BatchKey, Text, Text>, std::pair<Text, Text>> ranges_;
};

/// The detail lines of the balance table. Each opens as its entries closed the month before and closes as
/// they close now, so that it foots; the copies that a reduction takes have a line of their own, which they
/// leave at their value as the month began, and which they take out of the opening, or the addition, of the
/// line they came from.
class DetailLines {
public:
    DetailLines(const SoftwareRows& rows, const SoftwareEntries& current, Month month) {
        const HeldSerials held(rows, month);
        for (const SoftwareEntry& entry : current) {
            if (isAcquisition(entry)) {
                BalanceTableLine& line = add(entry, acquisitionKeyOf(entry));
                if (const Text serials = held.of(entry); !serials.isBlank()) line.序號 = serials;
                line.增加數量 = entry.本月數量;
                line.增加總價 = entry.本月金額;
                line.rem = entry.本月金額 != 0 ? "*" : "";
                line.cc = 1;
            } else if (isChange(entry)) {
                BalanceTableLine& line = add(entry, changeKeyOf(entry));
                if (month.contains(entry.增日)) line.rem = "*";
                countChangeOfMonth(line, entry, month);
                line.cc = 2;
            }
        }
    }

    /// Each line opens as its entries closed the month before, reversals included.
    void open(const SoftwareEntries& previous) {
        const LineKeys keys(previous);
        for (const SoftwareEntry& entry : previous) {
            BalanceTableLine* line = find(keys.of(entry));
            if (!line) continue;
            line->上期數量 += entry.數量;
            line->上期總價 += entry.bookValue();
        }
    }

    void takeOutReductions(const SoftwareEntries& current) {
        const LineKeys keys(current);
        std::map<std::pair<BatchOf, Text>, std::size_t> reducedLines;
        for (const SoftwareEntry& reversal : current) {
            if (!isReversal(reversal)) continue;
            const auto [at, isNew] =
                reducedLines.try_emplace({batchOf(reversal), reversal.序號.trimmed()}, lines_.size());
            if (isNew) {
                BalanceTableLine& line = lines_.emplace_back(describedBy<BalanceTableLine>(reversal));
                line.本期攤銷 = line.累計攤銷 = 0;
                line.cc = 3;
                line.rem = "*";
            }
            takeOut(reversal, lines_[at->second], find(keys.of(reversal)));
        }
        for (BalanceTableLine& line : lines_) {
            if (line.cc == 3 && line.本期數量 != 0) line.rem = "*";
        }
    }

    std::vector<BalanceTableLine>&& lines() && { return std::move(lines_); }

private:
    BalanceTableLine& add(const SoftwareEntry& entry, const LineKey& key) {
        lineOf_.emplace(key, lines_.size());
        BalanceTableLine& line = lines_.emplace_back(describedBy<BalanceTableLine>(entry));
        line.本期數量 = entry.數量;
        line.本期總價 = entry.bookValue();
        return line;
    }

    BalanceTableLine* find(const std::optional<LineKey>& key) {
        const auto found = key ? lineOf_.find(*key) : lineOf_.end();
        return found == lineOf_.end() ? nullptr : &lines_[found->second];
    }

    /// `source` is the line that the reversal takes copies or value from; null when no line has them.
    static void takeOut(const SoftwareEntry& reversal, BalanceTableLine& reduced, BalanceTableLine* source) {
        // What leaves, as the month began: the month's amortisation of it is taken back.
        const std::int64_t copies = -reversal.數量;
        const Decimal value = -(reversal.金額 - (reversal.累計折舊 - reversal.本月折舊));
        reduced.減少數量 += copies;
        reduced.減少總價 += value;
        // Copies that came in this month leave from the month's addition, the others from the opening.
        const bool cameThisMonth = source && source->增加數量 > 0;
        (cameThisMonth ? reduced.增加數量 : reduced.上期數量) += copies;
        (cameThisMonth ? reduced.增加總價 : reduced.上期總價) += value;
        if (!source) return;
        (cameThisMonth ? source->增加數量 : source->上期數量) -= copies;
        (cameThisMonth ? source->增加總價 : source->上期總價) -= value;
        // The line that the copies came from closes with what stays of it.
        source->本期數量 += reversal.數量;
        source->本期總價 += reversal.bookValue();
        source->本期攤銷 += reversal.本月折舊;
        source->累計攤銷 += reversal.累計折舊;
        if (source->cc == 1) source->cc = 3;
        // A reversal carries no names; its copies are those of the line they came from.
        if (reduced.財產名稱.isBlank()) {
            reduced.財產名稱 = source->財產名稱;
            reduced.軟體名稱 = source->軟體名稱;
            reduced.廠牌 = source->廠牌;
            reduced.單位 = source->單位;
        }
    }

    std::vector<BalanceTableLine> lines_;
    std::map<LineKey, std::size_t> lineOf_;
};

}  // namespace

std::vector<BalanceTableLine> balanceTableOf(const SoftwareRows& rows, const SoftwareEntries& previous,
                                             const SoftwareEntries& current, Month month) {
    DetailLines detailLines(rows, current, month);
    detailLines.open(previous);
    detailLines.takeOutReductions(current);
    std::vector<BalanceTableLine> details = std::move(detailLines).lines();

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
