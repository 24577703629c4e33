/*
 * Turns a numbered statement option into a printable report or a workbook. `makeStatement` looks
 * the option up, narrows the worksheet to the rows of its fund and period, and bundles everything
 * in a `Press`; `build` then hands that to the function for the option's kind. Along the way the
 * rows and several of the results are saved as work tables, and some change lists are also staged
 * for the upload file. The table in `statementOptions` decides the fund, layout, title and
 * workbook of each option.
 */
#include "depreciation/schoolfund/statements.h"

#include "depreciation/engine/snapshots.h"
#include "depreciation/schoolfund/accounting_balance.h"
#include "depreciation/schoolfund/balance_statement.h"
#include "depreciation/schoolfund/change_list.h"
#include "depreciation/schoolfund/summaries.h"
#include "depreciation/schoolfund/upload.h"
#include "depreciation/schoolfund/workbooks.h"
#include "depreciation/worksheet/category_fill.h"
#include "depreciation/worksheet/chosen_month.h"

namespace vurevidi::schoolfund {
namespace {

/// One press of the print button.
struct Press {
    // Held by reference, so a press must not outlive the call of `makeStatement` that owns the
    // rows. The statements made from it have to carry their own data.
    DataRoot& root;
    const StatementRequest& request;
    const StatementOption& option;
    const worksheet::Rows& rows;

    // A wish for a workbook is passed over where the option has none: option 15 with `asWorkbook`
    // set still gives a report.
    bool wantsWorkbook() const { return request.asWorkbook && option.hasWorkbook; }

    Heading heading() const {
        return {settings(root).基金.trimmed() + option.titleSuffix, request.period.heading(), request.today,
                request.sealed, request.national};
    }

