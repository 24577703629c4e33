#pragma once

#include <string>

#include "depreciation/engine/snapshot_footing.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/government/run.h"

namespace vurevidi::government {

/// Runs each quarter and each half year of 114, and expects every month-end snapshot of the run to foot on
/// the one before it, the first on the period's opening snapshot.
inline void expectEveryMonthEndOf114ToFoot(DataRoot& root) {
    const auto expectMonthsFoot = [&](PeriodKind kind, Period period, int months) {
        runDepreciation(root, kind, {.year = "114", .month = period.end.month(), .period = period});
        std::string before(depreciation::openingSnapshot);
        for (int month = 1; month <= months; ++month) {
            const std::string after = depreciation::monthEndSnapshot(month);
            depreciation::expectSnapshotsFoot(
                depreciation::readSnapshot(root, before), depreciation::readSnapshot(root, after),
                {Month(period.monthEnd(month)).firstDay(), period.monthEnd(month)}, after);
            before = after;
        }
    };
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Month first = Month::roc(114, 3 * quarter + 1);
        expectMonthsFoot(PeriodKind::quarter, {first.firstDay(), (first + 2).lastDay()}, 3);
    }
    for (const int first : {1, 7})
        expectMonthsFoot(PeriodKind::halfYear,
                         {Month::roc(114, first).firstDay(), Month::roc(114, first + 5).lastDay()}, 6);
}

}  // namespace vurevidi::government
