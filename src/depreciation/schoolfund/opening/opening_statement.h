#pragma once

#include <vector>

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "depreciation/worksheet/opening_lines.h"

/// The opening amortisation: the figures with which the accounting office begins its books at the base date.
namespace vurevidi::schoolfund {

/// One computation. It keeps its base date when the settings change afterwards.
struct Opening {
    Date baseDate;
    worksheet::Rows rows;
};

/// 個別財產折舊計算: values the general property by the stored settings. It writes only the work table.
Opening computeOpening(DataRoot& root);

using worksheet::OpeningLine;

/// Here only the property source 代管資產 itself is custodial, and real property is never a fixed asset.
enum class OpeningAssets { Fixed, Custodial };

/// Always six lines, from land to miscellaneous equipment.
std::vector<OpeningLine> openingLines(const worksheet::Rows& rows, OpeningAssets assets);

Report openingStatement(DataRoot& root, const Opening& opening, OpeningAssets assets, bool sealed);

}  // namespace vurevidi::schoolfund
