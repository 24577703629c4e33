#pragma once

#include <array>
#include <span>

#include "reports/periodic/cell_fills.h"
#include "reports/periodic/headings.h"

/// The statements that the clerk can choose from, as one table.
namespace vurevidi::periodic {

/// The groups in which the screen offers them.
enum class StatementGroup { Lists, Balances, Classifications, Catalogues, Summaries, Details };

/// What is built and printed.
enum class Content { ChangeList, Balances, CatalogueByLevel, CatalogueByNumber, DetailList, ValueSummary };

/// The period heading `年`.
enum class Heading {
    /// "中華民國 0114/01/01 起至 0114/03/31 止", or the one day alone.
    Span,
    /// "114 年度第一期  (0114/01/01 起至 0114/03/31 止)".
    NumberedPeriod,
    /// The next three describe the state at one date: "中華民國 0114/12/31 止",
    AtEnd,
    /// "至中華民國 0114/12/31 止",
    UpToEnd,
    /// and "中華民國 114 年度".
    YearOfEnd,
};

/// The year heading `季`: none, "114 年度" or "114 年度第一季".
enum class YearHeading { None, Year, Quarter };

/// What a statement writes into the securities figures of the settings.
enum class SecuritiesFigures { Untouched, Flows, Closing };

enum class Offered { Everywhere, OutsideGeneralProperty, Never };

/// One layout, or one for each work area or each paper.
struct Layouts {
    enum class By { Nothing, Area, CataloguePaper, SummaryPaper };

    Layouts(const char* only) : names{only} {}
    Layouts(By by, std::array<const char*, 3> names) : by(by), names(names) {}

    By by = By::Nothing;
    std::array<const char*, 3> names;
};

/// How a balance statement divides the property, and which cells it prints it in.
struct BalanceForm {
    Breakdown breakdown;
    const CellFill& fill;
};

struct StatementOption {
    /// The layout variable `G`.
    int number;
    StatementGroup group;
    const char* caption;
    Layouts layouts;
    Content content;
    /// Null when the layout has its own.
    Text (*title)(PeriodKind) = nullptr;
    const BalanceForm* form = nullptr;
    Heading heading = Heading::Span;
    YearHeading yearHeading = YearHeading::None;
    SecuritiesFigures securities = SecuritiesFigures::Untouched;
    /// A list in the groups of a private school's accounts, which the accounting export posts.
    bool privateSchoolList = false;
    Offered offered = Offered::Everywhere;

    bool isOfferedIn(WorkArea area) const;
    bool describesOneDate() const { return heading >= Heading::AtEnd; }
};

/// By number, from 1.
std::span<const StatementOption> statementOptions();
const StatementOption& statementOption(int number);

}  // namespace vurevidi::periodic
