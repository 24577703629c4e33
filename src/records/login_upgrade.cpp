// What a password entry brings up to date. Rows marked deleted are upgraded like any other.
#include <string>
#include <unordered_map>
#include <vector>

#include "records/balances.h"
#include "records/combined.h"
#include "records/installation.h"
#include "records/lists.h"
#include "records/old_software.h"
#include "records/real.h"
#include "records/settings.h"
#include "records/starter.h"
#include "records/structure.h"

namespace vurevidi {
namespace {

/// Exactly the tables that the steps below change, and no other: a table that they leave alone may be
/// missing without harm.
void requireUpgradedTables(DataRoot& root) {
    std::string missing;
    const auto require = [&](std::string_view table) {
        if (!root.hasTable(table)) missing += (missing.empty() ? "" : "、") + std::string(table) + ".dbf";
    };
    for (const WorkArea area : workAreas) {
        const auto requireOfArea = [&](auto... table) { (require(table.path(area)), ...); };
        requireOfArea(catalogueTable, batchTable, holdingTable, reductionTable, valueChangeTable,
                      combinedTable, landTable, improvementTable, buildingTable);
    }
    for (const std::string_view table : {vendors.path, acquisitionMethods.path, softwareItems.path})
        require(table);
    if (!missing.empty()) {
        throw Error("找不到資料檔：" + missing +
                    "。這些資料檔須先更新才能開始作業；請將它們放回資料夾（例如由備份中取出）後再登入。");
    }
}

/// Replaces a text field of every row, without reading the rest of the rows.
template <class Rewrite>
void rewriteTexts(Dbf& table, std::string_view field, Rewrite rewrite) {
    const std::size_t position = table.find(field).value();
    for (std::size_t record = 0; record < table.size(); ++record) {
        const Text stored = table.get(record, position).text();
        if (const Text wanted = rewrite(stored); wanted != stored) table.set(record, position, wanted);
    }
}

/// Each table of an area is read, changed and let go before the next, so that an upgrade holds one at a
/// time however large the register; the transaction still saves them all together.
template <class... Tables>
void setAside(DataRoot& root, WorkArea area, const Tables&... tables) {
    (root.setAside(tables.path(area)), ...);
}

template <RowType Row>
void completeOne(DataRoot& root, const AreaTable<Row>& table, WorkArea area,
                 std::initializer_list<std::string_view> resized) {
    complete(root, table, area, resized);
    root.setAside(table.path(area));
}

/// Remarks moved from the batches to the holdings: each goes to the first holding of its batch.
void handRemarksToHoldings(const MovableTables& tables) {
    const Index<Holding, BatchKey> byBatch(tables.holdings,
                                           [](const Holding& holding) { return holding.inx; });
    for (const Batch& batch : tables.batches) {
        if (const auto first = byBatch.firstId(batch.inx); first && !batch.memo.isBlank()) {
            tables.holdings.update(*first, [&](Holding& holding) { holding.memo = batch.memo; });
        }
    }
}

/// Each batch keeps the life that the catalogue gave until now; only then is the catalogue corrected.
void giveBatchesTheirLives(const MovableTables& tables) {
    std::unordered_map<Text, RowId> firstBeginningWith;
    for (RowId id = 0; id < tables.catalogue.size(); ++id) {
        const Text number = tables.catalogue[id].編號.trimmed();
        for (std::size_t length = 0; length <= number.size(); ++length)
            firstBeginningWith.emplace(number.left(length), id);
    }
    for (RowId id = 0; id < tables.batches.size(); ++id) {
        const auto item = firstBeginningWith.find(tables.batches[id].編號.trimmed());
        if (item == firstBeginningWith.end()) continue;
        tables.batches.update(id, [&](Batch& batch) { batch.年限 = tables.catalogue[item->second].年限; });
    }
    if (!lifeCorrections.exists(tables.root)) return;
    for (const LifeCorrection& correction : lifeCorrections(tables.root, Marked::Shown)) {
        const auto item = firstBeginningWith.find(correction.編號.trimmed());
        if (item == firstBeginningWith.end()) continue;
        tables.catalogue.update(item->second, [&](CatalogueItem& row) { row.年限 = correction.年限; });
    }
}

/// The first code alone tells whether the three were added.
void addVehicleCodes(Table<CatalogueItem>& catalogue) {
    const std::vector<CatalogueItem> vehicles{{"401070101A", "大眾運輸之營業用大客車", 8, "輛"},
                                              {"401070404A", "警用巡邏車", 7, "輛"},
                                              {"401070404B", "偵緝（防）車", 7, "輛"}};
    if (catalogue.find([&](const CatalogueItem& item) { return item.編號.trimmedEquals(vehicles[0].編號); }))
        return;
    for (const CatalogueItem& vehicle : vehicles) catalogue.append(vehicle);
}

void upgradeMovables(DataRoot& root, WorkArea area) {
    const bool holdingsHadRemarks = findField(root.fieldsOf(holdingTable.path(area)), "memo").has_value();
    const bool batchesHadLives = findField(root.fieldsOf(batchTable.path(area)), "年限").has_value();
    completeOne(root, batchTable, area, {"新傳字", "新號", "廠商"});
    completeOne(root, holdingTable, area, {"使用", "保管", "原使"});
    completeOne(root, reductionTable, area, {"減傳字"});
    completeOne(root, valueChangeTable, area, {"增傳字"});
    // The combined table gains no field here: the conversion tells by their absence what it must work out.
    complete(root, combinedTable.path(area), {}, namedFields<CombinedRow>({"廠商"}));
    root.setAside(combinedTable.path(area));

    const MovableTables tables(root, area, Marked::Shown);
    if (!holdingsHadRemarks) {
        handRemarksToHoldings(tables);
        setAside(root, area, holdingTable, batchTable);
    }
    if (!batchesHadLives) {
        giveBatchesTheirLives(tables);
        setAside(root, area, batchTable);
    }
    addVehicleCodes(tables.catalogue);
    setAside(root, area, catalogueTable);
}

void upgradeRealProperty(DataRoot& root, WorkArea area) {
    completeOne(root, landTable, area, {"c05", "b01種", "a12單"});
    completeOne(root, improvementTable, area, {"鄉鎮"});
    completeOne(root, buildingTable, area, {"F03_1"});
}

/// "***" is what a number beyond 999 left in a field of three.
Text fourDigitVendorNumber(const Text& stored) {
    const Text number = stored.trimmed();
    if (number.isBlank() || number == "***") return {};
    return number.size() < 4 ? "0" + number : number;
}

/// The first vendor that has a number tells whether the numbers still have three digits.
void upgradeVendorNumbers(DataRoot& root) {
    complete(root, vendors, {"inx"});
    Table<Vendor>& list = vendors(root, Marked::Shown);
    const auto first = list.find([](const Vendor& vendor) { return !vendor.inx.isBlank(); });
    if (!first || list[*first].inx.trimmed().size() != 3) return;

    root.change(vendors.path, [](Dbf& table) { rewriteTexts(table, "inx", fourDigitVendorNumber); });
    for (const WorkArea area : workAreas) {
        for (const std::string& path : {batchTable.path(area), combinedTable.path(area)}) {
            root.change(path, [](Dbf& table) { rewriteTexts(table, "廠商", fourDigitVendorNumber); });
            root.setAside(path);
        }
    }
    Text number;
    list.updateIf([](const Vendor& vendor) { return vendor.inx.isBlank(); },
                  [&](Vendor& vendor) {
                      number = number.isBlank() ? nextVendorNumber(root) : vendorNumberAfter(number);
                      vendor.inx = number;
                  });
    for (const WorkArea area : workAreas) setAside(root, area, batchTable);
}

/// The usual acquisition method was once called 採購.
void renamePurchases(DataRoot& root) {
    const Text purchase = "購置", formerName = "採購";
    Table<AcquisitionMethod>& methods = acquisitionMethods(root, Marked::Shown);
    if (methods.empty()) methods.append({});
    if (methods[0].新因.trimmed().beginsWith(purchase)) return;

    methods.replace(0, {purchase});
    const auto renamed = [&](const Text& method) {
        return method.trimmed().beginsWith(formerName) ? purchase : method;
    };
    for (const WorkArea area : workAreas) {
        root.change(batchTable.path(area), [&](Dbf& table) { rewriteTexts(table, "新因", renamed); });
        setAside(root, area, batchTable);
    }
}

/// Before the subsidy had a field, an item with a funding source was subsidised in full.
void upgradeOldSchemeSoftware(DataRoot& root) {
    const bool hadSubsidies = findField(root.fieldsOf(softwareItems.path), "補金").has_value();
    complete(root, softwareItems, {"媒數", "新號"});
    if (hadSubsidies) return;
    softwareItems(root, Marked::Shown)
        .updateIf([](const SoftwareItem& item) { return !item.補助.isBlank(); },
                  [](SoftwareItem& item) { item.補金 = item.總價; });
}

std::vector<CategoryBalance> blankCategoryBalances() {
    std::vector<CategoryBalance> rows;
    for (const char* key : balanceCategoryKeys) rows.emplace_back().inx = key;
    return rows;
}

}  // namespace

void upgradeAfterLogin(DataRoot& root) {
    requireUpgradedTables(root);
    Transaction transaction(root);
    complete(root, settingsTable, {"b6", "校名"});
    for (const WorkArea area : workAreas) {
        upgradeMovables(root, area);
        upgradeRealProperty(root, area);
    }
    upgradeVendorNumbers(root);
    renamePurchases(root);
    upgradeOldSchemeSoftware(root);
    if (!districts.exists(root)) districts.write(root, starter::districts());
    if (!changePlan.exists(root)) changePlan.write(root, starter::planLines());
    transaction.commit();
}

void upgradeAfterEveryEntry(DataRoot& root) {
    Transaction transaction(root);
    // Every statement fills these two afresh, so nothing is lost with a missing one.
    if (!categoryBalances.exists(root)) categoryBalances.write(root, blankCategoryBalances());
    if (!balanceCells.exists(root)) balanceCells.write(root, {BalanceCells()});
    complete(root, categoryBalances);
    complete(root, balanceCells);

    const auto rebuildAll = [&](auto... table) { (rebuild(root, table), ...); };
    rebuildAll(softwareCatalogue, softwareBatches, softwareQueue, softwareHoldings, softwareReductions,
               softwareValueChanges);
    transaction.commit();
}

}  // namespace vurevidi
