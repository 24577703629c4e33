#pragma once

#include "common/table/data_root.h"
#include "depreciation/worksheet/chosen_month.h"
#include "depreciation/worksheet/row.h"

namespace vurevidi::schoolfund {

/// 個別財產折舊計算: computes the month's worksheet of the general property, which the statements are then
/// made from. The export, both snapshots, their workbooks and the securities figures are replaced together or
/// not at all, and no list stays staged for the upload file.
worksheet::Rows runMonthEnd(DataRoot& root, const worksheet::ChosenMonth& month);

}  // namespace vurevidi::schoolfund
