#include "register/real/documents/detail_ledger.h"

#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "records/settings.h"
#include "register/real/documents/item_lines.h"
#include "register/real/ledger.h"
#include "register/real/work_fields.h"

namespace vurevidi::real {
namespace {

constexpr int summaryWidth = 60;

/// What an account says of the item.
struct Description {
    Text 摘要;
    /// The land category and the title deed, where the kind has them.
    Text a06, a13;
};

struct AccountLine : LedgerLine, Description {
    Text 品名;
    /// Area, amount and number of items under the property number, after this line.
    Decimal s7, s8;
    int s9 = 0;

    Fields fields() const {
        return {FIELD(編號, 11),     FIELD(序, 4),   FIELD(品名, 30), FIELD(摘要, summaryWidth),
                FIELD(a06, 10),      FIELD(a13, 30), FIELD(s1),       FIELD(s2, 40),
                FIELD(s3, 10, 2),    FIELD(s4, 12),  FIELD(s6, 4),    FIELD(s7, sumWidth, 2),
                FIELD(s8, sumWidth), FIELD(s9, 10)};
    }
};

Description describe(const Land& land) {
    return {parcelText(land), land.a06, land.a13};
}

Description describe(const LandImprovement& improvement) {
    return {improvement.規格, {}, {}};
}

Description describe(const Building& building) {
    return {building.名稱, {}, building.F03};
}

template <ItemType Item>
std::vector<AccountLine> accountLines(const Table<Item>& items, const Table<LedgerLine>& ledger) {
    std::vector<AccountLine> lines;
    forEachLine(items, ledger, [&](const Item& item, const LedgerLine& entry) {
        if (changesNothing(entry)) return;
        AccountLine& line = lines.emplace_back(AccountLine{entry, describe(item), item.品名, {}, {}});
        line.編號 = line.編號.trimmed();
        line.摘要 = (line.摘要.trimmed() + "　" + line.s2).left(summaryWidth);
    });
    // The lines of buildings that share a day stay in the order in which they were booked.
    if (kindOfType<Item> != Kind::Building) sortBy(lines, &LedgerLine::序);
    sortBy(lines, &LedgerLine::編號, &LedgerLine::s1);
    return lines;
}

void carryForward(std::vector<AccountLine>& lines) {
    const AccountLine opening;
    const AccountLine* previous = &opening;
    for (AccountLine& line : lines) {
        if (line.編號 != previous->編號) previous = &opening;
        line.s7 = previous->s7 + line.s3;
        line.s8 = previous->s8 + line.s4;
        line.s9 = previous->s9 + countChangeOf(line);
        previous = &line;
    }
}

}  // namespace

Report detailLedger(const RealTables& tables, Kind kind) {
    auto lines =
        withItems(tables, kind, [&](const auto& items) { return accountLines(items, tables.ledger); });
    carryForward(lines);
    tables.root.saveWorkTable("sql/明細", RowSet::over(lines));
    return reportOf(tables.root, "不_明細帳", std::move(lines), {{"類別", nameOf(kind)}});
}

}  // namespace vurevidi::real
