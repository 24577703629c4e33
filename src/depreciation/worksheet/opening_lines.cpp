#include "depreciation/worksheet/opening_lines.h"

namespace vurevidi::worksheet {

OpeningLine openingLine(const Rows& rows, const OpeningKind& kind, const RowTest& takes) {
    OpeningLine line{.名 = kind.name};
    for (const Row& row : rows) {
        if (!kind.categories.takes(row.編號) || !takes(row)) continue;
        line.原 += row.總價;
        line.結 += row.上月;
    }
    line.累 = line.原 - line.結;
    return line;
}

}  // namespace vurevidi::worksheet
