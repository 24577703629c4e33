#pragma once

#include <map>
#include <vector>

#include "records/real.h"

namespace vurevidi::sample {

/// A change in the books of an item after its registration.
struct LaterEntry {
    Date date;
    Text summary;
    Decimal area, amount;
    Text funding = "校務基金";
};

/// What tells one real-property item from another; its other fields are the same for the whole campus.
struct Premises {
    Text number, name;
    Date acquired;
    Decimal area, cost;
    Text funding = "校務基金";
    /// Where depreciation reads the origin of land and buildings.
    Text origin = {};
    std::vector<LaterEntry> changes = {};
    /// When it left the register, if it did.
    Date reduced = {};
};

/// Registers real property in one work area.
class Estate {
public:
    Estate(DataRoot& root, WorkArea area) : tables_(root, area), catalogue_(tables_.catalogue) {}

    /// Appends the item to the table of its number, and its lines to the ledger.
    void add(const Premises& premises);

private:
    /// Returns the ledger balance.
    Decimal writeLedger(const Premises& premises, const Text& serial);

    RealTables tables_;
    CatalogueIndex catalogue_;
    std::map<Text, int> highestSerials_;
};

}  // namespace vurevidi::sample
