#pragma once

#include "common/table/data_root.h"
#include "depreciation/worksheet/chosen_month.h"
#include "depreciation/worksheet/row.h"

namespace vurevidi::private_school {

/// 個別財產折舊計算: the worksheet of the chosen window over the general property, from which every statement
/// of the screen is then made. The export and the month's workbook are replaced together or not at all;
/// nothing else is written, neither snapshots nor balance figures.
worksheet::Rows computeMonth(DataRoot& root, const worksheet::ChosenMonth& month);

/// "old/11402.xls"
std::string monthWorkbookOf(const worksheet::ChosenMonth& month);

}  // namespace vurevidi::private_school
