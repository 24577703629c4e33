/*
 * Ties each allowed pair of basis and sub-order to a layout and its sort orders, sorts detail rows
 * by such an order, and supplies the values that a clerk can page by. pagingOf picks the entry,
 * and sortByColumns applies whichever of its two orders the caller takes. Asking pagingValues for
 * funding sources changes the stored list by adding a blank entry, which removeBlankListEntries
 * later takes out; searchPagingValues only reads.
 */
#include "documents/lists/paging.h"

#include <algorithm>
#include <array>
#include <compare>
#include <set>

#include "common/value/queries.h"
#include "records/lists.h"

namespace vurevidi::documents {
namespace {

using enum PagingBasis;

constexpr DetailColumn 使用 = &DetailRow::使用, 保管 = &DetailRow::保管, 地點 = &DetailRow::地點,
                       補助 = &DetailRow::補助, 編號 = &DetailRow::編號, 序1 = &DetailRow::序1;

// A pair that has no entry here is refused by pagingOf. The two orders differ just for Unit,
// Custodian and Location without a sub-order, where the merged one has further columns.
const std::vector<Paging>& pagings() {
    // clang-format off
    static const std::vector<Paging> all{
        {None,          None,      "明細_編號",  {},               {編號, 序1},             {編號, 序1}},
        {Unit,          None,      "明細_使用",  {"使用"},         {使用, 編號, 序1},       {使用, 編號, 序1, 保管}},
        {Unit,          Custodian, "明細_使用",  {"使用"},         {使用, 保管, 編號, 序1}, {使用, 保管, 編號, 序1}},
        {Unit,          Location,  "明細_使用",  {"使用"},         {使用, 地點, 編號, 序1}, {使用, 地點, 編號, 序1}},
        {Custodian,     None,      "明細_保管",  {"保管"},         {保管, 編號, 序1},       {保管, 地點, 編號, 序1}},
        {Custodian,     Unit,      "明細_保管A", {"保管", "使用"}, {保管, 使用, 編號, 序1}, {保管, 使用, 編號, 序1}},
        {Custodian,     Location,  "明細_保管b", {"保管", "地點"}, {保管, 地點, 編號, 序1}, {保管, 地點, 編號, 序1}},
        {Location,      None,      "明細_地點",  {"地點"},         {地點, 編號, 序1},       {地點, 使用, 保管, 編號, 序1}},
        {Location,      Custodian, "明細_地點A", {"地點", "保管"}, {地點, 保管, 編號, 序1}, {地點, 保管, 編號, 序1}},
        {FundingSource, None,      "明細_經費",  {"補助"},         {補助, 編號, 序1},       {補助, 編號, 序1}},
    };
    // clang-format on
    return all;
}

/// A row as far as some of its columns go, read out of it once: each column's text as its `TextOrder`, and
/// the columns that a paging does not use as blanks, alike in every row.
struct ColumnsOrder {
    // The longest order above, the merged one of Location, has five columns. A longer one needs a
    // higher limit here and another column call in `of`.
    static constexpr std::size_t most = 5;
    std::array<TextOrder, most> columns;

    static ColumnsOrder of(const DetailRow& row, const DetailColumns& used) {
        // Being a named constant like the row's own column, it lets the conditional below yield a
        // reference; a temporary would force a copy of each text.
        static const Text blank;
        const auto column = [&](std::size_t at) {
            return TextOrder(at < used.size() ? row.*used[at] : blank);
        };
        return {{column(0), column(1), column(2), column(3), column(4)}};
    }

