#include "shell/maintenance/clean_up.h"

#include <optional>

#include "records/lists.h"
#include "records/movable.h"

namespace vurevidi::shell {
namespace {

/// All that is needed of a row of the register here, so that leaving the screen does not read them whole.
struct NumberedRow {
    Text 編號;

    Fields fields() const { return {FIELD(編號, 11)}; }
};

template <RowType Row>
void removeRowsWithout(Table<Row>& table, Text Row::*text) {
    table.removeIf([text](const Row& row) { return (row.*text).isBlank(); });
}

/// Runs before any vendor is removed, so that the numbers of those that go still count.
void numberNewVendors(DataRoot& root) {
    std::optional<Text> number;
    vendors(root).updateIf(
        [](const Vendor& vendor) { return vendor.inx.isBlank() && !vendor.廠商.isBlank(); },
        [&](Vendor& vendor) {
            number = number ? vendorNumberAfter(*number) : nextVendorNumber(root);
            vendor.inx = *number;
        });
}

}  // namespace

void cleanUpTables(DataRoot& root, WorkArea area) {
    Transaction transaction(root);
    for (const std::string& table : {holdingTable.path(area), reductionTable.path(area),
                                     valueChangeTable.path(area), batchTable.path(area)}) {
        removeRowsWithout(root.open<NumberedRow>(table), &NumberedRow::編號);
    }
    numberNewVendors(root);
    removeRowsWithout(vendors(root), &Vendor::廠商);
    removeRowsWithout(fundingSources(root), &FundingSource::補助);
    removeRowsWithout(catalogueTable(root, area), &CatalogueItem::品名);
    transaction.commit();
}

}  // namespace vurevidi::shell
