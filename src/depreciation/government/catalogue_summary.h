#pragma once

#include "common/report/report.h"
#include "depreciation/government/year_end.h"
#include "depreciation/worksheet/category_fill.h"
#include "records/settings.h"

namespace vurevidi::government {

/// The twelve lines of the catalogue summary. Opening, movements and closing are December's; the decrease
/// value is what the others leave, depreciation included. Equipment other than books leaves out, from all its
/// figures, what is held for others.
const worksheet::BalanceTable& catalogueSummaryLines();

/// The balance print record of the year end, and the figures that it has no cells for.
struct CatalogueSummary {
    worksheet::Balances balances;
    BalanceCells cells;
    /// The rights, and the closing book values of the equipment, by the engine.
    Decimal 權利原值, 權利數量, report_機械_本期, report_交通_本期, report_雜項_本期;
};

/// Real property and equipment close as the engine has them at 31 December: the structures by their book
/// values, the equipment by its quantities.
CatalogueSummary catalogueSummaryOf(const YearEnd& yearEnd, const worksheet::Balances& cleared);

/// 目錄總表: replaces the category balance table and the balance print record, then prints the record.
Report catalogueSummary(DataRoot& root, const YearEnd& yearEnd, Regime regime, bool sealed);

}  // namespace vurevidi::government
