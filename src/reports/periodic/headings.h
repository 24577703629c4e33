#pragma once

#include "common/value/text.h"
#include "reports/periodic/look_ups.h"

/// The titles and period headings of the statements.
namespace vurevidi::periodic {

/// The clerk's choice among 月報表, 季報表, 半年報, 年報 and 財產目錄. It names the statement and proposes
/// the period's end, but does not bind the dates.
enum class PeriodKind { None, Month, Quarter, HalfYear, Year, Catalogue };

/// "月", "季", "半年" or "年"; empty for the other kinds.
Text periodWord(PeriodKind kind);
/// The last day of such a period; empty for a kind that has no length.
Date proposedEnd(PeriodKind kind, Date start);

Text listTitle(PeriodKind kind);
Text balanceTitle(PeriodKind kind);
/// "分類量值統計表(月報)".
Text classificationTitle(PeriodKind kind);
/// "分類量值統計月報表".
Text classificationReportTitle(PeriodKind kind);

/// The ROC year, right-aligned in three characters.
Text yearText(Date date);

}  // namespace vurevidi::periodic
