// What every start does: a new installation, or the upgrade of the settings.
#include <algorithm>
#include <map>
#include <string>

#include "records/board.h"
#include "records/combined.h"
#include "records/configuration.h"
#include "records/installation.h"
#include "records/lists.h"
#include "records/old_software.h"
#include "records/real.h"
#include "records/scrapping_queue.h"
#include "records/settings.h"
#include "records/sources.h"
#include "records/starter.h"
#include "records/structure.h"

namespace vurevidi {
namespace {

/// The settings that do not begin blank, in a new table and in one that gains their field.
std::map<std::string, Value> initialSettings(DataRoot& root) {
    // On a new installation the configuration file is written only after this, so its defaults
    // apply unless someone put a file there beforehand.
    return {{"通訊", loadConfiguration(root).通訊},
            {"上傳", "A:\\"},
            {"標", 1},
            {"基金", "校務基金"},
            {"主會", 1}};
}

/// The tables of a new installation by path, apart from those that any login supplies.
std::map<std::string, RowSet> firstTables(DataRoot& root) {
    std::map<std::string, RowSet> tables;
    const auto add = [&]<class Row>(StoredTable<Row> table, std::vector<Row> rows = {}) {
        tables.emplace(table.path, std::move(rows));
    };
    const auto addToEachArea = [&]<class Row>(AreaTable<Row> table) {
        for (const WorkArea area : workAreas) tables.emplace(table.path(area), std::vector<Row>());
    };

    Settings settings;
    // Set by field name, so that a new table and an upgraded one draw on the same list of values.
    for (const auto& [field, value] : initialSettings(root)) setField(settings, field, value);
    add(settingsTable, {settings});
    add(landCodes, starter::landCodes());
    add(generalCodes, starter::generalCodes());
    add(softwareCatalogue, starter::softwareCatalogue());
    for (const WorkArea area : workAreas) tables.emplace(catalogueTable.path(area), starter::catalogue(area));

    const auto addEmpty = [&](auto... table) { (add(table), ...); };
    // `acquisitionMethods` may start without rows: `upgradeAfterLogin` puts 購置 into its first row
    // when it finds the table empty.
    addEmpty(vendors, fundingSources, acquisitionMethods, sealNames, boardMembers, softwareTitles,
             softwareItems, lifeCorrections, propertySources, unitSources);
    const auto addEmptyToEachArea = [&](auto... table) { (addToEachArea(table), ...); };
    addEmptyToEachArea(batchTable, holdingTable, reductionTable, valueChangeTable, scrappingQueue,
                       combinedTable, landTable, improvementTable, buildingTable, ledgerTable);
    return tables;
}

void install(DataRoot& root) {
    const std::map<std::string, RowSet> tables = firstTables(root);
    // Installing is chosen by the lack of the settings table alone. Any other table found here
    // holds an existing register, which the loop below would replace with starting rows, so the
    // check must pass for all of them before the first is written.
    if (std::ranges::any_of(tables, [&](const auto& table) { return root.hasTable(table.first); })) {
        throw Error("資料夾「" + root.folder().string() + "」已有財產資料，但缺少設定檔「" +
                    std::string(settingsTable.path) + ".dbf」，請由備份還原。");
    }
    for (const auto& [path, rows] : tables) root.replaceTable(path, rows);
    // Must follow the loop, since it throws when a register, the vendors, the acquisition methods
    // or the software items are missing. These two calls also supply the tables left out above,
    // such as the districts, the change plan and the balances.
    upgradeAfterLogin(root);
    upgradeAfterEveryEntry(root);
}

void upgradeSettings(DataRoot& root) {
    // Taken before `complete` adds the lacking fields; afterwards every field would be found and
    // none would get its initial value.
    const FieldSpecs before = root.read(settingsTable.path).fields();
    complete(root, settingsTable, {"經辦單位"});
    updateSettings(root, [&](Settings& settings) {
        for (const auto& [field, value] : initialSettings(root)) {
            // A field that was there keeps what it holds, even a zero: a table with `主會` = 0 stays
            // so, while one that lacked the field gets 1.
            if (!findField(before, field)) setField(settings, field, value);
        }
    });
}

}  // namespace

void prepareInstallation(DataRoot& root) {
    Transaction transaction(root);
    if (settingsTable.exists(root)) {
        upgradeSettings(root);
    } else {
        install(root);
    }
    // Inside the same transaction, so an error here also keeps the commit below from being
    // reached.
    writeConfigurationIfMissing(root);
    transaction.commit();
}

}  // namespace vurevidi
