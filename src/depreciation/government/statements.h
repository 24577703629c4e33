#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "depreciation/engine/period.h"
#include "depreciation/government/passes.h"
#include "records/settings.h"

/// What a government unit prints after a depreciation run: the balance statement, the increase/decrease
/// list, the classification statement, the depreciation summary and the opening amortisation statement.
/// Each statement computes its figures here; its layout only prints them.
namespace vurevidi::government {

/// What a run leaves for its statements beside the tables, snapshots and workbooks it writes.
struct Run {
    PeriodKind kind = PeriodKind::month;
    /// The report period: 自 and 至 as the run found them.
    Period period;
    /// The worksheet of the last window, as the run left it.
    worksheet::Rows lastWindow;
    /// `帳面` of each row of `lastWindow`, in its order: the book value one month before the window's end,
    /// which the base date's rule keeps when it opens the row at its cost.
    std::vector<Decimal> bookValues;
    /// A month run that starts on the base date: its opening amortisation statement can be printed.
    bool offersOpeningStatement = false;

    /// Which snapshots the engine's period figures add up.
    depreciation::PeriodMode mode() const;
};

/// The report choice, numbered as the screen offers it.
enum class StatementOption {
    balance = 1,
    changeList,
    classification,
    depreciationSummary,
    openingAmortisation
};

struct StatementRequest {
    StatementOption option = StatementOption::balance;
    /// Central or local: which of a layout's titles it prints.
    Regime regime = Regime::Local;
    /// 用印
    bool sealed = true;
};

/// `年`, `印`, `總表`, and `public_mode` ("地方" or "中央"), by which one layout prints the title of either
/// regime: what every statement of the run receives.
std::map<std::string, Value> headingVariables(const Run& run, const StatementRequest& request);

/// Builds the statement asked for from what the run left, and writes its work tables.
Report makeStatement(DataRoot& root, const Run& run, const StatementRequest& request);

// One function per statement, each in its own file.

/// 結存表 and 分類量值統計表: fills the balance print record, then prints it.
Report balanceStatement(DataRoot& root, const Run& run, const StatementRequest& request);
/// 增減表
Report changeList(DataRoot& root, const Run& run, const StatementRequest& request);
/// 財產折舊總表: only after a month run.
Report depreciationSummary(DataRoot& root, const Run& run, const StatementRequest& request);
/// 期初攤提表: only when the run offers it.
Report openingAmortisation(DataRoot& root, const Run& run, const StatementRequest& request);

}  // namespace vurevidi::government
