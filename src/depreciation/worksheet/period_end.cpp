/*
 * Saves what a period's run leaves beside its worksheet. One overload moves in tables and workbook
 * bytes made beforehand; the other makes them from the closing entries while a second thread works
 * out the opening ones. Both write the closing snapshot, its workbook and the opening snapshot,
 * and then the securities figures in the settings.
 */
#include "depreciation/worksheet/period_end.h"

#include <algorithm>

#include "common/sheet/table_workbook.h"
#include "common/value/threads.h"
#include "depreciation/engine/builders.h"
#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/snapshots.h"

namespace vurevidi::worksheet {

std::string snapshotWorkbookOf(Period period) {
    std::string start = period.start.rocText();
    // A slash would split the file name into folders, so 0110/05/01 becomes 0110-05-01.
    std::ranges::replace(start, '/', '-');
    return "old/New-" + start + ".xls";
}

depreciation::AssetEntries openingEntriesOf(const depreciation::IndexedRegister& assets, Period period) {
    // A period that starts on 1 May opens with the entries as of 30 April.
    return 折舊計算_批次(assets, period.start.plusDays(-1));
}

std::string snapshotWorkbookBytes(const depreciation::AssetEntries& closing, std::string room) {
    return tableWorkbookBytes(RowSet::over(closing), std::move(room));
}

namespace {

void saveSecurities(DataRoot& root, const depreciation::IndexedRegister& assets, Period period) {
    updateSettings(root, [&](Settings& settings) { 有價證券(assets, period, settings); });
}

}  // namespace

void savePeriodEnd(DataRoot& root, const depreciation::IndexedRegister& assets, Period period,
                   PeriodEnd end) {
    // `closing` and `opening` must both be filled by now; their tables are moved out of `end`.
    root.replaceTable(depreciation::closingSnapshot, std::move(*end.closing));
    root.replaceFile(snapshotWorkbookOf(period), std::move(end.closingWorkbook));
    root.replaceTable(depreciation::openingSnapshot, std::move(*end.opening));
    saveSecurities(root, assets, period);
}

void savePeriodEnd(DataRoot& root, const depreciation::IndexedRegister& assets, Period period,
                   const depreciation::AssetEntries& closing) {
    // The opening entries are worked out beside the closing snapshot and workbook. Each snapshot waits for
    // the commit on the disk, which begins on it while the rest is made.
    depreciation::AssetEntries opening;
    {
        WorkBeside workingOut([&] { opening = openingEntriesOf(assets, period); });
        saveSnapshot(root, depreciation::closingSnapshot, closing);
        root.setAside(depreciation::closingSnapshot);
        root.replaceFile(snapshotWorkbookOf(period), snapshotWorkbookBytes(closing, root.spareBuffer()));
        // The other thread writes `opening`, so nothing may read it before this wait is over.
        workingOut.wait();
    }
    saveSnapshot(root, depreciation::openingSnapshot, opening);
    root.setAside(depreciation::openingSnapshot);
    saveSecurities(root, assets, period);
}

}  // namespace vurevidi::worksheet
