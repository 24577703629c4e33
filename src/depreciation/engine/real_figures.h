#pragma once

#include "common/table/data_root.h"
#include "depreciation/engine/period.h"

/// A period's figures for real property. All but the additions are read from the snapshots, which must be
/// those of the period. Decreases come out positive.
namespace vurevidi::depreciation {

/// Book values at the period's end (本期) and before its start (上期).
Decimal 價值計算_土地_本期(DataRoot& root);
Decimal 價值計算_土地_上期(DataRoot& root);
Decimal 價值計算_土改_本期(DataRoot& root);
Decimal 價值計算_土改_上期(DataRoot& root);
Decimal 價值計算_辦公房屋_本期(DataRoot& root);
Decimal 價值計算_辦公房屋_上期(DataRoot& root);
Decimal 價值計算_宿舍_本期(DataRoot& root);
Decimal 價值計算_宿舍_上期(DataRoot& root);
Decimal 價值計算_建築其他_本期(DataRoot& root);
Decimal 價值計算_建築其他_上期(DataRoot& root);

/// Acquisitions and increases of value in the ledger of the general property, whichever area is chosen.
Decimal 土地_本期增加(DataRoot& root, Period period);
Decimal 土改_本期增加(DataRoot& root, Period period);
Decimal 房屋及建築_本期增加(DataRoot& root, Period period);

Decimal 土改_本期折舊(DataRoot& root, PeriodMode mode = PeriodMode::Month);
Decimal 房屋及建築_本期折舊(DataRoot& root, PeriodMode mode = PeriodMode::Month);
Decimal 房屋及建築_本期折舊_辦公房屋(DataRoot& root, PeriodMode mode = PeriodMode::Month);

/// The book value of every decrease and every negative line in each month's snapshot, whatever its date.
Decimal 土改_本期減少(DataRoot& root, PeriodMode mode = PeriodMode::Month);
Decimal 房屋及建築_本期減少(DataRoot& root, PeriodMode mode = PeriodMode::Month);

}  // namespace vurevidi::depreciation
