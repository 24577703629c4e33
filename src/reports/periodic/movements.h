#pragma once

#include <cstdint>
#include <vector>

#include "reports/periodic/look_ups.h"

/// The register as one stream of signed, dated movements. Balances, catalogues and exchange files are sums
/// over it.
namespace vurevidi::periodic {

/// A holding's registration, a reduction, a value change or a ledger line. It points into the register.
struct Movement {
    const Text* 編號 = nullptr;
    Date date;
    /// Negative for what leaves. A value change has no count, and only real property has an area.
    std::int64_t count = 0;
    Decimal value, area;
    /// False for a ledger line that registers or removes its item with neither amount nor area: the balance
    /// then shows the item as if it had always, or never, been there.
    bool countIsFlow = true;
    /// The batch of a movable; 0 for a ledger line.
    BatchKey inx = 0;
    /// Null for a movable.
    const LedgerLine* line = nullptr;

    /// What has no date is older than every period, even than one without a start.
    bool isOnOrAfter(Date start) const { return !date.isEmpty() && date >= start; }
};

using Movements = std::vector<Movement>;

/// Which rows of the register count, and how exactly.
struct Admission {
    /// Movables count only when the catalogue has their number. Ledger lines never need it.
    bool needsCatalogue = true;
    /// Of several holdings with one number and first serial, only the first counts.
    bool oneHoldingPerKey = true;
    /// The value of each movement is rounded to whole 元.
    bool wholeValues = true;
    bool takesUndatedMovables = true;
    bool takesUndatedLedgerLines = false;
};

/// All that happened up to and including `end`; nothing when `end` is empty.
Movements movementsUpTo(const IndexedRegister& assets, Date end, const Admission& admission = {});

}  // namespace vurevidi::periodic
