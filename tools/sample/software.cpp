// The school's software, the same in both intangible schemes, so that either can be shown.
#include "records/software.h"

#include <map>

#include "records/old_software.h"
#include "records/property_number.h"
#include "sample/school.h"

namespace vurevidi::sample {
namespace {

// One purchase of a licence, from which the rows of both schemes are built. An empty retired date
// means still in use, so entries in the list may leave it out.
struct Licence {
    Text number, name, kind, purpose, version;
    Date bought;
    int copies = 1;
    Decimal price;
    Date retired = {};
};

// The order matters: it sets each entry's position, and through that its unit, its subsidy and its
// serials. 7001020102 stands here twice, as two purchases under one number.
std::vector<Licence> licences() {
    constexpr auto on = Date::roc;
    return {
        {"7001020101", "文書編輯套裝軟體", "應用軟體", "文書、試算表及簡報", "2019", on(108, 9, 12), 20,
         4'200, on(114, 12, 16)},
        {"7001010101", "伺服器作業系統", "系統軟體", "校務主機作業環境", "12.0", on(110, 3, 8), 2, 38'000,
         on(114, 11, 21)},
        {"7001010102", "關聯式資料庫", "系統軟體", "學籍及成績資料儲存", "15", on(111, 7, 19), 1, 186'000},
        {"7001020201", "校務行政系統", "應用軟體", "學籍、排課及成績管理", "3.2", on(112, 2, 1), 1, 960'000},
        {"7001020102", "電腦輔助設計軟體", "應用軟體", "機械及建築製圖教學", "2024", on(113, 8, 26), 12,
         21'500},
        {"7001020103", "端點防護軟體", "軟體工具", "防毒及資料備份", "8.1", on(114, 11, 14), 5, 12'800},
        {"7001020102", "影像處理軟體", "應用軟體", "多媒體設計教學", "2025", on(114, 12, 11), 6, 15'600},
    };
}

/// The units take turns.
const Unit& unitOf(std::size_t position) {
    // The remainder wraps round the list, so any position is valid while the school has at least
    // one unit. With 5 units, position 0 gives index 2 and position 3 gives index 0.
    return school().units[(12 + position) % school().units.size()];
}

void addToOldScheme(DataRoot& root, const Licence& licence) {
    // Read before the append below, so that the first title gets position 0 and number 1.
    const std::size_t position = softwareTitles(root).size();
    const Unit& unit = unitOf(position);
    const Text number = Text::zeroLed(position + 1, 4);
    softwareTitles(root).append({number, licence.name, licence.kind, licence.purpose,
                                 licence.copies > 1 ? "單機版" : "網路版", licence.copies, "個人電腦",
                                 "64 位元作業系統"});
    SoftwareItem item;
    item.編號 = number;
    item.序 = "0001";
    item.版本 = licence.version;
    item.數量 = licence.copies;
    item.文件 = "授權證明書、使用手冊";
    item.總價 = licence.price * licence.copies;
    item.啟用 = item.購置 = licence.bought;
    item.來源 = "購置";
    item.來單 = school().vendors.front().廠商;
    item.媒體 = "光碟片";
    item.媒數 = 1;
    item.保管單位 = item.使用單位 = unit.name;
    // A unit needs at least one custodian; with just one, the same person keeps and uses the item.
    item.保管人 = unit.custodians.front();
    item.使用人 = unit.custodians.back();
    item.源 = unit.source;
    item.會計 = "電腦軟體";
    item.傳字 = "支";
    item.傳號 = licence.bought.rocDigits();
    item.新號 = voucherNumber(licence.bought);
    item.攤 = 5;
    // Every second position is subsidised in full: the first licence gets 20 × 4,200 = 84,000.
    if (position % 2 == 0) {
        item.補助 = school().fundingSources[1];
        item.補金 = item.總價;
    }
    if (!licence.retired.isEmpty()) {
        item.減日 = licence.retired;
        item.減損 = "已更新版本";
        item.處理 = "銷毀";
    }
    softwareItems(root).append(item);
}

/// Takes the voucher and custody texts from the same item of the old scheme.
void addToNewScheme(const SoftwareTables& tables, const Licence& licence, const SoftwareItem& item,
                    SerialRange serials) {
    SoftwareBatch batch;
    copyByName(item, batch);
    batch.inx = std::ssize(tables.batches) + 1;
    batch.編號 = licence.number;
    batch.軟體名稱 = licence.name;
    batch.廠牌 = "晴川 " + licence.version;
    batch.新日 = batch.購日 = licence.bought;
    batch.新因 = item.來源;
    batch.新會計 = item.會計;
    batch.新傳字 = item.傳字;
    batch.新傳號 = item.傳號;
    batch.單價 = licence.price;
    // The old item holds the subsidy as a total, the batch per copy, hence the unit price here.
    if (!item.補助.isBlank()) batch.補單 = licence.price;
    batch.公用 = "公務用";
    batch.附件 = item.文件;
    // The catalogue must already list the licence's number, as the row found supplies 年限.
    const auto inCatalogue = [&](const SoftwareCatalogueItem& row) { return row.編號 == licence.number; };
    batch.年限 = tables.catalogue[tables.catalogue.find(inCatalogue).value()].年限;

    SoftwareHolding holding;
    copyByName(item, holding);
    copyByName(batch, holding);
    setRange(holding, serials);
    // The batch is not yet appended, so this size is the licence's position. It matches the unit
    // chosen in the old scheme as long as both tables started at equal length.
    holding.地點 = unitOf(tables.batches.size()).rooms.front();
    // The item's 來源 is the way of acquiring, already used for 新因; the unit's source of funds is in
    // 源.
    holding.來源 = item.源;
    tables.batches.append(batch);
    tables.holdings.append(holding);
    // Only retired licences go on to a reduction, which takes over the finished holding.
    if (licence.retired.isEmpty()) return;

    SoftwareReduction reduction;
    copyByName(holding, reduction);
    reduction.單價 = licence.price;
    reduction.減日 = licence.retired;
    reduction.減因 = "報廢";
    reduction.減損 = item.減損;
    reduction.減號 = voucherNumber(licence.retired);
    reduction.減核 = letterNumber("青總", licence.retired);
    tables.reductions.append(reduction);
}

}  // namespace

// The catalogue has to be filled before this runs.
void writeSoftware(DataRoot& root) {
    const SoftwareTables tables(root);
    std::map<Text, std::int64_t> highestSerials;
    for (const Licence& licence : licences()) {
        addToOldScheme(root, licence);
        // A number not met before starts at 0, and the sum is the last serial of this purchase.
        // For 7001020102 the 12 copies take 1 to 12, and the later 6 take 13 to 18.
        const std::int64_t last = highestSerials[licence.number] += licence.copies;
        // The last old row is this licence's own, because addToOldScheme has just appended it.
        addToNewScheme(tables, licence, softwareItems(root).rows().back(), {last - licence.copies + 1, last});
    }
}

}  // namespace vurevidi::sample
