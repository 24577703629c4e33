#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/value/value.h"
#include "depreciation/worksheet/opening_lines.h"

namespace vurevidi::schoolfund {

/// The work table of the opening statements and of the catalogue, each of which gives it its own columns.
inline constexpr std::string_view listingTable = worksheet::openingTable;

/// The head of a report as of one day or year.
struct ReportHead {
    /// The title and the period.
    Text 標, 年;
    /// With the seal row.
    bool 印 = false;

    std::map<std::string, Value> variables() const { return {{"標", 標}, {"年", 年}, {"印", 印}}; }
};

}  // namespace vurevidi::schoolfund
