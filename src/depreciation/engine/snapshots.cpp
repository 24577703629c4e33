/*
 * Names, stores and reads back the entry tables that period figures are summed from; a save
 * replaces the whole table of that name.
 */
#include "depreciation/engine/snapshots.h"

#include "common/table/table.h"
#include "common/value/error.h"

namespace vurevidi::depreciation {

std::string monthEndSnapshot(int month) {
    return std::string(closingSnapshot) + Text::zeroLed(month, 2).utf8();
}

// A one-month period reads the closing table and ignores `month`; in the longer modes month 2 gets
// the suffix "02".
std::string snapshotOfMonth(PeriodMode mode, int month) {
    return mode == PeriodMode::Month ? std::string(closingSnapshot) : monthEndSnapshot(month);
}

void saveSnapshot(DataRoot& root, std::string_view snapshot, const AssetEntries& entries) {
    root.replaceTable(snapshot, RowSet::over(entries));
}

const AssetEntries& readSnapshot(DataRoot& root, std::string_view snapshot) {
    if (!root.hasTable(snapshot)) {
        throw Error("找不到折舊資料檔 " + std::string(snapshot) + "，請先執行「個別財產折舊計算」。");
    }
    return root.open<AssetEntry>(snapshot).rows();
}

}  // namespace vurevidi::depreciation
