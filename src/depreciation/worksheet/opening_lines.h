#pragma once

#include <map>
#include <span>
#include <string>

#include "depreciation/engine/category.h"
#include "depreciation/worksheet/row.h"

namespace vurevidi::worksheet {

/// The table of an opening amortisation statement, and of the catalogue, which gives it its own columns.
inline constexpr std::string_view openingTable = "sql/初";

/// One kind of property at the base date.
struct OpeningLine {
    Text 名;
    /// Cost, accumulated depreciation and book value. `減` stays 0.
    Decimal 原, 減, 累, 結;

    Fields fields() const {
        return {FIELD(名, 14), FIELD(原, 12), FIELD(減, 12), FIELD(累, 12), FIELD(結, 12)};
    }
};

/// A line of an opening amortisation statement: its caption, and the property numbers that it takes.
struct OpeningKind {
    const char* name;
    depreciation::Categories categories;
};

/// `原計`, `累計` and `結計`: the totals that a statement hands its layout.
std::map<std::string, Value> openingTotals(std::span<const OpeningLine> lines);

/// Of the rows of the kind that `takes` admits: the cost, the opening value `上月` as the book value, and
/// the difference as the accumulated depreciation. 0 for none.
OpeningLine openingLine(const Rows& rows, const OpeningKind& kind, const RowTest& takes);

}  // namespace vurevidi::worksheet
