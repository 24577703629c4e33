#pragma once

#include <optional>

#include "common/report/printout.h"
#include "common/report/report.h"
#include "common/table/data_root.h"
#include "reports/periodic/headings.h"

/// Two statements of the current work area that are built from arguments, without a screen. They are narrower
/// than the screen's, and differ from them on purpose.
///
/// `dd1` and `dd2` are the period, `dd3` the form number, `z` the number of a `PeriodKind` and `年` the
/// period heading. `y` is 1 for a preview and 0 for the printer; any other value builds the tables and prints
/// nothing.
namespace vurevidi::periodic {

/// The increase/decrease list, without unit prices, funding sources and remarks. `g` only reaches the layout.
std::optional<Printout> 增減表a(DataRoot& root, Date dd1, Date dd2, const Text& dd3, int y, int z,
                                const Text& 年, int g, bool 印);

/// "增減結存月報表" and the like; "增減結存統計報表" for a period of no fixed length.
Text statisticalTitle(PeriodKind kind);

/// A print kind of the balance statements that are built from arguments: its layout and its title.
struct BalanceKind {
    int g;
    const char* layout;
    Text (*title)(PeriodKind);
};

/// 2 the balance statement, 3 the classification statement, 4 the balance statement without quantities;
/// null for any other kind, which prints nothing.
const BalanceKind* balanceKindOf(int g);

/// `g` is 2 for the balance statement, 3 for the classification statement and 4 for the balance statement
/// without quantities; any other value prints nothing.
std::optional<Printout> 增減結存a(DataRoot& root, Date dd1, Date dd2, const Text& dd3, int y, int z,
                                  const Text& 年, int g);

}  // namespace vurevidi::periodic
