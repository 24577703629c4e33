/*
 * Builds one printed statement from worksheet rows that were computed earlier. monthStatement
 * clears the stored balances, lets build pick the builder for the request, and commits only when
 * the report is finished. The builders store their figures on the way and hand the rows to
 * Press::report, which adds the variables that the layouts share. The rows themselves are only
 * read, so several statements can be printed from one computation.
 */
#include "private/month_statements.h"

#include "depreciation/government/change_list.h"
#include "depreciation/schoolfund/summaries.h"
#include "depreciation/worksheet/category_fill.h"
#include "depreciation/worksheet/chosen_month.h"
#include "records/property_number.h"

namespace vurevidi::private_school {
namespace {

/// A building that leaves in the period is in neither summary; land and its improvements stay, with their
/// decreases. Securities, rights and non-consumables have no line, and of the buildings only the classes
/// 20103 and 20106 have lines of their own.
constexpr schoolfund::SummaryRules summaryRules{.leavesWithReduction = isBuilding,
                                                .countsSecurities = false,
                                                .countsBooksApart = true,
                                                .linesBuildingsByClass = true};

/// One press of the print button.
struct Press {
    // All three are references, so a Press must not outlive the monthStatement call that made it.
    DataRoot& root;
    const worksheet::Rows& rows;
    const MonthRequest& request;

    Report report(std::string layout, RowSet table, std::map<std::string, Value> variables = {}) const {
        // insert leaves a key alone that is already there, so what a caller passes wins over these
        // defaults. The opening statement relies on this for its own 年 and 標.
        variables.insert({{"年", Text(request.period.heading())},
                          {"印", Decimal(request.sealed ? 1 : 0)},
                          {"總表", Text()},
                          {"標", Text()},
                          {"頭", false},
                          {"今日", request.today}});
        return reportOf(root, std::move(layout), std::move(table), std::move(variables));
    }
};

// monthBalance stores the balances and the cells itself, so nothing more is saved here.
Report balance(const Press& press) {
    const MonthBalance made = monthBalance(press.root, press.rows, press.request.period);
    return press.report("折_增減結存_私", RowSet::of(made.cells), made.sums.variables());
}

Report changes(const Press& press) {
    // The catalogue is needed for the names of the depreciation rows.
    const worksheet::ChangeList list = monthChangeList(press.rows, press.request.period,
                                                       catalogueTable(press.root, WorkArea::General).rows());
    // The work table holds the bare list; the totals are added only to the rows that are printed.
    press.root.saveWorkTable(worksheet::changeListTable, RowSet::over(list));
    return press.report("折_增減表_私", RowSet(government::withTotals(list)));
}

Report summary(const Press& press) {
    schoolfund::Summary rows =
        schoolfund::summaryOfSourcesAtCost(press.rows, press.request.period.end, summaryRules);
    return press.report("折_總_私", schoolfund::saveSummary(press.root, std::move(rows),
                                                            schoolfund::SummaryShape::BySourceAlone));
}

// Uses the same rules and closing date as the summary by source. The added column b2tb is a plain
// sum: 100 in b20103b, 50 in b20106b and 200 in b2b give 350.
Report allocation(const Press& press) {
    schoolfund::Summary rows = schoolfund::summaryByUnit(press.rows, press.request.period.end, summaryRules);
    // The three building lines' depreciation print as one.
    return press.report(
        "折_單位_私",
        schoolfund::saveSummary(press.root, std::move(rows), schoolfund::SummaryShape::ByUnit)
            .withSum(FieldSpec::number("b2tb", worksheet::Row::amountWidth), {"b20103b", "b20106b", "b2b"}));
}

Report opening(const Press& press) {
    const std::vector<worksheet::OpeningLine> kinds = openingAmortisation(press.rows);
    // The row set gets a copy, because the totals are still taken from kinds below.
    const RowSet lines{std::vector<worksheet::OpeningLine>(kinds)};
    press.root.saveWorkTable(worksheet::openingTable, lines);
    std::map<std::string, Value> variables = worksheet::openingTotals(kinds);
    // merge adds only keys that the totals have not set. The heading here is made from the first
    // day of the period, not from the whole period as on the other statements.
    variables.merge(std::map<std::string, Value>{{"年", worksheet::headingAsOf(press.request.period.start)},
                                                 {"標", Text("私立學校 - 固定資產攤提表")}});
    return press.report("折_攤提", lines, std::move(variables));
}

Report build(const Press& press) {
    switch (press.request.statement) {
        case MonthStatement::Balance: return balance(press);
        case MonthStatement::ChangeList: return changes(press);
        case MonthStatement::Summary: return summary(press);
        case MonthStatement::Allocation: return allocation(press);
        case MonthStatement::Opening:
        case MonthStatement::None: break;
    }
    // Reached for Opening only: monthStatement turns None away before it calls build.
    return opening(press);
}

}  // namespace

std::optional<Report> monthStatement(DataRoot& root, const worksheet::Rows& rows,
                                     const MonthRequest& request) {
    // Returns before the balances are cleared, so a press without a choice leaves them as they
    // were.
    if (request.statement == MonthStatement::None) return std::nullopt;
    Transaction transaction(root);
    // The clearing shares the transaction with the new statement, so a builder that throws never
    // reaches the commit. Only the balance statement fills the figures again; after the others
    // they stay cleared.
    worksheet::saveBalances(root, worksheet::clearedBalances(root));
    Report report = build({root, rows, request});
    transaction.commit();
    return report;
}

}  // namespace vurevidi::private_school
