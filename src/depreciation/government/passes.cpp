#include "depreciation/government/passes.h"

namespace vurevidi::government {

std::vector<std::vector<Period>> passesOf(PeriodKind kind, Period period) {
    if (kind == PeriodKind::month) return {{period}};
    const int monthsEach = kind == PeriodKind::quarter ? 1 : 2;
    const Month first(period.start);
    std::vector<std::vector<Period>> passes(3);
    for (int month = 0; month < 3 * monthsEach; ++month) {
        const Month window = first + month;
        passes[month / monthsEach].push_back({window.firstDay(), window.lastDay()});
    }
    return passes;
}

void forEachPass(const worksheet::IndexedRegister& assets, const std::vector<std::vector<Period>>& passes,
                 const worksheet::Rules& rules,
                 const std::function<void(std::size_t subPeriod, const worksheet::Rows&)>& use) {
    for (std::size_t subPeriod = 0; subPeriod < passes.size(); ++subPeriod) {
        for (const Period window : passes[subPeriod]) use(subPeriod, worksheetOf(assets, window, rules));
    }
}

BalanceFigures foldedFigures(const std::vector<BalanceFigures>& windows) {
    if (windows.empty()) return {};
    BalanceFigures folded = windows.front();
    for (std::size_t next = 1; next < windows.size(); ++next) {
        const BalanceFigures& window = windows[next];
        folded.增數 += window.增數;
        folded.減數 += window.減數;
        folded.增值 += window.增值;
        folded.減值 += window.減值;
        folded.增面 += window.增面;
        folded.減面 += window.減面;
        folded.折值 += window.折值;
    }
    const BalanceFigures& last = windows.back();
    folded.結數 = last.結數;
    folded.結值 = last.結值;
    folded.結面 = last.結面;
    return folded;
}

}  // namespace vurevidi::government
