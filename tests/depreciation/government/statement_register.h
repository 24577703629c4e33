#pragma once

#include "common/table/data_root.h"
#include "depreciation/engine/fund_kinds.h"
#include "depreciation/engine/small_register.h"
#include "depreciation/engine/snapshots.h"
#include "support/driver.h"

namespace vurevidi::government {

using depreciation::AssetEntries;
using depreciation::AssetEntry;
using depreciation::day;

/// A snapshot row of what is held; `減損` makes it one of what left.
inline AssetEntry held(const char* number, const char* serial, Decimal cost, Decimal accumulated,
                       Decimal ofMonth = 0, BatchKey inx = 0) {
    return {.編號 = number,
            .inx = inx,
            .序號 = serial,
            .金額 = cost,
            .本月折舊 = ofMonth,
            .累計折舊 = accumulated,
            .表單別 = depreciation::entry_kind::acquisition};
}

inline AssetEntry ofKind(AssetEntry entry, const Text& kind, const char* entered = nullptr) {
    entry.表單別 = kind;
    if (entered) entry.入帳日期 = day(entered);
    return entry;
}

inline AssetEntry fromSource(AssetEntry entry, const Text& source) {
    entry.來源 = source;
    entry.財產來源 = depreciation::fundKindOf(source);
    return entry;
}

/// A local unit's register, with the snapshots that a test writes by hand into its data root.
struct StatementRegister : depreciation::SmallRegister, test::Driver {
    StatementRegister() { policy.regime = Regime::Local; }

    void save(std::string_view snapshot, const AssetEntries& entries) {
        Transaction transaction(root);
        depreciation::saveSnapshot(root, snapshot, entries);
        transaction.commit();
    }

    void line(const char* number, const char* serial, const char* date, const Text& kind, Decimal amount,
              Decimal area = 0, const Text& funding = {}) {
        ledger.push_back({.編號 = number,
                          .序 = serial,
                          .s1 = day(date),
                          .s3 = area,
                          .s4 = amount,
                          .s5 = funding,
                          .s6 = kind});
    }

    /// Writes the register into the data root as work area 1.
    void store() {
        storeIn(root);
        updateSettings(root, [](Settings& unit) { unit.地 = true; });
    }
};

}  // namespace vurevidi::government
