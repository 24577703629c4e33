/*
 * Carries out the print step of the list screen. The selected holdings go one of three ways: only
 * a table when no kind is chosen, one record per item for labels and item-by-item counts, or a
 * paged list whose layout, order and page columns come from the paging rules. Each way yields the
 * detail table, which is then saved, and if there is a report it receives the variables of its
 * heading. The workbook is written separately from such details.
 */
#include "documents/lists/list_print.h"

#include <map>
#include <string>
#include <utility>

#include "common/sheet/table_workbook.h"
#include "documents/columns.h"
#include "documents/lists/list_labels.h"
#include "documents/lists/list_rows.h"
#include "documents/lists/paging.h"

namespace vurevidi::documents {
namespace {

Text titleOf(const ListRequest& request, WorkArea area) {
    const Text property = area == WorkArea::General ? "財產" : nameOf(area);
    switch (request.kind) {
        case ListKind::Details: return property + "明細清冊";
        case ListKind::Inventory: return property + "盤點清冊";
        case ListKind::OwnTitle: return property + request.ownTitle.trimmed() + "清冊";
        case ListKind::Check: return property + "檢查單";
        default: return property;
    }
}

std::string periodHeading(const std::optional<Period>& days) {
    return days ? "中華民國 " + days->start.rocText() + "  起至 " + days->end.rocText() + "  止" : "";
}

std::map<std::string, Value> variablesOf(const ListRequest& request, WorkArea area) {
    // Without a period the layout still gets D1 and D2, as blank dates.
    const Period days = request.days.value_or(Period());
    return {{"題", titleOf(request, area)},
            {"年", periodHeading(request.days)},
            {"D1", days.start},
            {"D2", days.end},
            {"印", request.sealLine},
            {"不", request.unpaged},
            {"籤", static_cast<int>(request.kind)},
            {"盤", static_cast<int>(request.basis)},
            {"已", request.counted}};
}

/// The property source is known only as it is today.
RowSet tableOf(DetailRows rows, const ListRequest& request) {
    const RowSet table = withoutColumn(std::move(rows), "新因");
    return request.days ? withoutColumn(table, "來源") : table;
}

/// One layout serves the using unit and both its sub-orders: `使用` gets the pair, and `nn` keeps the unit.
RowSet withPairedUnit(const RowSet& table, PagingBasis subOrder) {
    // The width fits two names of 16 and the three blanks between them: 16 + 3 + 16 = 35.
    constexpr int nameWidth = 16, pairWidth = 35;
    const std::size_t unit = findField(table.fields(), "使用").value();
    const std::size_t other =
        findField(table.fields(), subOrder == PagingBasis::Custodian ? "保管" : "地點").value();
    // The old column is renamed first to free the name 使用. The new one reads from the captured
    // table, where both positions still hold as they were looked up.
    return withColumnAs(table, "使用", FieldSpec::text("nn", nameWidth))
        .with(FieldSpec::text("使用", pairWidth), [table, unit, other](std::size_t row) {
            return table.at(row, unit).text().trimmed() + "   " + table.at(row, other).text().trimmed();
        });
}

RowSet pagedTableOf(DetailRows rows, const ListRequest& request, const Paging& paging) {
    RowSet table = tableOf(std::move(rows), request);
    if (paging.basis == PagingBasis::Unit && paging.subOrder != PagingBasis::None)
        table = withPairedUnit(table, paging.subOrder);
    if (request.unpaged) {
        // The page columns stay in the table but are blanked, so their values no longer change
        // from row to row. This follows the pairing, which would otherwise fill 使用 again.
        for (const std::string& column : paging.pageColumns) table = withColumnBlank(table, column);
    }
    return table;
}

ListPrint pagedList(const Movables& movables, DetailRows rows, const ListRequest& request) {
    const Paging paging = pagingOf(request);
    RowSet stored, printed;
    if (paging.basis == PagingBasis::FundingSource && holdsRealProperty(movables.area)) {
        // What a funding source paid for is more than movable property.
        appendRows(rows, realPropertyRows(movables, request));
        appendRows(rows, subsidisedSoftwareRows(movables.root, request));
        // The saved table keeps the added rows at the end, while the printed one is sorted by the
        // paging order. The rows are copied here because they are still needed for the sort.
        stored = pagedTableOf(rows, request, paging);
        sortByColumns(rows, paging.order);
        printed = pagedTableOf(std::move(rows), request, paging);
    } else {
        stored = printed = pagedTableOf(std::move(rows), request, paging);
    }
    if (request.toFile) return {stored};
    return {stored, reportOf(movables.root, paging.layout, printed)};
}

ListPrint printOf(const Movables& movables, DetailRows rows, const ListRequest& request) {
    const auto itemByItem = [&](auto reportOfItems) {
        // The braces matter: their parts are evaluated from left to right, so the table is made
        // from a copy before the rows are moved into the report. The table therefore lacks any
        // software that the labels add for themselves.
        return ListPrint{tableOf(rows, request), reportOfItems(movables, std::move(rows), request)};
    };
    if (request.kind == ListKind::None) return {tableOf(std::move(rows), request)};
    if (request.kind == ListKind::Labels) return itemByItem(標籤);
    if (request.kind == ListKind::SubsidyLabels) return itemByItem(標籤_補);
    // An inventory that is not item by item goes on to the paged list.
    if (request.kind == ListKind::Inventory && request.itemByItem) return itemByItem(標籤_盤);
    return pagedList(movables, std::move(rows), request);
}

}  // namespace

ListPrint listPrint(const Movables& movables, const ListRequest& request) {
    ListPrint print = printOf(movables, selectHoldings(movables, request), request);
    movables.root.saveWorkTable(detailTable, print.details);
    // With the merge of std::map, a variable the report already has keeps its value.
    if (print.report) print.report->variables.merge(variablesOf(request, movables.area));
    return print;
}

void writeListWorkbook(Files& files, const Path& file, const RowSet& details, Date today) {
    constexpr int daysPerYear = 365, dateWidth = 10, yearsWidth = 2;
    // The position of 購日 is looked up in the original details and read from there, since the
    // column is removed from the new table. Row numbers stay valid because only columns change.
    const auto acquired = [&, column = findField(details.fields(), "購日").value()](std::size_t row) {
        return details.at(row, column).date();
    };
    const RowSet rows = withoutColumn(details, "購日")
                            .with(FieldSpec::text("新購日", dateWidth),
                                  [&](std::size_t row) { return acquired(row).rocText(); })
                            .with(FieldSpec::number("已使用", yearsWidth), [&](std::size_t row) {
                                // Years are counted as full spans of 365 days, without regard to
                                // leap days: 729 days give 1 and 730 give 2. After four years the
                                // count can thus go up a day before the anniversary, at 1460 days.
                                return today.daysSince(acquired(row)) / daysPerYear;
                            });
    files.replace(file, tableWorkbookBytes(rows));
}

}  // namespace vurevidi::documents
