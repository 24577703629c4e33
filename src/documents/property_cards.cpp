/*
 * Makes one card row for each single item of the chosen holdings and turns the rows into a report,
 * or only into a work table when no kind is asked for. chosenCards selects and builds the rows,
 * which then move from step to step. cardsWithHistory adds a line for each value change and
 * reduction, then sorts and saves everything together; cardsOfTypeA leaves the rows where they
 * are, sorts an index of them and lets the saving run beside it.
 */
#include "documents/property_cards.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "common/value/threads.h"
#include "records/settings.h"
#include "register/movable/cards.h"
#include "register/movable/changes.h"

namespace vurevidi::documents {
namespace {

using movable::CardRow;

// Works in two passes: the first picks the holdings and counts their items, the second makes the
// cards. Holdings of 3 and 40 items reserve 43 rows. A holding without a batch is left out, since
// the entry date is read from the batch.
std::vector<CardRow> chosenCards(const Movables& movables, const CardRequest& request) {
    std::vector<const Holding*> chosen;
    std::size_t count = 0;
    for (const Holding& holding : movables.holdings) {
        const Batch* batch = movables.batchOf(holding.inx);
        if (!batch || !request.names.takes(holding.*request.holder) ||
            !isWithin(batch->新日, request.entered))
            continue;
        chosen.push_back(&holding);
        // The sum is unsigned, so a negative quantity would wrap to a huge count; it adds 0
        // instead.
        count += std::size_t(std::max<std::int64_t>(holding.數量, 0));
    }
    // The cards of a large register are many and wide: they are moved into place once. They are made here:
    // the texts of rows made on other threads would stay in memory that the painters of a long print take
    // over, and slow them down by half.
    std::vector<CardRow> cards;
    cards.reserve(count);
    // Has to stand between the reserve and the first card, while the memory holds no rows yet.
    touchFreshMemory(cards.data(), count * sizeof(CardRow));
    for (const Holding* holding : chosen) addSerialCards(movables, *holding, cards);
    return cards;
}

// Number, serial, unit and custodian are taken from the card so that the line sorts next to it.
CardRow lineOn(const CardRow& card, Date day, const Text& reason) {
    return {
        .編號 = card.編號, .序 = card.序, .使用 = card.使用, .保管 = card.保管, .新日 = day, .減因 = reason};
}

// A rise of 500 gives 金額 500 with the number in 新號; a fall of 500 gives 減 500, without its sign,
// with the day and number on the reduction side. A change of zero takes the second form.
CardRow lineOf(const ValueChange& change, const CardRow& card) {
    CardRow line = lineOn(card, change.增日, change.增因);
    if (change.增單 > 0) {
        line.金額 = change.增單.rounded(1);
        line.新號 = change.增號;
    } else {
        line.減日 = change.增日;
        line.減號 = change.增號;
        line.減 = change.增單.abs();
    }
    return line;
}

CardRow lineOf(const Reduction& reduction, const CardRow& card) {
    CardRow line = lineOn(card, reduction.減日, reduction.減損);
    // A card stands for one item, however many the reduction covers: one over serials 1 to 10 puts
    // a line of -1 at the unit value on each of the ten cards.
    line.數量 = -1;
    line.減日 = reduction.減日;
    line.減號 = reduction.減號;
    line.減 = reduction.單價;
    return line;
}

// The lines are collected apart, because growing the list of cards during the loop could
// invalidate the reference to the current card.
void appendHistory(const Movables& movables, std::vector<CardRow>& cards) {
    std::vector<CardRow> lines;
    for (const CardRow& card : cards) {
        const std::int64_t serial = card.序.toInt();
        for (const ValueChange* change : valueChangesOf(movables, card.編號, serial))
            lines.push_back(lineOf(*change, card));
        for (const Reduction* reduction : reductionsTouching(movables, card.編號, {serial, serial}))
            lines.push_back(lineOf(*reduction, card));
    }
    std::ranges::move(lines, std::back_inserter(cards));
}

Report cardsWithHistory(const Movables& movables, std::vector<CardRow> cards, const CardRequest& request) {
    appendHistory(movables, cards);
    // Comes after appendHistory, which searches the register by the stored number, and before the
    // sort, which therefore goes by printed numbers.
    for (CardRow& card : cards) card.編號 = printedNumber(card.編號, movables.area);
    if (request.pagedByCustodian) {
        sortBy(cards, &CardRow::使用, &CardRow::保管, &CardRow::編號, &CardRow::序, &CardRow::新日);
    } else {
        sortBy(cards, &CardRow::使用, &CardRow::編號, &CardRow::序, &CardRow::新日);
    }
    // The work table and the report are given the same set, so both hold the lines in the same
    // order.
    const RowSet rows = std::move(cards);
    movables.root.saveWorkTable(movable::cardTable, rows);
    return reportOf(movables.root, request.pagedByCustodian ? "丙丁" : "丙丁A", rows,
                    {{"印", request.seals}, {"碼", request.pageNumbers}});
}

Report cardsOfTypeA(const Movables& movables, std::vector<CardRow> rows, const CardRequest& request) {
    // The work table of the chosen cards is saved while their order, their history and the room for their
    // type-A cards are worked out beside it: those only read the rows.
    std::optional<movable::TypeACardPlan> plan;
    // Neither part may change or move the rows, because the save works on a view of them. They are
    // moved only once both parts have ended, and the plan, written by the second part alone, is
    // not read before then.
    onThreads(2, [&](std::size_t part) {
        if (part == 0) return movables.root.saveWorkTable(movable::cardTable, RowSet::over(rows));
        std::vector<std::size_t> order = request.pagedByCustodian
                                             ? sortedOrder(rows, &CardRow::保管, &CardRow::編號, &CardRow::序)
                                             : sortedOrder(rows, &CardRow::編號, &CardRow::序);
        plan.emplace(movables, rows, std::move(order), request.withReduced);
    });
    std::vector<movable::TypeACard> cards = std::move(*plan).make(std::move(rows));
    return typeACardReport(
        movables, std::move(cards),
        {.seals = request.seals, .pageNumbers = request.pageNumbers, .isSavedWhilePaged = true});
}

}  // namespace

std::optional<Report> propertyCards(const Movables& movables, const CardRequest& request) {
    std::vector<CardRow> cards = chosenCards(movables, request);
    // Here the work table gets the bare cards: in the register's order, under their stored numbers
    // and without history.
    if (request.kind == CardKind::None) {
        movables.root.saveWorkTable(movable::cardTable, std::move(cards));
        return {};
    }
    Report report = request.kind == CardKind::TypeA ? cardsOfTypeA(movables, std::move(cards), request)
                                                    : cardsWithHistory(movables, std::move(cards), request);
    // The layout sees the position of the enumerator, from OfUnit as 1 to TypeA as 3, so
    // reordering CardKind would change the print.
    report.variables["卡"] = static_cast<int>(request.kind);
    return report;
}

}  // namespace vurevidi::documents
