#pragma once

#include "common/table/data_root.h"
#include "common/value/steps_done.h"
#include "depreciation/engine/entry.h"
#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "depreciation/worksheet/worksheet.h"

/// A government unit's year end: the worksheet of December, from which the yearly catalogues are printed,
/// and the engine's entries as of 31 December.
namespace vurevidi::government {

/// December's worksheet, the government's month with the differences of a year end: what was in the books
/// on 1 December is carried from its origin under the public budget, books leave at their cost, and what
/// left the books earlier in the year keeps a row without figures, so that its catalogue line stays.
worksheet::Rules yearEndRules();

// The closing steps that only a year end takes (year_steps.cpp).

/// A row without any figures for each batch and property source that was in the books on 1 January and
/// had left them all by 1 December, where the worksheet has no other row of it.
void keepLeftBatches(worksheet::Sheet& sheet);

/// One computation of the year end, which the three catalogues read.
struct YearEnd {
    int rocYear = 0;
    /// December of the year.
    Period window;
    worksheet::Rows rows;
    /// The engine's entries as of 31 December: what is saved as the closing snapshot.
    depreciation::AssetEntries entries;

    /// 1 January to 31 December.
    Period year() const { return {Date::roc(rocYear, 1, 1), window.end}; }
};

YearEnd yearEndOf(const depreciation::IndexedRegister& assets, int rocYear);

/// Computes the year end and replaces, together or not at all, the worksheet's work table, its export with
/// the yearly workbook, and the closing snapshot. Nothing else is written: no balance table, no other
/// snapshot. `stepsDone` hears of the register read, the worksheet, the engine's entries and the saving.
YearEnd runYearEnd(DataRoot& root, int rocYear, const StepsDone& stepsDone = {});

}  // namespace vurevidi::government
