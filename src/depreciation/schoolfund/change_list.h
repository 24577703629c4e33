#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "depreciation/schoolfund/funds.h"
#include "records/catalogue.h"

/// 增減表: a period's increases and decreases one by one, and its depreciation by category.
namespace vurevidi::schoolfund {

/// An increase has its figures in `數量`, `總價` and `增面`; a decrease or a depreciation has them, as
/// positive numbers, in `減數`, `減值` and `減面`.
struct Change : worksheet::Row {
    std::int64_t 減數 = 0;
    Decimal 減值, 增面, 減面;

    /// The row that stands for a period in which nothing changed.
    bool isMarker() const;

protected:
    /// The worksheet's fields, `key`, and the four above.
    Fields fieldsWith(Field key) const;
};

struct ListedChange : Change {
    /// The category that the row is totalled under: "111", or the first digit; blank on the marker.
    Text q;

    Fields fields() const { return fieldsWith(FIELD(q, 3)); }
};

using ChangeList = std::vector<ListedChange>;

inline constexpr std::string_view changeListTable = "sql/增減表";

/// `rows` are the fund's. The list is never empty, and is in the order of the upload file: by category,
/// number and serial, or, in the month of the base date, what is taken over and then the period's rows as
/// they came.
ChangeList changeListOf(const worksheet::Rows& rows, Fund fund, bool isBaseMonth,
                        std::span<const CatalogueItem> catalogue);

/// By category alone.
void sortForPrinting(ChangeList& list);

}  // namespace vurevidi::schoolfund
