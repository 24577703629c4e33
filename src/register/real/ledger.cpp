#include "register/real/ledger.h"

#include "common/value/queries.h"

namespace vurevidi::real {

void Balance::add(const LedgerLine& line) {
    static const Text reducing = reduction;
    area += line.s3;
    amount += line.s4;
    reduced = reduced || line.s6.trimmedEquals(reducing);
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

Decimal landValue(Decimal area, Decimal valuePerSquareMetre) {
    return (area * valuePerSquareMetre).rounded();
}

}  // namespace vurevidi::real
