/*
 * Turns the rows of the detail table into the reports of a period. calculateDetail computes and
 * saves the rows, and periodicReport then builds the chosen report from them. For the balance
 * statement the rows are summed by class into category balances and from there into the print
 * cells; for the change list each movement is spread over increase and decrease columns. The saved
 * change list is also the input of postingsOfSavedList, so postings follow the list printed last
 * and not the detail now on the screen.
 */
#include "private/periodic_reports.h"

#include <map>
#include <string>
#include <utility>

#include "common/sheet/table_workbook.h"
#include "common/table/table.h"
#include "records/balances.h"
#include "records/settings.h"
#include "reports/periodic/balance_table.h"
#include "reports/periodic/cell_fills.h"

namespace vurevidi::private_school {
namespace {

using depreciation::Category;
using periodic::BalanceTable;

// The values of GG that the code below tells apart; they are compared after trimming.
const Text carriedKind = "折", increaseKind = "增", decreaseKind = "減";

/// The category row that each class fills, by the class's first character.
constexpr std::pair<char, Category> classCategories[] = {
    {'1', Category::Land},           {'2', Category::LandImprovements},
    {'3', Category::OtherBuildings}, {'4', Category::Machinery},
    {'5', Category::Books},          {'6', Category::OtherMiscellaneous},
    {'7', Category::NonConsumables}, {'8', Category::Securities},
};

// Only the leading digit counts, so "1土地" gives Land whatever text follows it. A blank class or
// any other first character gives None.
Category categoryOfClass(const Text& 類) {
    for (const auto& [digit, category] : classCategories) {
        if (類.bytes().starts_with(digit)) return category;
    }
    return Category::None;
}

/// Opening and closing at the account-only balances, and then each class's rows: the carried ones open the
/// period, the increases and decreases move in it, and every row closes it.
BalanceTable classBalances(DataRoot& root, const DetailRows& detail) {
    BalanceTable balances(root);
    for (const auto& [balanceClass, category] : periodic::accountOnlyCategories) {
        BalanceFigures& row = balances[category];
        // The opening takes over the closing figure, so these categories show no difference
        // between the two before the detail is added.
        row.上數 = row.結數;
        row.上值 = row.結值;
    }
    for (const DetailRow& row : detail) {
        const Category category = categoryOfClass(row.類);
        // A row of no class, such as a right, enters no total.
        if (category == Category::None) continue;
        BalanceFigures& figures = balances[category];
        if (row.GG.trimmedEquals(carriedKind)) {
            figures.上數 += row.數量;
            figures.上值 += row.總價;
            figures.上面 += row.面;
        } else if (row.GG.trimmedEquals(increaseKind)) {
            figures.增數 += row.數量;
            figures.增值 += row.總價;
            figures.增面 += row.面;
        } else if (row.GG.trimmedEquals(decreaseKind)) {
            // Decreases are negative in the detail, so subtracting them makes these columns
            // positive: a row of -2 pieces at -500 adds 2 and 500.
            figures.減數 -= row.數量;
            figures.減值 -= row.總價;
            figures.減面 -= row.面;
        }
        // Stands outside the branches, because with signed rows the closing figure is a plain sum:
        // 10 carried, 3 added and -2 removed close at 11. This keeps closing equal to opening plus
        // increases less decreases.
        figures.結數 += row.數量;
        figures.結值 += row.總價;
        figures.結面 += row.面;
    }
    return balances;
}

/// Fills the print record and stores the balances and the securities. Gives the figures that the statement
/// prints beyond the record's cells.
std::map<std::string, Value> fillBalanceStatement(DataRoot& root, const DetailRows& detail,
                                                  BalanceCells& cells) {
    const BalanceTable balances = classBalances(root, detail);
    saveBalances(root, balances.rows());
    periodic::storeSecurities(root, balances[Category::Securities]);
    // Fills the caller's cells in place; periodicReport then prints them and saves them as the
    // print record.
    periodic::fillCells(cells, balances, periodic::g12, currentArea(root));
    return balanceSums(cells, periodic::linesOf(periodic::g12), securitiesLine(settings(root))).variables();
}

/// The screen leaves the title and the custom heading blank, so the layouts print their own.
std::map<std::string, Value> headingVariables(const ReportRequest& request) {
    return {{"年", request.period.heading()},
            {"印", request.seals},
            {"X", request.seals},
            {"z", Text()},
            {"自設", Text()},
            {"dx", request.period.start},
            {"d", request.period.end},
            {"證券", true}};
}

// Goes by the first digit of the trimmed number alone: 201 is real property, 301 is not.
bool isRealProperty(const Text& 編號) {
    const Text number = 編號.trimmed();
    return number.beginsWith("1") || number.beginsWith("2");
}

/// What the accounting file reads of a row, in the shape of the periodic statements' list.
periodic::ChangeRow postedRow(const ChangeListRow& row) {
    // 數量 takes the increase count, so it is 0 on a decrease, whose count stands in 減數.
    return {.編號 = row.編號,
            .品名 = row.品名,
            .型式 = row.型式,
            .使用 = row.使用,
            .數量 = row.增數,
            .單位 = row.單位,
            .補助 = row.補助,
            .減損 = row.減損,
            .增值 = row.增值,
            .減值 = row.減值,
            .減數 = row.減數};
}

}  // namespace

Fields ChangeListRow::fields() const {
    // The columns of the detail come first and the four of the list follow, so both tables share
    // their leading columns.
    Fields fields = DetailRow::fields();
    for (Field field : {FIELD(增數, 10), FIELD(減數, 10), FIELD(增值, 15), FIELD(減值, 15)}) {
        fields.push_back(std::move(field));
    }
    return fields;
}

DetailRows calculateDetail(DataRoot& root, Period period, Date today) {
    // The area is read once and used for both the register and the rows, so the two cannot differ.
    const WorkArea area = currentArea(root);
    const IndexedRegister assets(root, area);
    DetailRows rows = detailRows(assets, area, period, today);
    root.saveWorkTable(detailTable, RowSet::over(rows));
    return rows;
}

ChangeListRows changeListOf(const DetailRows& detail) {
    ChangeListRows list;
    for (const DetailRow& row : detail) {
        const bool increase = row.GG.trimmedEquals(increaseKind);
        // Carried rows and ledger lines that change no amount are left out.
        if (!increase && !row.GG.trimmedEquals(decreaseKind)) continue;
        // The row is copied whole and keeps its signed 數量 and 總價; only the added columns are
        // turned positive.
        ChangeListRow& listed = list.emplace_back(ChangeListRow{row});
        if (increase) {
            listed.增數 = row.數量;
            listed.增值 = row.總價;
            // Overwrites 補助 even when the funding of the line is blank. That text is not stored
            // with the detail table, so the rows must come from the computation and not from the
            // saved table.
            if (isRealProperty(row.編號)) listed.補助 = row.lineFunding;
        } else {
            listed.減數 = -row.數量;
            listed.減值 = -row.總價;
        }
    }
    return list;
}

std::optional<Report> periodicReport(DataRoot& root, const ReportRequest& request, const DetailRows& detail) {
    std::map<std::string, Value> variables = headingVariables(request);
    // Blank cells are made for every option and saved after the switch, so only the balance
    // statement leaves figures in the print record.
    BalanceCells cells = periodic::blankCells(root);
    Transaction transaction(root);
    std::optional<Report> report;
    switch (request.option) {
        case ReportOption::Balance:
            // Has to run before the report is made, because it fills the cells that the report
            // prints. Heading variables already set win over figures of the same name.
            variables.merge(fillBalanceStatement(root, detail, cells));
            report = reportOf(root, "增減結存_私", RowSet::of(cells), variables);
            break;
        case ReportOption::ChangeList: {
            RowSet list(changeListOf(detail));
            // Saved before the list is moved into the report; the postings are read back from this
            // table.
            root.saveWorkTable(changeListTable, list);
            report = reportOf(root, "增減表_私b", std::move(list), variables);
            break;
        }
        case ReportOption::ClassList: report = reportOf(root, "明細_私", detail, variables); break;
        case ReportOption::ClassListWithFunding:
            report = reportOf(root, "明細_私經", detail, variables);
            break;
        // The workbook and no choice give no report, but the print record is still emptied and
        // committed.
        default: break;
    }
    saveCells(root, cells);
    transaction.commit();
    return report;
}

void writeDetailWorkbook(DataRoot& root, const DetailRows& detail) {
    root.files().replace(root.pathOf(detailWorkbook), tableWorkbookBytes(RowSet::over(detail)));
}

std::vector<periodic::Posting> postingsOfSavedList(DataRoot& root) {
    periodic::ChangeRows posted;
    // Before a list has ever been saved there is no table, and the postings are made from an empty
    // list.
    if (root.hasTable(changeListTable)) {
        for (const ChangeListRow& row : root.open<ChangeListRow>(changeListTable).rows()) {
            posted.push_back(postedRow(row));
        }
    }
    return periodic::postingsOf(posted);
}

}  // namespace vurevidi::private_school
