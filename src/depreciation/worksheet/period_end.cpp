#include "depreciation/worksheet/period_end.h"

#include <algorithm>

#include "common/sheet/table_workbook.h"
#include "depreciation/engine/builders.h"
#include "depreciation/engine/movable_figures.h"
#include "depreciation/engine/snapshots.h"

namespace vurevidi::worksheet {

std::string snapshotWorkbookOf(Period period) {
    std::string start = period.start.rocText();
    std::ranges::replace(start, '/', '-');
    return "old/New-" + start + ".xls";
}

void savePeriodEnd(DataRoot& root, const depreciation::IndexedRegister& assets, Period period,
                   const depreciation::AssetEntries& closing) {
    saveSnapshot(root, depreciation::closingSnapshot, closing);
    root.replaceFile(snapshotWorkbookOf(period),
                     tableWorkbookBytes(RowSet::over(closing), root.spareBuffer()));
    saveSnapshot(root, depreciation::openingSnapshot, 折舊計算_批次(assets, period.start.plusDays(-1)));
    updateSettings(root, [&](Settings& settings) { 有價證券(assets, period, settings); });
}

}  // namespace vurevidi::worksheet
