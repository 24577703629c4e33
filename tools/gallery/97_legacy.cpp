/*
 * Prints the combined table's reports directly through their functions instead of through a
 * screen. Both tours rebuild the table from the register before they ask for a report, so either
 * can run alone under a filter. The reports come back as optional values, and the tours differ in
 * whether an empty one is skipped or ends the tour with an exception.
 */
#include "gallery.h"
#include "legacy/balance_statements.h"
#include "legacy/catalogues.h"
#include "legacy/change_lists.h"
#include "legacy/handover_list.h"
#include "legacy/ledgers.h"
#include "legacy/scrapped_lists.h"
#include "legacy/vouchers.h"
#include "shell/maintenance/combined_rebuild.h"

namespace vurevidi::test {
namespace {

/// The vouchers and lists of the combined table, over the table rebuilt from the sample register.
TEST_F(Gallery, LegacyPrograms) {
    // An empty result throws from value() and fails the tour, so this is for reports that the
    // sample register must be able to fill.
    const auto printOut = [&](std::optional<Printout> printout) {
        print(std::move(printout.value().report));
    };
    using namespace legacy;
    shell::rebuildCombinedTable(root, WorkArea::General);
    // ROC years are 1911 behind the common era, so the range is 2011 to 2031 and reaches beyond
    // the sample's latest entries of 0114.
    const Date first = Date::roc(100, 1, 1), last = Date::roc(120, 12, 31);
    for (const VoucherKind kind : {VoucherKind::increase, VoucherKind::reduction, VoucherKind::valueChange,
                                   VoucherKind::transferOut, VoucherKind::transfer}) {
        // Unlike printOut, this passes over a voucher kind that yields no report.
        if (auto report =
                voucherReport(root, WorkArea::General, {.kind = kind, .firstDay = first, .lastDay = last}))
            print(std::move(*report));
    }
    if (auto report = voucherReport(root, WorkArea::General,
                                    {.firstDay = first, .lastDay = last, .withHeadSeal = true}))
        print(std::move(*report));
    for (const ChangeListKind kind :
         {ChangeListKind::plain, ChangeListKind::privateSchool, ChangeListKind::a3})
        printOut(changeListReport(
            root, WorkArea::General,
            {.kind = kind, .firstDay = first, .lastDay = last, .heading = "中華民國100年至120年"}));

    for (const bool byUnit : {false, true})
        printOut(movementLedgerReport(root, WorkArea::General, {.byUnit = byUnit}));
    const Text heading = "中華民國100年1月1日至120年12月31日";
    printOut(scrappableReport(root, WorkArea::General, {.lastDay = last, .heading = heading}));
    for (const bool byCustodian : {false, true})
        printOut(scrappedReport(
            root, WorkArea::General,
            {.firstDay = first, .lastDay = last, .byCustodian = byCustodian, .heading = heading}));
    for (const CatalogueKind kind :
         {CatalogueKind::byLevel, CatalogueKind::byNumber, CatalogueKind::inventory})
        printOut(catalogueReport(root, WorkArea::General,
                                 {.kind = kind, .period = {first, last}, .heading = heading}));
    printOut(handoverReport(root, WorkArea::General, {.term = {first, last}, .heading = heading}));
}

/// The balance statements of the combined table, over the same table, for one year.
TEST_F(Gallery, LegacyBalanceStatements) {
    using namespace legacy;
    shell::rebuildCombinedTable(root, WorkArea::General);
    const BalanceStatementRequest year{.dd1 = Date::roc(113, 1, 1),
                                       .dd2 = Date::roc(113, 12, 31),
                                       .z = 4,
                                       .年 = "中華民國113年1月1日至113年12月31日"};
    // Copies the year's request and changes only g, so one call's choice doesn't carry over to the
    // next. An empty report is skipped.
    const auto printed = [&](BalanceStatementKind kind, int g) {
        BalanceStatementRequest request = year;
        request.g = g;
        if (auto report = balanceStatement(root, kind, request).report) print(std::move(*report));
    };
    for (const int g : {2, 3, 4}) printed(BalanceStatementKind::general, g);
    printed(BalanceStatementKind::privateSchool, 2);
    // The precious property's statement over the precious area's own table.
    shell::rebuildCombinedTable(root, WorkArea::Precious);
    // balanceStatement takes no work area, unlike the reports of the tour above, so the area is
    // chosen in the settings. It goes back to the general area before the sub-row statements.
    chooseArea(WorkArea::Precious);
    printed(BalanceStatementKind::precious, 2);
    chooseArea(WorkArea::General);
    printed(BalanceStatementKind::subRows, 3);
    printed(BalanceStatementKind::subRowsByRegulation, 2);
}

}  // namespace
}  // namespace vurevidi::test
