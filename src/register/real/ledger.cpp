#include "register/real/ledger.h"

#include "common/value/queries.h"

namespace vurevidi::real {
namespace {

RowSet withoutKeys(const std::vector<LedgerLine>& lines) {
    return RowSet::over(lines).select({"s1", "s2", "s3", "s4", "s5", "s6"});
}

}  // namespace

int countChangeOf(const LedgerLine& line) {
    return line.s6.trimmedEquals(registration) - line.s6.trimmedEquals(reduction);
}

void Balance::add(const LedgerLine& line) {
    area += line.s3;
    amount += line.s4;
    reduced = reduced || line.s6.trimmedEquals(reduction);
}

Balance balanceOf(const std::vector<LedgerLine>& lines) {
    Balance balance;
    for (const LedgerLine& line : lines) balance.add(line);
    return balance;
}

std::map<ItemKey, Balance> balancesByItem(const Table<LedgerLine>& ledger) {
    std::map<ItemKey, Balance> balances;
    for (const LedgerLine& line : ledger) balances[keyOf(line)].add(line);
    return balances;
}

bool changesNothing(const LedgerLine& line) {
    return line.s3.isZero() && line.s4.isZero();
}

std::vector<LedgerLine> linesOf(const Table<LedgerLine>& ledger, const ItemKey& item) {
    std::vector<LedgerLine> lines =
        where(ledger, [&](const LedgerLine& line) { return keyOf(line) == item; });
    sortBy(lines, &LedgerLine::s1);
    return lines;
}

std::vector<LedgerLine> linesToStore(const std::vector<LedgerLine>& entered, const ItemKey& item) {
    std::vector<LedgerLine> lines;
    for (const LedgerLine& given : entered) {
        if (changesNothing(given)) continue;
        LedgerLine& line = lines.emplace_back(given);
        line.編號 = item.編號;
        line.序 = item.序;
        if (line.s6.isBlank()) line.s6 = &given == &entered.front() ? registration : change;
    }
    return lines;
}

void replaceLines(Table<LedgerLine>& ledger, const ItemKey& item, const std::vector<LedgerLine>& lines) {
    Transaction transaction(ledger.root());
    ledger.removeIf([&](const LedgerLine& line) { return keyOf(line) == item; });
    for (const LedgerLine& line : lines) ledger.append(line);
    transaction.commit();
}

std::vector<Text> summariesOf(const Table<LedgerLine>& ledger, Kind kind) {
    return distinctTexts(
        ledger, [kind](const LedgerLine& line) { return kindOf(line.編號) == kind ? line.s2 : Text(); });
}

void saveSummaries(DataRoot& root, const std::vector<Text>& summaries) {
    std::vector<LedgerLine> lines;
    for (const Text& summary : summaries) lines.push_back({.s2 = summary});
    root.saveWorkTable("sql/P20", RowSet::over(lines).select({"s2"}));
}

void saveLoadedLines(DataRoot& root, const std::vector<LedgerLine>& lines) {
    root.saveWorkTable("sql/帳a", withoutKeys(lines));
}

void saveEnteredLines(DataRoot& root, const std::vector<LedgerLine>& lines) {
    root.saveWorkTable("sql/帳", withoutKeys(lines));
}

Decimal landValue(Decimal area, Decimal valuePerSquareMetre) {
    return (area * valuePerSquareMetre).rounded();
}

}  // namespace vurevidi::real
