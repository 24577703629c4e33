/*
 * Sums worksheet rows into the lines of an opening statement, and those lines into its totals.
 */
#include "depreciation/worksheet/opening_lines.h"

namespace vurevidi::worksheet {

OpeningLine openingLine(const Rows& rows, const OpeningKind& kind, const RowTest& takes) {
    OpeningLine line{.名 = kind.name};
    for (const Row& row : rows) {
        if (!kind.categories.takes(row.編號) || !takes(row)) continue;
        line.原 += row.總價;
        line.結 += row.上月;
    }
    // Derived from the two sums: `原` 1000 and `結` 400 give `累` 600, so cost less depreciation is
    // the book value.
    line.累 = line.原 - line.結;
    return line;
}

std::map<std::string, Value> openingTotals(std::span<const OpeningLine> lines) {
    OpeningLine total;
    for (const OpeningLine& line : lines) {
        total.原 += line.原;
        total.累 += line.累;
        total.結 += line.結;
    }
    return {{"原計", total.原}, {"累計", total.累}, {"結計", total.結}};
}

}  // namespace vurevidi::worksheet
