#pragma once

#include <vector>

#include "records/stored_table.h"

/// The small lists that the entry screens offer and extend. Each serves all work areas.
namespace vurevidi {

/// A row without a name counts as removed (table b2).
struct Vendor {
    /// Four digits. Batches name their vendor by it.
    Text inx;
    /// Name, two telephones, fax and contact person.
    Text 廠商, 電一, 電二, 傳真, 連絡;

    Fields fields() const {
        return {FIELD(inx, 4),   FIELD(廠商, 50), FIELD(電一, 20),
                FIELD(電二, 20), FIELD(傳真, 20), FIELD(連絡, 20)};
    }
};

/// Batches and ledger lines hold a copy of the text. A blank row counts as removed (table f1).
struct FundingSource {
    Text 補助;

    Fields fields() const { return {FIELD(補助, 60)}; }
};

/// The first row is 購置 (table f2).
struct AcquisitionMethod {
    Text 新因;

    Fields fields() const { return {FIELD(新因, 10)}; }
};

/// A name that can stand in the seal row of a list (table f3).
struct SealName {
    Text 用印;

    Fields fields() const { return {FIELD(用印, 16)}; }
};

inline constexpr StoredTable<Vendor> vendors{"dbf/b2"};
inline constexpr StoredTable<FundingSource> fundingSources{"dbf/f1"};
inline constexpr StoredTable<AcquisitionMethod> acquisitionMethods{"dbf/f2"};
inline constexpr StoredTable<SealName> sealNames{"dbf/f3"};

/// Each appends the text unless it is blank or listed already, and returns whether it did.
bool addFundingSource(DataRoot& root, const Text& source);
bool addAcquisitionMethod(DataRoot& root, const Text& method);

/// Every listed source once, in ascending order.
std::vector<Text> fundingSourceChoices(DataRoot& root);

/// One more than the highest number that a vendor has or a batch of any work area names, so that the batches
/// of a removed vendor never show another. Throws `Error` when the numbers are used up.
Text nextVendorNumber(DataRoot& root);
/// The number after `number`, with the same limit.
Text vendorNumberAfter(const Text& number);

/// Appends a row with the typed text, unless that is blank or listed already. Returns whether it did.
template <RowType Row>
bool appendUnlessListed(Table<Row>& list, Text Row::*text, const Text& typed) {
    Row row;
    const Text stored = typed.trimmed().left(layoutOf<Row>().specOf(&row, &(row.*text)).width);
    const auto holdsIt = [&](const Row& listed) { return (listed.*text).trimmedEquals(stored); };
    if (stored.isBlank() || list.find(holdsIt)) return false;
    row.*text = stored;
    list.append(row);
    return true;
}

}  // namespace vurevidi
