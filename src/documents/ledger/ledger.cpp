/*
 * Builds the two ledger prints and the work tables behind them. For the cards, movements are
 * joined with their catalogue rows, sorted by card and day, given running balances, and only then
 * cut to the printed days and renumbered for print; that order is what keeps the balances right.
 * The detail list starts from the property still held and has no balances. Both return their
 * detail rows along with the report, so that the workbook can be written from them later.
 */
#include "documents/ledger/ledger.h"

#include <string>
#include <utility>
#include <vector>

#include "common/sheet/table_workbook.h"
#include "common/value/queries.h"
#include "documents/columns.h"
#include "documents/detail_row.h"
#include "documents/ledger/movements.h"
#include "records/settings.h"

namespace vurevidi::documents {
namespace {

/// A movement with its catalogue row (work table sql\明細帳).
struct CardLine : Movement {
    Text 品名, 單位;
    int pm_年限 = 0;

    Fields fields() const {
        Fields all = Movement::fields();
        all.insert(all.end(), {FIELD(品名, 30), FIELD(單位, 10), FIELD(pm_年限, 2)});
        return all;
    }
};

// Joins by copying, so the caller's movements stay whole for the detail table. A movement whose
// number has no catalogue row gets no card line. For chosen numbers the catalogue's life is put on
// value changes and reductions too, which otherwise keep 0.
std::vector<CardLine> withCatalogueRows(const Movables& movables, const std::vector<Movement>& movements,
                                        const LedgerRequest& request) {
    std::vector<CardLine> lines;
    lines.reserve(movements.size());
    for (const Movement& movement : movements) {
        const CatalogueItem* item = movables.itemOf(movement.編號);
        if (!item) continue;
        lines.push_back({movement, item->品名, item->單位, item->年限});
        if (!request.numbers.isEverything()) lines.back().年限 = item->年限;
    }
    return lines;
}

/// The lines are in the order of their cards.
void carryBalances(std::vector<CardLine>& lines, const LedgerRequest& request) {
    const CardLine* previous = nullptr;
    for (CardLine& line : lines) {
        // A change of number starts a new card at zero, and so does a change of using unit when
        // cards are by unit. The sort must therefore have put the lines of a card next to each
        // other.
        const bool sameCard = previous && previous->編號 == line.編號 &&
                              (!request.byUnit || previous->使用.trimmedEquals(line.使用));
        line.餘數 = (sameCard ? previous->餘數 : 0) + line.數量 - line.減數;
        // The rounded balance is what the next line builds on. In a print of everything, two
        // increases of 100.4 give 100 and then 200, not the 201 that rounding the sum of 200.8
        // would give.
        line.餘額 = ((sameCard ? previous->餘額 : 0) + line.總價 - line.減總).rounded(request.valuePlaces());
        previous = &line;
    }
}

RowSet inLedgerColumns(const RowSet& lines, const LedgerRequest& request) {
    if (!request.numbers.isEverything()) return lines;
    const RowSet inWholeAmounts = withColumnAs(withColumnAs(lines, "餘額", request.valueField("餘額")),
                                               "減單", request.valueField("減單"));
    return withColumnAfter(withoutColumn(inWholeAmounts, "pm_年限"), "入帳日期", "餘額");
}

}  // namespace

LedgerPrint ledgerCards(const Movables& movables, const LedgerRequest& request) {
    std::vector<Movement> movements = movementsOf(movables, request);
    std::vector<CardLine> lines = withCatalogueRows(movables, movements, request);
    if (request.byUnit) {
        sortBy(lines, &CardLine::編號, &CardLine::使用, &CardLine::日, &CardLine::序1);
    } else {
        sortBy(lines, &CardLine::編號, &CardLine::日, &CardLine::序1);
    }
    carryBalances(lines, request);
    // Only now, so that the first line printed carries the balance of all earlier movements.
    std::erase_if(lines, [&](const CardLine& line) { return !isWithin(line.日, request.printedDays()); });
    // The printed form replaces the number last, since the sort and the balances go by the
    // register's number.
    for (CardLine& line : lines) line.編號 = printedNumber(line.編號, movables.area);

    // The details are the movements as they were collected: of any date, unsorted and with their
    // balances still 0.
    const RowSet details = inLedgerColumns(std::move(movements), request);
    const RowSet cards = inLedgerColumns(std::move(lines), request);
    movables.root.saveWorkTable(detailTable, details);
    movables.root.saveWorkTable("sql/明細帳", cards);
    const std::string layout = request.withDepreciation ? (request.byUnit ? "明細_折舊_單" : "明細_折舊")
                                                        : (request.byUnit ? "明細_單" : "明細");
    return {reportOf(movables.root, layout, cards,
                     {{"起", request.days.start}, {"迄", request.days.end}, {"小數", request.valuePlaces()}}),
            details};
}

LedgerPrint ledgerDetailList(const Movables& movables, const LedgerRequest& request, const Text& sealLine) {
    DetailRows rows;
    for (const HoldingView& view : heldProperty(movables)) {
        // The list goes by the purchase date, while an increase on a card goes by its entry date
        // 新日.
        if (!request.numbers.takes(view.holding.編號) || !isWithin(view.batch.購日, request.printedDays()))
            continue;
        DetailRow& row = rows.emplace_back(detailOf(view));
        // Three units at 33.33 make 99.99, which becomes 100 in a print of everything and 100.0
        // for chosen numbers.
        row.總價 = (row.單價 * row.數量).rounded(request.valuePlaces());
        if (request.numbers.isEverything()) row.年限 = view.item.年限;
    }
    if (request.byUnit) {
        sortBy(rows, &DetailRow::編號, &DetailRow::使用, &DetailRow::購日, &DetailRow::序1);
    } else {
        sortBy(rows, &DetailRow::編號, &DetailRow::購日, &DetailRow::序1);
    }
    setPrintedNumbers(rows, movables.area);

    const RowSet details =
        withColumnAs(withoutColumn(std::move(rows), "來源"), "總價", request.valueField("總價"));
    movables.root.saveWorkTable(detailTable, details);
    return {reportOf(movables.root, request.byUnit ? "明細_號單" : "明細_號", details,
                     {{"印", sealLine}, {"起", request.days.start}, {"迄", request.days.end}}),
            details};
}

void writeLedgerWorkbook(DataRoot& root, const RowSet& details) {
    root.files().replace(root.pathOf("明細帳.xls"), tableWorkbookBytes(details));
}

}  // namespace vurevidi::documents