    // The array is compared from the front, so a later column counts only where all earlier ones
    // are equal.
    friend std::strong_ordering operator<=>(const ColumnsOrder&, const ColumnsOrder&) = default;
};

// Any basis other than Unit and Custodian ends at 地點, so callers deal with FundingSource before
// they come here.
Text Holding::*holderOf(PagingBasis basis) {
    return basis == Unit ? &Holding::使用 : basis == Custodian ? &Holding::保管 : &Holding::地點;
}

bool isBlankSource(const vurevidi::FundingSource& source) {
    return source.補助.isBlank();
}

// Does nothing when a blank entry exists, so repeated calls add no second one. All steps share one
// transaction because in between a source stands in the list twice.
void putBlankSourceFirst(DataRoot& root) {
    auto& sources = fundingSources(root);
    if (sources.find(isBlankSource)) return;
    Transaction transaction(root);
    // Goes from the end down so that no source is overwritten before it has moved. With A, B, C in
    // rows 0 to 2 the new row is 3: C goes to 3, B to 2, A to 1, and row 0 is free for the blank.
    // Each replace gets its own copy, not a reference into the table being changed. In an empty
    // list the new row is 0 and the loop does not run.
    for (RowId id = sources.append({}); id > 0; --id)
        sources.replace(id, vurevidi::FundingSource(sources[id - 1]));
    sources.replace(0, {});
    transaction.commit();
}

// Trimming merges sources that differ only in outer blanks, and the set puts them in ascending
// order.
std::set<Text> listedSources(DataRoot& root) {
    std::set<Text> sources;
    for (const auto& source : fundingSources(root)) sources.insert(source.補助.trimmed());
    return sources;
}

}  // namespace

Paging pagingOf(const ListRequest& request) {
    const auto found = std::ranges::find_if(pagings(), [&](const Paging& paging) {
        return paging.basis == request.basis && paging.subOrder == request.subOrder;
    });
    if (found == pagings().end()) throw Error("沒有這種分頁方式。");
    Paging paging = *found;
    // Who counts or checks property walks from room to room.
    const bool isWalked = request.kind == ListKind::Inventory || request.kind == ListKind::Check;
    if (request.basis == None && isWalked) paging.order = {地點, 編號, 序1};
    return paging;
}

void sortByColumns(DetailRows& rows, const DetailColumns& columns) {
    // ColumnsOrder reads the first five columns only, so without this check any further ones would
    // be ignored silently.
    if (columns.size() > ColumnsOrder::most) throw Error("程式錯誤：明細清冊的排序欄位太多。");
    sortBy(rows, [&](const DetailRow& row) { return ColumnsOrder::of(row, columns); });
}

std::vector<Text> pagingValues(const Movables& movables, PagingBasis basis) {
    std::set<Text> values;
    if (basis == FundingSource) {
        putBlankSourceFirst(movables.root);
        values = listedSources(movables.root);
    } else {
        for (const Holding& holding : movables.holdings) {
            const Text& value = holding.*holderOf(basis);
            // These cheap tests spare the search among the reductions for values already settled.
            if (value.isBlank() || values.contains(value)) continue;
            // A holding with a reduction starting at its first serial adds nothing, but another
            // holding of the same unit, custodian or place can still bring the value in.
            if (movables.reductionRanges.startingAt(holding.編號, holding.序1.toInt()).empty())
                values.insert(value);
        }
    }
    return {values.begin(), values.end()};
}

// Typing 資訊室 finds both 資訊 and 資訊室一組, as the comparison covers just the length of the shorter
// text.
std::vector<Text> searchPagingValues(const Movables& movables, PagingBasis basis, const Text& typed) {
    std::set<Text> values;
    if (basis == FundingSource) {
        values = listedSources(movables.root);
    } else {
        for (const Holding& holding : movables.holdings) values.insert(holding.*holderOf(basis));
    }
    return where(values,
                 [&](const Text& value) { return value.trimmed().equalsOverShorter(typed.trimmed()); });
}

void removeBlankListEntries(DataRoot& root) {
    Transaction transaction(root);
    fundingSources(root).removeIf(isBlankSource);
    sealNames(root).removeIf([](const SealName& name) { return name.用印.isBlank(); });
    transaction.commit();
}

}  // namespace vurevidi::documents
