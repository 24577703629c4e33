#pragma once

#include <cstdint>
#include <optional>

#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "records/settings.h"

/// A period's figures for one class of movables; `類別` is a class code as `isOfClass` reads it. What takes
/// the root is read from the snapshots, which must be those of the period. Decreases come out positive.
namespace vurevidi::depreciation {

/// Units held before the date, added in the period, and reduced in it.
std::int64_t 結存數量35_上期(const IndexedRegister& assets, Date date, const Text& 類別);
std::int64_t 結存數量35_本期增加(const IndexedRegister& assets, Period period, const Text& 類別);
std::int64_t 結存數量35_本期減少(const IndexedRegister& assets, Period period, const Text& 類別);
/// Units in the closing snapshot.
std::int64_t 結存數量35_本期(DataRoot& root, const Text& 類別);

/// The cost of the acquisitions and of the increases of value, each in whole 元. A source is compared in its
/// first eight bytes.
Decimal 結存價值35_本期增加(const IndexedRegister& assets, const Text& 類別, Period period);
Decimal 結存價值35_本期增加_來源(const IndexedRegister& assets, const Text& 類別, Period period,
                                 const Text& 來源);

/// The book value of the reductions, and the cost of the decreases of value. A source is compared with the
/// fund kind, in its first eight bytes. `since` leaves out the months that end before it.
Decimal 結存價值35_本期減少(DataRoot& root, const Text& 類別, Period period,
                            PeriodMode mode = PeriodMode::Month, Date since = {});
Decimal 結存價值35_本期減少_來源(DataRoot& root, const Text& 類別, Period period, const Text& 來源,
                                 PeriodMode mode = PeriodMode::Month);

/// The same for what the unit holds as its own: property sources that are neither custodial nor deferred
/// (`isOwnSource`), the holding's for an addition and the entry's for a decrease.
Decimal 結存價值35_本期增加_自有(const IndexedRegister& assets, const Text& 類別, Period period);
Decimal 結存價值35_本期減少_自有(DataRoot& root, const Text& 類別, Period period,
                                 PeriodMode mode = PeriodMode::Month, Date since = {});

/// Opening book value − closing book value + additions − decreases, the decreases always being those of the
/// closing snapshot. The book values go by the whole source.
Decimal 結存價值35_本期折舊(DataRoot& root, const IndexedRegister& assets, const Text& 類別, Period period,
                            const std::optional<Text>& 來源 = {});

/// Sets the period's securities figures `m11` to `m32`:
///
///     updateSettings(root, [&](Settings& settings) { 有價證券(assets, period, settings); });
void 有價證券(const IndexedRegister& assets, Period period, Settings& settings);

}  // namespace vurevidi::depreciation
