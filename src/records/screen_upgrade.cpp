// What is brought up to date when a work screen opens.
#include "records/installation.h"
#include "records/movable.h"
#include "records/old_software.h"
#include "records/real.h"
#include "records/scrapping_queue.h"
#include "records/structure.h"

namespace vurevidi {

void upgradeMovableTables(DataRoot& root, WorkArea area) {
    // Fields that are missing are the login's to add, because it fills them too.
    const auto resize = [&]<class Row>(AreaTable<Row> table, std::initializer_list<std::string_view> fields) {
        complete(root, table.path(area), {}, namedFields<Row>(fields));
    };
    Transaction transaction(root);
    resize(batchTable, {"補單"});
    resize(holdingTable, {"地點", "移號"});
    resize(reductionTable, {"單價", "減號"});
    resize(valueChangeTable, {"增號"});
    transaction.commit();
}

void upgradeRealTables(DataRoot& root, WorkArea area) {
    Transaction transaction(root);
    complete(root, landTable, area,
             {"b01號", "a09子", "a09母", "b05a", "b05", "a13", "b02a", "c01", "c012", "c013", "c01a"});
    complete(root, improvementTable, area);
    complete(root, buildingTable, area, {"G013", "編號", "H03", "H04"});
    if (!root.read(ledgerTable.path(area)).has("ss")) complete(root, ledgerTable, area, {"s4"});
    transaction.commit();
}

void upgradeOldSchemeItems(DataRoot& root) {
    // The items' table was once shipped with twenty fields, before the custodian had a unit; the login adds
    // the fields after it.
    constexpr std::size_t shippedFields = 20;
    if (root.fieldsOf(softwareItems.path).size() != shippedFields) return;
    Transaction transaction(root);
    complete(root, softwareItems.path, namedFields<SoftwareItem>({"保管單位"}), {});
    transaction.commit();
}

void upgradeScrappingQueue(DataRoot& root, WorkArea area) {
    Transaction transaction(root);
    complete(root, scrappingQueue, area, {"列印"});
    // The mark was once a number.
    scrappingQueue(root, area, Marked::Shown)
        .updateIf([](const ScrapProposal& row) { return row.列印 != "*"; },
                  [](ScrapProposal& row) { row.列印 = {}; });
    transaction.commit();
}

}  // namespace vurevidi
