/*
 * Holds the table of statements, from which the screen offers its choices and buildStatement takes
 * its instructions. Each entry joins a number and a group to the content, layouts, title, headings
 * and, for balance statements, the form that says how property is divided and which cells it
 * fills. Entries are looked up by position, so their order is part of the contract. The table is
 * constant and lives as long as the program, which is why references and pointers to its entries
 * can be kept.
 */
#include "reports/periodic/statement_options.h"

#include <vector>

namespace vurevidi::periodic {
namespace {

using Group = StatementGroup;
using By = Layouts::By;

// The forms are shared: options point to them, so a change to one alters every statement that uses
// it. This one serves options 5, 7, 9 and 11.
const BalanceForm standardForm{{}, g57};
// Divides the property as the standard form does, and differs only in the cell fill; option 19
// uses it.
const BalanceForm mergedBuildingsForm{{}, g57WithDormitoriesAsOffices};
const BalanceForm preciousForm{{.preciousClass504 = true}, g57};
// The finest division, with computers and motorcycles split off and class 504 as precious. Options
// 6, 10, 15, 16 and 24 use it, so both balances and summaries depend on it.
const BalanceForm finestForm{
    {.splitOff = {Category::Computers, Category::Motorcycles}, .preciousClass504 = true}, g6};
// Splits off motorcycles but not computers, for options 8 and 22.
const BalanceForm subtotalledForm{{.splitOff = Category::Motorcycles}, g8};
const BalanceForm privateSchoolForm{{.transportIsMiscellaneous = true}, g12};

// Ignores the period kind, so option 6 has the same title for a month and a year. The parameter is
// there to fit the title pointer of StatementOption.
Text fixedBalanceTitle(PeriodKind) {
    return "增減結存報表";
}

// clang-format off
const std::vector<StatementOption> options{
    {1, Group::Lists, "A4 規格", "增減表a", Content::ChangeList, listTitle},
    {2, Group::Lists, "A3 規格", "增減表a3a", Content::ChangeList, listTitle, nullptr, Heading::NumberedPeriod},
    {.number = 3, .group = Group::Lists, .caption = "私立學校", .layouts = "增減表_私a",
     .content = Content::ChangeList, .title = listTitle, .privateSchoolList = true, .offered = Offered::Never},
    {4, Group::Lists, "zu縣", "增減表_花", Content::ChangeList, listTitle, nullptr, Heading::NumberedPeriod},
    {5, Group::Balances, "A4 規格", {By::Area, {"增減結存", "增減結存_耗", "增減結存"}}, Content::Balances,
     balanceTitle, &standardForm, Heading::Span, YearHeading::None, SecuritiesFigures::Flows},
    {6, Group::Balances, "A3 規格", "增減結存_a3", Content::Balances, fixedBalanceTitle, &finestForm,
     Heading::Span, YearHeading::Year},
    {7, Group::Balances, "無數量", "增減結存_數", Content::Balances, balanceTitle, &standardForm},
    {8, Group::Balances, "dad", "增減結存_法", Content::Balances, balanceTitle, &subtotalledForm},
    {9, Group::Classifications, "A4 規格", "增減結存_量", Content::Balances, classificationTitle, &standardForm},
    {10, Group::Classifications, "A3 規格", "增減結存_小計", Content::Balances, classificationReportTitle,
     &finestForm, Heading::Span, YearHeading::Quarter},
    {11, Group::Classifications, "zu縣", "zu_量值統計", Content::Balances, nullptr, &standardForm,
     Heading::NumberedPeriod},
    {.number = 12, .group = Group::Balances, .caption = "私立學校", .layouts = "增減結存_私",
     .content = Content::Balances, .title = balanceTitle, .form = &privateSchoolForm, .offered = Offered::Never},
    {13, Group::Catalogues, "A4 規格", "目錄_財產", Content::CatalogueByLevel},
    {14, Group::Catalogues, "至編號", {By::CataloguePaper, {"目錄_財產號", "目錄_財產號A3", "目錄_財產號基金"}},
     Content::CatalogueByNumber},
    {15, Group::Summaries, "A4 規格", {By::Area, {"目錄_總表A", "目錄_總表A", "目錄_總表b"}}, Content::Balances,
     nullptr, &finestForm, Heading::AtEnd, YearHeading::None, SecuritiesFigures::Closing},
    {16, Group::Summaries, "含小計", "目錄_總表小計A", Content::Balances, nullptr, &finestForm, Heading::AtEnd},
    {17, Group::Catalogues, "盤存報告", "目錄_盤存", Content::CatalogueByNumber, nullptr, nullptr,
     Heading::UpToEnd},
    {18, Group::Details, "zi縣", "明細_zi", Content::DetailList},
    {19, Group::Classifications, "zi縣", "增減結存_zi", Content::Balances, classificationTitle,
     &mergedBuildingsForm},
    {20, Group::Summaries, "量值總目錄", {By::SummaryPaper, {"目錄_總a4", "目錄_總a3"}}, Content::ValueSummary,
     nullptr, nullptr, Heading::YearOfEnd},
    {21, Group::Lists, "B4 規格", "增減表b4", Content::ChangeList, listTitle},
    {22, Group::Balances, "B4 規格", "增減結存B4", Content::Balances, balanceTitle, &subtotalledForm},
    {.number = 23, .group = Group::Balances, .caption = "珍貴財產", .layouts = "增減結存珍",
     .content = Content::Balances, .title = balanceTitle, .form = &preciousForm,
     .offered = Offered::OutsideGeneralProperty},
    {24, Group::Classifications, "ruz", "增減結存_屏", Content::Balances, classificationTitle, &finestForm},
};
// clang-format on

}  // namespace

// Option 23 is refused in the general area and offered in the others; options 3 and 12 are offered
// in none, though statementOption still finds them.
bool StatementOption::isOfferedIn(WorkArea area) const {
    return offered == Offered::Everywhere ||
           (offered == Offered::OutsideGeneralProperty && area != WorkArea::General);
}

std::span<const StatementOption> statementOptions() {
    return options;
}

// Number n must stand at position n - 1, so the table can have no gaps and a new option goes at
// the end. Number 24 gives the last entry; 0 and 25 throw, as 0 - 1 turns into a huge index.
const StatementOption& statementOption(int number) {
    return options.at(number - 1);
}

}  // namespace vurevidi::periodic
