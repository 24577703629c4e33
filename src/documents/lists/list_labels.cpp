/*
 * Expands selected rows into one record per single item and sets them as property labels, subsidy
 * labels or an inventory count list. Each print first settles which rows take part, then sorts and
 * expands them through the label code of the movable register. The property labels follow the
 * user's settings, while the other two use blank settings so that nothing is omitted. The subsidy
 * labels and the count list also save their own work table, in the same order as the print.
 */
#include "documents/lists/list_labels.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "documents/lists/list_rows.h"
#include "documents/lists/paging.h"

namespace vurevidi::documents {
namespace {

using movable::LabelSource;
using movable::PropertyLabel;

/// One item on the inventory count list (work table sql\標).
struct CountLine {
    Date 日期;
    Text 編號, 品名, 規格;
    Decimal 單價;
    Text 使用, 保管, 地點, 年限;
    /// What the pages go by.
    Text 區;

    Fields fields() const {
        return {FIELD(日期),     FIELD(編號, 20), FIELD(品名, 60), FIELD(規格, 60), FIELD(單價, 12),
                FIELD(使用, 20), FIELD(保管, 20), FIELD(地點, 20), FIELD(年限, 2),  FIELD(區, 20)};
    }
};

/// Work table sql\標補.
struct SubsidyLabel {
    Date 日期;
    Text 編號, 品名, 規格, 保管;
    Decimal 單價;
    Text 年限, 補助;
    Decimal 補單;

    Fields fields() const {
        return {FIELD(日期),        FIELD(編號, 20), FIELD(品名, 60), FIELD(規格, 60),   FIELD(保管, 60),
                FIELD(單價, 16, 5), FIELD(年限, 2),  FIELD(補助, 60), FIELD(補單, 16, 5)};
    }
};

LabelSource inWholeAmounts(const DetailRow& row) {
    LabelSource source = labelSourceOf(row);
    // The price is worked out from the row's total and quantity and replaces the stored unit
    // price.
    source.單價 = perUnit(row.總價, row.數量);
    return source;
}

/// The settings omit things from the property labels only.
std::vector<PropertyLabel> completeLabels(const LabelSource& source, WorkArea area) {
    static const Settings omittingNothing;
    return movable::labelsOf({source}, omittingNothing, area, {.paddedNumber = true});
}

/// The using unit and the location, which often names the unit already.
Text placeOf(const DetailRow& row) {
    const Text unit = row.使用.trimmed();
    // With unit 會計室 and location 會計室二樓 the result is 會計室二樓, not the unit twice. The unit is
    // trimmed first, as trailing blanks would keep it from being found in the location.
    return unit + row.地點.replaced(unit, "");
}

}  // namespace

// The serial text becomes a number, from which the items of the row are counted on. The subsidy
// amount 補單 is not carried over, so the subsidy labels set it themselves.
LabelSource labelSourceOf(const DetailRow& row) {
    return {.編號 = row.編號,
            .start = row.序1.toInt(),
            .數量 = row.數量,
            .品名 = row.品名,
            .廠牌 = row.廠牌,
            .型式 = row.型式,
            .補助 = row.補助,
            .購日 = row.購日,
            .年限 = row.年限,
            .單價 = row.單價,
            .使用 = row.使用,
            .保管 = row.保管,
            .地點 = row.地點};
}

Report 標籤(const Movables& movables, DetailRows rows, const ListRequest& request) {
    if (request.withSoftware) appendRows(rows, softwareRows(movables.root, request));
    // Comes after the software is added, so those rows pass the same test.
    if (request.withoutBooks) std::erase_if(rows, std::mem_fn(&DetailRow::isBook));
    sortByColumns(rows, {&DetailRow::地點, &DetailRow::編號, &DetailRow::序1});
    std::vector<LabelSource> sources;
    std::ranges::transform(rows, std::back_inserter(sources), inWholeAmounts);
    const movable::LabelStyle style{.paddedNumber = true, .gap = " "};
    return labelReport(movables.root, labelsOf(sources, settings(movables.root), movables.area, style),
                       request.barCodes);
}

Report 標籤_補(const Movables& movables, DetailRows rows, const ListRequest& request) {
    appendRows(rows, subsidisedSoftwareRows(movables.root, request));
    sortByColumns(rows, {&DetailRow::補助, &DetailRow::編號, &DetailRow::序1});
    std::vector<PropertyLabel> labels;
    std::vector<SubsidyLabel> stored;
    for (const DetailRow& row : rows) {
        for (PropertyLabel& label : completeLabels(labelSourceOf(row), movables.area)) {
            // Place and subsidy are set before the copy by name, so that the work table holds the
            // same values as the printed label. The label is moved away only after that copy.
            label.保管 = placeOf(row);
            label.補單 = row.補單;
            copyByName(label, stored.emplace_back());
            labels.push_back(std::move(label));
        }
    }
    movables.root.saveWorkTable("sql/標補", std::move(stored));
    return subsidyLabelSheets(movables.root, std::move(labels));
}

Report 標籤_盤(const Movables& movables, DetailRows rows, const ListRequest& request) {
    std::erase_if(rows, std::mem_fn(&DetailRow::isBook));
    // Without a column to group by, 區 stays blank on all lines and the list is in plain number
    // order.
    const DetailColumn group =
        request.basis == PagingBasis::FundingSource ? nullptr : columnOf(request.basis);
    std::vector<CountLine> lines;
    for (const DetailRow& row : rows) {
        for (const PropertyLabel& label : completeLabels(inWholeAmounts(row), movables.area)) {
            // Values are matched to the fields of CountLine by position, so a field added or moved
            // there must be moved here too. Unit, custodian and location come from the row, not
            // from the label.
            lines.push_back({label.日期, label.編號, label.品名, label.規格, label.單價, row.使用, row.保管,
                             row.地點, label.年限, group ? row.*group : Text()});
        }
    }
    sortBy(lines, &CountLine::區, &CountLine::編號);
    const RowSet table = std::move(lines);
    movables.root.saveWorkTable("sql/標", table);
    return reportOf(movables.root, "明細_盤點", table);
}

}  // namespace vurevidi::documents
