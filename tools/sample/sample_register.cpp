/*
 * Fills a folder with a whole made-up register in one transaction. Settings and choice lists come
 * first, then the writers for movables, real property and software add their rows. The commit
 * stands after the last of them, so an error on the way never reaches it.
 */
#include "sample/sample_register.h"

#include "common/value/queries.h"
#include "records/installation.h"
#include "records/settings.h"
#include "records/sources.h"
#include "sample/school.h"

namespace vurevidi {
namespace {

using sample::school;

void describeSchool(Settings& settings) {
    settings.校名 = school().name;
    settings.經辦單位 = "總務處";
    settings.機關代號 = "A09990000U";
    settings.上傳代號 = "9990";
    settings.用 = "國有公用";
    settings.電話 = "049-5550100";
    settings.增加 = "青增";
    settings.移動 = "青移";
    settings.減損 = "青減";
    settings.增減值 = "青值";
    settings.借字 = "青借";
    settings.run = static_cast<int>(WorkArea::General);
    settings.基日 = school().baseDate;
    settings.殘 = 1;
    settings.百分比 = 0.01_dec;
}

void writeLists(DataRoot& root) {
    // batchOf stores just the inx of a vendor, so this list has to come from the same school().
    vendors.write(root, school().vendors);
    for (const Text& source : school().fundingSources) addFundingSource(root, source);
    for (const char* method : {"撥入", "受贈"}) addAcquisitionMethod(root, method);
    for (const char* name : {"製表", "保管人", "單位主管", "庶務組長", "總務主任", "主計主任", "校長"}) {
        sealNames(root).append({name});
    }
    for (const Text& source : school().propertySources) propertySources(root).append({source});

    std::vector<UnitSource> map;
    for (const sample::Unit& unit : school().units) map.push_back({unit.name, unit.source});
    sortBy(map, &UnitSource::使用);
    unitSources.write(root, std::move(map));
}

}  // namespace

void writeSampleRegister(DataRoot& root, int holdings) {
    // A folder that already has settings is refused before the transaction begins.
    if (settingsTable.exists(root)) {
        throw Error("資料夾「" + root.folder().string() + "」已有財產資料，範例資料只能寫入空的資料夾。");
    }
    Transaction transaction(root);
    prepareInstallation(root);
    updateSettings(root, describeSchool);
    writeLists(root);
    sample::writeMovables(root, WorkArea::General, holdings);
    // Integer division: 400 holdings ask for 80 here, for 4 in the precious area and for no plain
    // parcels. Even then planPurchases adds its fixed purchases of the last two months.
    sample::writeMovables(root, WorkArea::NonConsumables, holdings / 5);
    sample::writeMovables(root, WorkArea::Precious, holdings / 100);
    sample::writeRealProperty(root, holdings / 500);
    sample::writeSoftware(root);
    transaction.commit();
}

void writeSampleRegister(const Path& folder, int holdings) {
    disk().makeFolder(folder);
    DataRoot root(folder);
    writeSampleRegister(root, holdings);
}

}  // namespace vurevidi
