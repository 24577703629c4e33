#include "reports/periodic/headings.h"

#include <string>

namespace vurevidi::periodic {
namespace {

struct Length {
    const char* word;
    int months;
};

Length lengthOf(PeriodKind kind) {
    switch (kind) {
        case PeriodKind::Month: return {"月", 1};
        case PeriodKind::Quarter: return {"季", 3};
        case PeriodKind::HalfYear: return {"半年", 6};
        case PeriodKind::Year: return {"年", 12};
        default: return {"", 0};
    }
}

/// The period's word between two texts, or `otherwise` for a kind that has none.
Text around(PeriodKind kind, const Text& before, const Text& after, const Text& otherwise) {
    const Text word = periodWord(kind);
    return word.isBlank() ? otherwise : before + word + after;
}

}  // namespace

Text periodWord(PeriodKind kind) {
    return lengthOf(kind).word;
}

Date proposedEnd(PeriodKind kind, Date start) {
    const int months = lengthOf(kind).months;
    return months == 0 ? Date() : Period{start}.monthEnd(months);
}

Text listTitle(PeriodKind kind) {
    return around(kind, "增減", "報表", kind == PeriodKind::Catalogue ? "目錄" : "");
}

Text balanceTitle(PeriodKind kind) {
    return around(kind, "增減結存", "報表", "增減結存表");
}

Text classificationTitle(PeriodKind kind) {
    return around(kind, "分類量值統計表(", "報)", "分類量值統計表");
}

Text classificationReportTitle(PeriodKind kind) {
    return around(kind, "分類量值統計", "報表", "分類量值統計表");
}

Text yearText(Date date) {
    return Text(std::to_string(date.rocYear())).paddedLeft(3);
}

Text spanText(Period period) {
    return period.start.rocText() + " 起至 " + period.end.rocText() + " 止";
}

}  // namespace vurevidi::periodic
