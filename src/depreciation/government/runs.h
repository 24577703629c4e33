#pragma once

#include "depreciation/worksheet/worksheet.h"

/// The rules by which a government unit's worksheets are made (`worksheet::worksheetOf`), under the central
/// and the local regime alike: the residual is a fraction of the cost, books depreciate like any movable,
/// and the property sources of real property are not kept.
namespace vurevidi::government {

/// For one month, or the days of a month that the clerk typed.
worksheet::Rules monthlyRules();

// The closing steps that only a government's month takes (month_steps.cpp).

/// The sources of land, land improvements and buildings are not carried into the statements.
void clearRealSources(worksheet::Sheet& sheet);
/// A structure's book value that has fallen below its residual is raised by the residual.
void raiseByResidual(worksheet::Sheet& sheet);
/// Sets `上月` once more from `本月` and the instalments. Rows whose opening value an earlier step set
/// itself keep it; the bounds by cost hold for every row.
void countOpeningsBack(worksheet::Sheet& sheet);

}  // namespace vurevidi::government
