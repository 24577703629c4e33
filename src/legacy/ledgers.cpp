/*
 * Turns serial ranges into a ledger of movements with running balances. Each accepted range gives
 * an entry line and, once reduced, a second line that takes its figures out again. The lines are
 * gathered in table order, sorted into groups and only then given their balances, and that order
 * of steps must be kept. The report picks the layout and the columns to match the grouping.
 */
#include "legacy/ledgers.h"

#include <string>

#include "common/value/queries.h"
#include "records/property_number.h"
#include "records/settings.h"

namespace vurevidi::legacy {

Fields MovementLine::fields() const {
    return {FIELD(編號, 12),   FIELD(品名, 30),  FIELD(單位, 10),   FIELD(年限, 2),    FIELD(序1, 5),
            FIELD(序2, 5),     FIELD(數量_a, 8), FIELD(總價_a, 12), FIELD(新日),       FIELD(新傳字, 10),
            FIELD(新傳號, 10), FIELD(廠牌, 50),  FIELD(型式, 50),   FIELD(減日),       FIELD(減傳字, 10),
            FIELD(減傳號, 10), FIELD(減因, 10),  FIELD(數量_b, 8),  FIELD(總價_b, 12), FIELD(使用, 16),
            FIELD(保管, 16),   FIELD(地點, 30)};
}

namespace {

// The running figures 數量_b and 總價_b are left for `carryBalances`, as they depend on the sorted
// order.
MovementLine entryLine(const CombinedRow& range, const CatalogueItem& item, WorkArea area) {
    return {.編號 = printedNumber(range.編號, area),
            .品名 = item.品名,
            .單位 = item.單位,
            .年限 = item.年限,
            .序1 = range.序1,
            .序2 = range.序2,
            .數量_a = range.數量,
            .總價_a = range.總價,
            .新日 = range.新日,
            .新傳字 = range.新傳字,
            .新傳號 = range.新傳號,
            .廠牌 = range.廠牌,
            .型式 = range.型式,
            .減日 = range.減日,
            .減傳字 = range.減傳字,
            .減傳號 = range.減傳號,
            .減因 = range.減因,
            .使用 = range.使用,
            .保管 = range.保管,
            .地點 = range.地點};
}

/// The range leaves with the vouchers of its reduction; where it was kept is no longer its place.
MovementLine reductionLine(const MovementLine& entry) {
    MovementLine line = entry;
    line.年限 = 0;
    // An entry of 3 items worth 900 leaves as -3 and -900, which cancels it in the balance.
    line.數量_a = -entry.數量_a;
    line.總價_a = -entry.總價_a;
    // 新日 is the date key of both sort orders, so this places the line at the day the range left.
    line.新日 = entry.減日;
    line.新傳字 = entry.減傳字;
    line.新傳號 = entry.減傳號;
    line.減日 = {};
    line.減傳字 = line.減傳號 = line.減因 = {};
    line.地點 = {};
    return line;
}

// Needs each group's lines side by side: a group met again after another would start from zero.
// Quantities of 5, 2 and -5 in one group give balances of 5, 7 and 2.
void carryBalances(std::vector<MovementLine>& lines, bool byUnit) {
    const MovementLine* previous = nullptr;
    for (MovementLine& line : lines) {
        // Without `byUnit` the ranges of different units run on in one balance for the number.
        const bool sameGroup = previous && previous->編號.trimmed() == line.編號.trimmed() &&
                               (!byUnit || previous->使用.trimmed() == line.使用.trimmed());
        line.數量_b = (sameGroup ? previous->數量_b : 0) + line.數量_a;
        line.總價_b = (sameGroup ? previous->總價_b : Decimal()) + line.總價_a;
        previous = &line;
    }
}

// The sort trims its keys as the group test does, so numbers that differ only in outer blanks
// cannot break up a group.
Text trimmedNumber(const MovementLine& line) {
    return line.編號.trimmed();
}
Text trimmedUnit(const MovementLine& line) {
    return line.使用.trimmed();
}

}  // namespace

std::vector<MovementLine> movementLedgerLines(DataRoot& root, WorkArea area,
                                              const MovementLedgerRequest& request) {
    const CatalogueIndex catalogue(catalogueTable(root, area));
    std::vector<MovementLine> lines;
    for (const CombinedRow& range : combinedRows(root, area, request.reading)) {
        const CatalogueItem* item = catalogue.find(range.編號);
        // The catalogue row is tested first because the condition takes it by reference. A range
        // whose number has none is left out of the ledger.
        if (!item || (request.condition && !request.condition(range, *item))) continue;
        if (request.heldOnly && !range.減日.isEmpty()) continue;
        lines.push_back(entryLine(range, *item, area));
        // The reduction line is complete before `push_back` can move the storage that
        // `lines.back()` refers to.
        if (!range.減日.isEmpty()) lines.push_back(reductionLine(lines.back()));
    }
    // Equal keys keep their order, so a range's entry precedes its reduction on the same day.
    if (request.byUnit) {
        // Unit and number lead because together they form the group; the date orders the lines
        // inside it.
        sortBy(lines, trimmedUnit, trimmedNumber, &MovementLine::新日, &MovementLine::序1);
    } else {
        sortBy(lines, trimmedNumber, &MovementLine::新日, &MovementLine::序1);
    }
    carryBalances(lines, request.byUnit);
    return lines;
}

std::optional<Printout> movementLedgerReport(DataRoot& root, WorkArea area,
                                             const MovementLedgerRequest& request) {
    RowSet lines = movementLedgerLines(root, area, request);
    if (!request.byUnit) {
        std::vector<std::string> columns;
        // The names come from the line's own fields, so a column added there reaches both layouts.
        for (const FieldSpec& field : lines.fields()) {
            if (field.name != "保管" && field.name != "地點") columns.push_back(field.name);
        }
        lines = lines.select(columns);
    }
    return printoutFor(request.y,
                       [&] { return reportOf(root, request.byUnit ? "明細帳_單位" : "明細帳", lines); });
}

}  // namespace vurevidi::legacy
