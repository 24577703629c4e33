#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/report/printout.h"
#include "common/report/report.h"
#include "legacy/combined.h"
#include "records/settings.h"

namespace vurevidi::legacy {

/// What one code came to by the end of the period: held, added in it and reduced in it.
struct Tally {
    std::int64_t 本數 = 0, 增數 = 0, 減數 = 0;
    Decimal 本值, 增值, 減值;

    void operator+=(const Tally& more);
};

/// The codes in the order they were first fed, each with its tally.
struct Tallies {
    std::vector<std::pair<Text, Tally>> codes;
    std::map<Text, std::size_t> positions;

    Tally& operator[](const Text& code);
};

/// How the ledger lines of real property are counted: the catalogue counts an addition or a removal only by
/// the sign of its amount and takes an undated line as one before the period; the handover list does neither.
struct LedgerCounting {
    bool bySign = true, takesUndated = true;
};

/// Feeds each range and each ledger line taken by the end of `period` into the codes that `codesOf` gives
/// for its number. A range counts as added when it was entered in the period, whether or not it is held at
/// its end; a value change in the period, of an `a3` range entered outside it or of a ledger line, is an
/// increase or a decrease of value by its sign.
Tallies tallied(DataRoot& root, WorkArea area, Period period, const Reading& reading, bool withRealProperty,
                const LedgerCounting& counting,
                const std::function<std::vector<Text>(const Text&, bool)>& codesOf);

enum class CatalogueKind {
    /// A row for each category, group, class and subclass, indented by level.
    byLevel,
    /// A row for each property number and a subtotal for each category, land improvements apart.
    byNumber,
    /// The same table, printed for the count.
    inventory,
};

struct CatalogueRequest {
    CatalogueKind kind = CatalogueKind::byLevel;
    Period period;
    Text heading;
    /// 1 preview, 0 print after the printer prompt; any other value prints nothing.
    int y = 1;
    Reading reading;
};

/// One code of the catalogue, a subtotal or the total ("9", "9A" once the subtotals are coded).
struct CatalogueRow {
    Text 編號, 品名, 單位;
    /// Counts: opening, added, reduced and closing.
    std::int64_t 上年 = 0, 本增 = 0, 本減 = 0, 本結 = 0;
    Decimal 總值;

    Fields fields() const;
};

/// The rows of a list in printed order, and the counters that its layout reads beside them.
template <class Row>
struct CountedRows {
    std::vector<Row> rows;
    std::map<std::string, Value> counters;
};

/// Hands the rows to the layout with the counters and the heading `年`. The rows stay in the report: the
/// register's own lists keep their work tables under the same names with other columns.
template <class Row>
Report countedReport(DataRoot& root, std::string layout, CountedRows<Row> list, const Text& heading) {
    std::map<std::string, Value> variables = std::move(list.counters);
    variables["年"] = heading;
    return reportOf(root, std::move(layout), RowSet(std::move(list.rows)), std::move(variables));
}

/// Counted by the rows that begin with each first digit, the total's aside: "a1" to "a6", and "a11" for
/// land improvements in the flat catalogue.
using Catalogue = CountedRows<CatalogueRow>;

Catalogue catalogue(DataRoot& root, WorkArea area, const CatalogueRequest& request);
std::optional<Printout> catalogueReport(DataRoot& root, WorkArea area, const CatalogueRequest& request);

}  // namespace vurevidi::legacy
