/*
 * Finds the holdings whose service life has run out by a given day and carries out what the clerk
 * decides about them. scrappableOn builds the rows for both the printed list and the screening.
 * The screened rows are then narrowed to one holder, marked, and passed back to saveVerdicts or
 * screeningLabels. Those rows are copies, so both look the holding up again through viewOf before
 * they use its current values.
 */
#include "documents/scrapping/screening.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

#include "common/value/queries.h"
#include "documents/detail_row.h"
#include "documents/lists/list_labels.h"
#include "documents/scrapping/approval.h"
#include "records/settings.h"
#include "register/movable/changes.h"

namespace vurevidi::documents {
namespace {

/// A holding that is scrapped straight from the screening keeps this many decimals of its unit value.
constexpr int scrappedValuePlaces = 4;

std::vector<Scrappable> scrappableOn(const Movables& movables, Date day) {
    std::vector<Scrappable> rows;
    for (const auto& [holding, batch, item, unitValue] : heldProperty(movables)) {
        const Date due = movable::scrappableDate(batch.購日, batch.年限);
        // A holding that falls due on the very day is included; only later dates are passed over.
        if (due > day) continue;
        rows.push_back({.編號 = holding.編號.trimmed(),
                        .品名 = item.品名,
                        .序1 = holding.序1,
                        .序2 = holding.序2,
                        .型式 = movable::brandAndModel(batch),
                        .數量 = holding.數量,
                        .總價 = unitValue * holding.數量,
                        .使用 = holding.使用,
                        .保管 = holding.保管,
                        .地點 = holding.地點,
                        .購日 = batch.購日,
                        .年限 = batch.年限,
                        .單位 = item.單位,
                        .廢日 = due});
    }
    return rows;
}

// Finds the holding again by number and first serial, and throws when it or its view is gone, so
// that a stale screening cannot write values for something no longer there. The qualified call
// goes to the namespace's own viewOf, not back to this one.
HoldingView viewOf(const Movables& movables, const Scrappable& row) {
    const std::optional<RowId> id = movables.holdingAt(row.編號, row.序1.toInt());
    const auto view = id ? documents::viewOf(movables, movables.holdings[*id]) : std::nullopt;
    if (!view) throw Error("找不到財產 " + row.編號.utf8() + " " + row.序1.utf8() + "，請重新篩選。");
    return *view;
}

void proposeWhole(const Movables& movables, ScrappingQueue& queue, const Scrappable& holding) {
    const Text number = printedNumber(holding.編號, movables.area);
    // The first serial is enough to meet an earlier proposal: "00005" finds a queued "00005-00009"
    // as well as "00005". The edit then replaces the whole row and carries over only the opinion
    // and the print mark; a column not named here falls back to its default. The service life is
    // the catalogue item's, while the screened row holds the batch's.
    queue.store(number, holding.序1, [&](ScrapProposal& row) {
        row = {.編號 = number,
               .序 = movable::rangeText(rangeOf(holding)),
               .數量 = holding.數量,
               .總價 = holding.總價.rounded(),
               .原因 = "不堪使用",
               .新日 = holding.購日,
               .品名 = holding.品名,
               .年限 = viewOf(movables, holding).item.年限,
               .單位 = holding.單位,
               .型式 = holding.型式,
               .使用 = holderText(holding.使用, holding.保管),
               .區分 = Scrapped,
               .意見 = row.意見,
               .列印 = row.列印};
    });
}

// Call it inside a transaction: a new blank reduction is appended before viewOf, which can still
// throw. A reduction that already starts at this serial is overwritten instead, so saving twice
// does not add a second one.
void scrapWhole(Movables& movables, const Scrappable& holding, Date day, const Text& depositPlace) {
    if (day.isEmpty()) throw Error("請先輸入可報廢日期。");
    const auto earlier = movables.reductionRanges.startingAt(holding.編號, holding.序1.toInt());
    const RowId id = earlier.empty() ? movables.reductions.append({}) : earlier.front();
    const HoldingView view = viewOf(movables, holding);
    movables.reductions.update(id, [&](Reduction& row) {
        row.inx = view.holding.inx;
        row.編號 = holding.編號;
        setRange(row, rangeOf(holding));
        row.減因 = row.減損 = scrapping;
        row.減日 = day;
        row.地點 = depositPlace;
        row.單價 = view.unitValue.rounded(scrappedValuePlaces);
    });
}

}  // namespace

Fields Scrappable::fields() const {
    return {FIELD(編號, 11), FIELD(品名, 30),    FIELD(序1, 5),   FIELD(序2, 5),   FIELD(型式, 100),
            FIELD(數量, 6),  FIELD(總價, 18, 5), FIELD(使用, 16), FIELD(保管, 16), FIELD(地點, 16),
            FIELD(購日),     FIELD(年限, 2),     FIELD(單位, 10), FIELD(廢日)};
}

Report scrappableList(const Movables& movables, const ScrappableListRequest& request) {
    std::vector<Scrappable> rows = scrappableOn(movables, request.day);
    std::erase_if(rows, [&](const Scrappable& row) {
        return (!request.withBooks && isBook(row.編號)) || (request.only && !request.only->holds(row));
    });
    // The unpaged list runs by number and serial. The paged one keeps each using unit and its
    // custodians together, with the earliest due date first.
    if (request.unpaged) {
        sortBy(rows, &Scrappable::編號, &Scrappable::序1);
    } else {
        sortBy(rows, &Scrappable::使用, &Scrappable::保管, &Scrappable::廢日, &Scrappable::編號);
    }
    const RowSet table = std::move(rows);
    movables.root.saveWorkTable("sql/可報廢", table);
    return reportOf(movables.root, request.unpaged ? "目錄_可報廢A" : "目錄_可報廢", table,
                    {{"迄", request.day}});
}

std::vector<Scrappable> screenHoldings(const Movables& movables, Date day) {
    std::vector<Scrappable> rows = scrappableOn(movables, day);
    movables.root.saveWorkTable("sql/可廢", RowSet::over(rows));
    return rows;
}

// Trimming folds names that differ only in padding into one entry, and Holder::holds compares
// trimmed text too, so each name returned here finds its rows again.
std::vector<Text> holdersOf(const std::vector<Scrappable>& screened, Text Scrappable::*column) {
    std::set<Text> names;
    for (const Scrappable& row : screened) names.insert((row.*column).trimmed());
    return {names.begin(), names.end()};
}

std::vector<MarkedHolding> holdingsOf(const std::vector<Scrappable>& screened, const Holder& holder) {
    std::vector<MarkedHolding> rows;
    for (const Scrappable& row : screened) {
        // Only the Scrappable part is filled in, so the marks start at their defaults: no label
        // and no verdict.
        if (holder.holds(row)) rows.push_back({row});
    }
    sortBy(rows, &Scrappable::編號, &Scrappable::序1);
    return rows;
}

// Rows without a verdict are passed over. An Error, such as an empty day with a row to scrap,
// leaves before the commit.
void saveVerdicts(Movables& movables, ScrappingQueue& queue, const std::vector<MarkedHolding>& rows, Date day,
                  const Text& depositPlace) {
    Transaction transaction(movables.root);
    std::vector<RowId> settled;
    for (const MarkedHolding& row : rows) {
        if (row.verdict == Verdict::Propose) proposeWhole(movables, queue, row);
        if (row.verdict != Verdict::Scrap) continue;
        scrapWhole(movables, row, day, depositPlace);
        // A holding that is scrapped outright no longer waits for approval. The queue is searched
        // by the printed number, the form in which proposeWhole stored it, while the reduction
        // keeps the stored number.
        std::ranges::copy(queue.find(printedNumber(row.編號, movables.area), row.序1),
                          std::back_inserter(settled));
    }
    // Removed only after the loop, because row ids are positions: taking out row 2 at once would
    // turn row 5 into row 4. Until then the collected ids stay good, as store replaces a row in
    // place or appends one.
    queue.rows.remove(settled);
    transaction.commit();
}

Report screeningLabels(const Movables& movables, const std::vector<MarkedHolding>& rows, bool barCodes) {
    DetailRows details;
    for (const MarkedHolding& row : rows) {
        if (row.labelled) details.push_back(detailOf(viewOf(movables, row)));
    }
    // The numbers are brought into printed form first, since both the saved table and the labels
    // are made from these rows.
    setPrintedNumbers(details, movables.area);
    movables.root.saveWorkTable(
        detailTable,
        RowSet::over(details).select({"inx", "購日", "編號", "序1", "序2", "數量", "單價", "地點", "保管",
                                      "使用", "補助", "廠牌", "型式", "品名", "單位", "年限"}));
    std::vector<movable::LabelSource> sources;
    for (const DetailRow& row : details) sources.push_back(labelSourceOf(row));
    return labelReport(movables.root,
                       labelsOf(sources, settings(movables.root), movables.area, {.paddedNumber = true}),
                       barCodes);
}

}  // namespace vurevidi::documents
