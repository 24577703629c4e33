/*
 * Keeps the words, titles and length of each period kind together in `wordingOf`, from which the
 * other functions each pick one entry. A new kind therefore needs only its own case there.
 */
#include "reports/periodic/headings.h"

#include <string>

namespace vurevidi::periodic {
namespace {

// The pointers refer to string literals, so they stay valid after the returned copy is gone.
struct Wording {
    const char* word;
    int months;
    const char *list, *balance, *classification, *classificationReport;
};

Wording wordingOf(PeriodKind kind) {
    switch (kind) {
        case PeriodKind::Month:
            return {"月", 1, "增減月報表", "增減結存月報表", "分類量值統計表(月報)", "分類量值統計月報表"};
        case PeriodKind::Quarter:
            return {"季", 3, "增減季報表", "增減結存季報表", "分類量值統計表(季報)", "分類量值統計季報表"};
        case PeriodKind::HalfYear:
            return {"半年",
                    6,
                    "增減半年報表",
                    "增減結存半年報表",
                    "分類量值統計表(半年報)",
                    "分類量值統計半年報表"};
        case PeriodKind::Year:
            return {"年", 12, "增減年報表", "增減結存年報表", "分類量值統計表(年報)", "分類量值統計年報表"};
        // `None` and `Catalogue` end up here and differ only in the list title. Their length of 0
        // is what tells `proposedEnd` that there is no end to propose.
        default:
            return {"",
                    0,
                    kind == PeriodKind::Catalogue ? "目錄" : "",
                    "增減結存表",
                    "分類量值統計表",
                    "分類量值統計表"};
    }
}

}  // namespace

Text periodWord(PeriodKind kind) {
    return wordingOf(kind).word;
}

Date proposedEnd(PeriodKind kind, Date start) {
    const int months = wordingOf(kind).months;
    // A quarter that starts on 1 January ends on 31 March.
    return months == 0 ? Date() : Period{start}.monthEnd(months);
}

Text listTitle(PeriodKind kind) {
    return wordingOf(kind).list;
}

Text balanceTitle(PeriodKind kind) {
    return wordingOf(kind).balance;
}

Text classificationTitle(PeriodKind kind) {
    return wordingOf(kind).classification;
}

Text classificationReportTitle(PeriodKind kind) {
    return wordingOf(kind).classificationReport;
}

Text yearText(Date date) {
    // Year 98 becomes " 98", while 114 fills the width.
    return Text(std::to_string(date.rocYear())).paddedLeft(3);
}

}  // namespace vurevidi::periodic
