/*
 * Builds a voucher from the ledger of all three kinds of property. Ledger lines of the requested
 * entry kind and period are copied, sorted, and then completed with texts from the item tables,
 * one kind after another. A value-change voucher also gets areas and running amounts, which rely
 * on that sorting. The finished lines are saved as a work table and then handed to the report, so
 * both hold the same rows.
 */
#include "register/real/documents/vouchers.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "records/settings.h"
#include "register/real/documents/item_lines.h"
#include "register/real/ledger.h"
#include "register/real/work_fields.h"

namespace vurevidi::real {
namespace {

struct VoucherLine : LedgerLine {
    /// The item's name, description and source.
    Text 品名, 規格, 來源;
    /// On a value-change voucher: the item's area at the end of the period, and its amount after this line.
    Decimal 數量, 餘額;
    int 年限 = 0;
    /// The announced value of a parcel, per square metre.
    Decimal a12單;

    // These extend the ledger line's own fields, so the work table and the report see one flat
    // row.
    Fields fields() const {
        return followedBy(LedgerLine::fields(),
                          {FIELD(品名, 60), FIELD(規格, 80), FIELD(來源, 20), FIELD(數量, sumWidth, 2),
                           FIELD(餘額, sumWidth), FIELD(年限, 2), FIELD(a12單, 9, 1)});
    }
};

void describe(VoucherLine& line, const Land& land) {
    line.規格 = parcelText(land);
    line.來源 = land.b01種;
    line.a12單 = land.a12單;
}

void describe(VoucherLine& line, const LandImprovement& improvement) {
    line.規格 = improvement.規格;
    line.來源 = improvement.來源;
}

void describe(VoucherLine& line, const Building& building) {
    line.規格 = building.名稱.trimmed() + "  " + building.F02;
    line.來源 = building.G011;
}

template <ItemType Item>
void describeItems(std::vector<VoucherLine>& lines, const Table<Item>& items) {
    const auto index = byItemKey(items);
    for (VoucherLine& line : lines) {
        // A number of another kind waits for the pass over its own table; one that is no real
        // property matches no pass. Lines without a stored item keep their texts blank.
        if (kindOf(line.編號) != kindOfType<Item>) continue;
        if (const Item* item = index.first(keyOf(line))) {
            line.品名 = item->品名;
            describe(line, *item);
        }
    }
}

std::vector<VoucherLine> voucherLines(const RealTables& tables, const VoucherRequest& request) {
    // The enum value serves as the index, so the order of `VoucherKind` must follow `entryKinds`.
    const Text& entryKind = entryKinds.at(static_cast<std::size_t>(request.kind));
    const CatalogueIndex catalogue(tables.catalogue);

    std::vector<VoucherLine> lines;
    for (const LedgerLine& entry : tables.ledger) {
        if (!entry.s6.trimmedEquals(entryKind) || !request.dates.contains(entry.s1)) continue;
        VoucherLine& line = lines.emplace_back();
        // Assigns just the ledger part; the voucher's own fields keep their defaults until later
        // steps fill them.
        static_cast<LedgerLine&>(line) = entry;
        line.年限 = catalogue[entry.編號].年限;
    }
    // Date comes first, so that `addBalances` meets an item's lines in the order in which they
    // were booked.
    sortBy(lines, &LedgerLine::s1, &LedgerLine::編號, &LedgerLine::序);
    for (const Kind kind : kinds)
        withItems(tables, kind, [&](const auto& items) { describeItems(lines, items); });
    return lines;
}

/// An item opens with its registration, whatever its date, and with all that was booked before the period.
void addBalances(std::vector<VoucherLine>& lines, const Table<LedgerLine>& ledger, const DateRange& dates) {
    std::map<ItemKey, Balance> balances;
    // Area counts all entries up to the last day. Amount leaves out the entries inside the period,
    // because the second loop adds those that stand on the voucher.
    for (const LedgerLine& entry : ledger) {
        Balance& balance = balances[keyOf(entry)];
        if (entry.s1 <= dates.last) balance.area += entry.s3;
        if (entry.s6.trimmedEquals(registration) || (!dates.all && entry.s1 < dates.first))
            balance.amount += entry.s4;
    }
    for (VoucherLine& line : lines) {
        Balance& balance = balances[keyOf(line)];
        line.數量 = balance.area;
        // The sum is updated first and then copied to the line. An opening amount of 1200 with
        // lines of 50 and -30 shows 1250, then 1220.
        line.餘額 = balance.amount += line.s4;
    }
}

std::string layoutFor(const VoucherRequest& request) {
    if (request.kind == VoucherKind::Increase) return request.withHeadSeal ? "不_增加單" : "不_增加單無";
    return request.kind == VoucherKind::ValueChange ? "不_增減值單" : "不_減損單";
}

}  // namespace

Report voucherReport(const RealTables& tables, const VoucherRequest& request) {
    std::vector<VoucherLine> lines = voucherLines(tables, request);
    if (request.kind == VoucherKind::ValueChange) addBalances(lines, tables.ledger, request.dates);
    // Saving must come after the balances are added and before `lines` is moved into the report.
    tables.root.saveWorkTable("sql/證_不", RowSet::over(lines));
    // Without a number, the voucher leaves room to write one in.
    const Text number = request.number.isBlank() ? "　　　　　" : request.number.trimmed();
    return reportOf(tables.root, layoutFor(request), std::move(lines),
                    {{"不號", number}, {"X", ""}, {"DD1", request.dates.first}, {"DD2", request.dates.last}});
}

}  // namespace vurevidi::real
