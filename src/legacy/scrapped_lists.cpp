/*
 * Lists the ranges whose service life has run out and those already scrapped. Both lists pass
 * through one filter that joins each range with its catalogue row and works out its scrappable
 * day, and each then sorts in its own order. The reports cut the rows to the columns of their
 * list, restore the column types of the source tables and pass the heading to the layout.
 */
#include "legacy/scrapped_lists.h"

#include <functional>
#include <string>
#include <string_view>

#include "common/value/queries.h"
#include "records/settings.h"

namespace vurevidi::legacy {

Fields ScrapRow::fields() const {
    return {FIELD(類, 1),    FIELD(編號, 11), FIELD(品名, 30), FIELD(序1, 5),   FIELD(序2, 5),
            FIELD(型式, 50), FIELD(數量, 6),  FIELD(總價, 12), FIELD(使用, 16), FIELD(保管, 16),
            FIELD(購日),     FIELD(年限, 2),  FIELD(單位, 10), FIELD(廢日),     FIELD(減日)};
}

namespace {

constexpr int monthsPerYear = 12;

/// The ranges that have a catalogue row and pass the test, with the row's name, unit and life.
std::vector<ScrapRow> listed(DataRoot& root, WorkArea area, const Reading& reading,
                             const std::function<bool(const CombinedRow&, const CatalogueItem&)>& takes) {
    const CatalogueIndex catalogue(catalogueTable(root, area));
    std::vector<ScrapRow> rows;
    for (const CombinedRow& range : combinedRows(root, area, reading)) {
        const CatalogueItem* item = catalogue.find(range.編號);
        // The test runs only with a catalogue row that was found, so it can read the service life
        // without a check.
        if (!item || !takes(range, *item)) continue;
        // 廢日 is the acquisition date plus the life in months: a life of 5 years adds 60.
        rows.push_back({.類 = range.編號.left(1),
                        .編號 = range.編號,
                        .品名 = item->品名,
                        .序1 = range.序1,
                        .序2 = range.序2,
                        .型式 = range.型式,
                        .數量 = range.數量,
                        .總價 = range.總價,
                        .使用 = range.使用,
                        .保管 = range.保管,
                        .購日 = range.購日,
                        .年限 = item->年限,
                        .單位 = item->單位,
                        .廢日 = range.購日.plusMonths(monthsPerYear * item->年限),
                        .減日 = range.減日});
    }
    return rows;
}

/// The work table's columns keep the types and widths of the combined table and the catalogue; the category
/// is one character and the scrappable day a date.
RowSet listedColumns(const RowSet& rows, const std::vector<std::string>& columns) {
    // Both calls take the same names in the same order, since `retyped` pairs them by position. 類
    // and 廢日 are worked out in `listed`, so their types are given here; the one that a list does
    // not select is never looked up.
    return retyped(rows.select(columns),
                   joinedColumns(columns, {FieldSpec::text("類", 1), FieldSpec::date("廢日")}));
}

}  // namespace

std::vector<ScrapRow> scrappableRows(DataRoot& root, WorkArea area, const ScrappableRequest& request) {
    // A range without an acquisition date has no day of its own and, as an empty date, counts as run out.
    std::vector<ScrapRow> rows =
        listed(root, area, request.reading, [&](const CombinedRow& range, const CatalogueItem& item) {
            // The row does not exist yet, so its 廢日 is computed here as well, and the two formulas
            // must stay alike. A day that falls on `lastDay` is still listed.
            return range.減日.isEmpty() &&
                   range.購日.plusMonths(monthsPerYear * item.年限) <= request.lastDay &&
                   (request.withBooks || !range.編號.beginsWith("503"));
        });
    sortBy(rows, &ScrapRow::使用, &ScrapRow::保管, &ScrapRow::廢日, &ScrapRow::編號);
    return rows;
}

std::vector<ScrapRow> scrappedRows(DataRoot& root, WorkArea area, const ScrappedRequest& request) {
    std::vector<ScrapRow> rows =
        listed(root, area, request.reading, [&](const CombinedRow& range, const CatalogueItem&) {
            // The reason must be exactly 報廢 once trimmed. The comparison in `reading` plays no
            // part, so a longer reason that begins with it does not match.
            return range.減日.isBetween(request.firstDay, request.lastDay) &&
                   range.減因.trimmed() == Text("報廢");
        });
    // The same flag picks the layout in `scrappedReport`, so the order here and the grouping there
    // must change together.
    if (request.byCustodian) {
        sortBy(rows, &ScrapRow::保管, &ScrapRow::類, &ScrapRow::減日, &ScrapRow::編號);
    } else {
        sortBy(rows, &ScrapRow::類, &ScrapRow::減日, &ScrapRow::編號);
    }
    return rows;
}

std::optional<Printout> scrappableReport(DataRoot& root, WorkArea area, const ScrappableRequest& request) {
    // 減日 is not among the columns because it is empty in each row of this list.
    const RowSet rows = listedColumns(RowSet(scrappableRows(root, area, request)),
                                      {"編號", "品名", "序1", "序2", "型式", "數量", "總價", "使用", "保管",
                                       "購日", "年限", "單位", "廢日"});
    // The rows are built before `y` is looked at, so a request that prints nothing still reads the
    // tables.
    return printoutFor(request.y, [&] {
        return reportOf(root, "a3/目錄_可報廢", rows, {{"年", request.heading}});
    });
}

std::optional<Printout> scrappedReport(DataRoot& root, WorkArea area, const ScrappedRequest& request) {
    // One set of columns serves both layouts, and 保管 is sent even when the list is not ordered by
    // it.
    const RowSet rows = listedColumns(RowSet(scrappedRows(root, area, request)),
                                      {"類", "編號", "品名", "序1", "序2", "型式", "數量", "總價", "使用",
                                       "購日", "年限", "單位", "減日", "保管"});
    return printoutFor(request.y, [&] {
        return reportOf(root, request.byCustodian ? "a3/目錄_已報廢人" : "a3/目錄_已報廢", rows,
                        {{"年", request.heading}});
    });
}

}  // namespace vurevidi::legacy