    Report report(RowSet table, std::map<std::string, Value> variables = {}) const {
        const Heading head = heading();
        // `insert` keeps entries that are already there, so a variable passed in by the caller
        // wins over a heading variable of the same name.
        variables.insert(
            {{"標", head.標}, {"年", head.年}, {"印", head.印}, {"頭", head.頭}, {"今日", head.today}});
        return reportOf(root, option.layout, std::move(table), std::move(variables));
    }
};

Statement balance(const Press& press) {
    const BalanceStatement made =
        balanceStatement(press.root, press.rows, press.option.fund, press.request.period);
    if (press.wantsWorkbook())
        return excel_校務基金_結存表(made.cells, settings(press.root), press.heading());
    std::map<std::string, Value> variables = made.sums.variables();
    variables.merge(std::map<std::string, Value>{{"report_雜項_上期", made.miscellaneous.opening},
                                                 {"report_雜項_本期", made.miscellaneous.closing},
                                                 {"report_雜項_折舊", made.miscellaneous.depreciation}});
    return press.report(RowSet::of(made.cells), std::move(variables));
}

Statement changes(const Press& press) {
    const bool isBaseMonth = press.request.period.start == settings(press.root).基日;
    ChangeList list = changeListOf(press.rows, press.option.fund, isBaseMonth,
                                   catalogueTable(press.root, WorkArea::General).rows());
    // Staged before the sort, so the upload keeps the order in which `changeListOf` gave the rows,
    // while the work table and the printout get the sorted one.
    if (press.option.isUploaded()) stageList(press.root, press.option.number, list);
    sortForPrinting(list);
    press.root.saveWorkTable(changeListTable, RowSet::over(list));
    if (press.wantsWorkbook()) return excel_校務基金_增減表(list, settings(press.root), press.heading());
    return press.report(
        RowSet(std::move(list)).withSum(FieldSpec::number("面積增減", 14, 2), {"增面"}, {"減面"}));
}

Statement summary(const Press& press) {
    const Fund fund = press.option.fund;
    const auto& snapshot = depreciation::readSnapshot(press.root, depreciation::closingSnapshot);
    Summary rows = summaryBySource(press.rows, fund, press.request.period.end, snapshot);
    // The same layout serves options 3 and 9, and this variable tells them apart: option 3 prints
    // "(固定資產)" and option 9 "(代管資產)".
    return press.report(saveSummary(press.root, std::move(rows), SummaryShape::BySource),
                        {{"總表", fund == Fund::Custodial ? "(代管資產)" : "(固定資產)"}});
}

Statement allocation(const Press& press) {
    Summary rows = summaryByUnit(press.rows, press.request.period.end);
    // The buildings' depreciation of the three building lines, as line "2t".
    return press.report(
        saveSummary(press.root, std::move(rows), SummaryShape::ByUnit)
            .withSum(FieldSpec::number("b2tb", worksheet::Row::amountWidth), {"b20103b", "b20106b", "b2b"}));
}

Statement amortisation(const Press& press) {
    // The shape is read from the summary work table before `saveSummary` replaces that table, so
    // the columns follow whichever summary was saved last. After option 4 the saved table has the
    // column 使用, and this one keeps it; without such a table the shape is `BySource`.
    return press.report(
        saveSummary(press.root, amortisationSummary(press.rows), savedSummaryShape(press.root)),
        {{"遞", "遞延資產"}});
}

Statement accounts(const Press& press) {
    const RowSet table = accountingBalance(press.rows);
    press.root.saveWorkTable(accountingBalanceTable, table);
    return press.report(table);
}

Statement build(const Press& press) {
    switch (press.option.kind) {
        case StatementKind::Balance: return balance(press);
        case StatementKind::ChangeList: return changes(press);
        case StatementKind::Summary: return summary(press);
        case StatementKind::Allocation: return allocation(press);
        case StatementKind::Amortisation: return amortisation(press);
        // Leaves the switch for the return below, which gives the function a value on every path.
        // A kind added to the enum without a case here would also end up as the accounting
        // balance.
        case StatementKind::AccountingBalance: break;
    }
    return accounts(press);
}

}  // namespace

const std::array<StatementOption, 15>& statementOptions() {
    using enum Fund;
    using Kind = StatementKind;
    // The entry at position n - 1 must carry the number n, because `statementOption` finds it by
    // position and does not compare the numbers.
    static constexpr std::array<StatementOption, 15> options{{
        {1, "結存表", SchoolFund, Kind::Balance, "折_增減結存", " - 固定資產 (3-1)", true},
        {2, "增減表", SchoolFund, Kind::ChangeList, "折_增減表", " - 固定資產 (3-2)", true},
        {3, "財產折舊總表", SchoolFund, Kind::Summary, "折_總"},
        {4, "財產折舊分攤表", SchoolFund, Kind::Allocation, "折_單位"},
        {5, "結存表", Custodial, Kind::Balance, "折_增減結存", " - 代管資產 (2-1)", true},
        {6, "增減表", Custodial, Kind::ChangeList, "折_增減表", " - 代管資產 (2-2)", true},
        {7, "結存表", PublicBudget, Kind::Balance, "折_增減結存", " - 代管資產 (公務預算) (1-1)", true},
        {8, "增減表", PublicBudget, Kind::ChangeList, "折_增減表", " - 代管資產 (公務預算) (1-2)", true},
        {9, "財產折舊總表", Custodial, Kind::Summary, "折_總"},
        {10, "結存表", Deferred, Kind::Balance, "折_遞延", " - 遞延資產"},
        {11, "增減表", Deferred, Kind::ChangeList, "折_增減表", " - 遞延資產"},
        {12, "攤銷總表", Deferred, Kind::Amortisation, "折_遞攤"},
        {13, "會計折舊平衡表", SchoolFund, Kind::AccountingBalance, "折_會計平衡"},
        {14, "結存表", OtherPublic, Kind::Balance, "折_增減結存", " - 其他公有資產 (4-1)", true},
        {15, "增減表", OtherPublic, Kind::ChangeList, "折_增減表", " - 其他公有資產 (4-2)"},
    }};
    return options;
}

const StatementOption& statementOption(int number) {
    // The number 0, which a `StatementRequest` has by default, becomes an index far beyond the
    // array, and `at` throws `std::out_of_range`.
    return statementOptions().at(number - 1);
}

Statement makeStatement(DataRoot& root, const worksheet::Rows& worksheet, const StatementRequest& request) {
    const StatementOption& option = statementOption(request.option);
    // Everything after this works on the rows of the option's fund alone, which the summaries rely
    // on.
    const worksheet::Rows rows = monthlyRowsOf(worksheet, option.fund, request.period.start);
    root.saveWorkTable(worksheet::worksheetTable, RowSet::over(rows));

    // The worksheet rows are saved before the transaction opens and are no part of it. The cleared
    // balances and whatever `build` writes belong together, and `commit` is reached only if
    // `build` returns without throwing.
    Transaction transaction(root);
    worksheet::saveBalances(root, worksheet::clearedBalances(root));
    Statement statement = build({root, request, option, rows});
    transaction.commit();
    return statement;
}

}  // namespace vurevidi::schoolfund
