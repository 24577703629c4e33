/*
 * Fills a data folder with an invented software register of about the size asked for. Batches are
 * made one by one, each with one to six ranges of serial numbers, and each range may get a value
 * change and a reduction that copy its keys. All rows gather in one Register in memory, and are
 * written together in a single transaction at the end. The helpers share one Chance, so an extra
 * draw anywhere shifts what later rows receive.
 */
#include "software_register.h"

#include <map>

#include "records/installation.h"
#include "records/property_number.h"
#include "records/software.h"
#include "sample/chance.h"

namespace vurevidi::bench {
namespace {

const Date firstEntry = Date::roc(105, 1, 1), lastDay = Date::roc(114, 12, 31);
const Date december = Date::roc(114, 12, 1);
const std::vector<Text> sources{"行政管理", "教學訓輔", "圖書館", "實習輔導"};
const std::vector<Text> units{"教務處", "學務處", "總務處", "輔導室", "圖書館", "資訊中心"};

// The lengths of these lists also number the rows: the next batch, change or reduction takes the
// current length plus one.
struct Register {
    std::vector<SoftwareBatch> batches;
    std::vector<SoftwareHolding> holdings;
    std::vector<SoftwareValueChange> changes;
    std::vector<SoftwareReduction> reductions;
};

/// A range leaves in December 0114 now and then, and earlier a little more often.
void reduceSometimes(sample::Chance& chance, const SoftwareBatch& batch, const SoftwareHolding& holding,
                     Register& made) {
    // One draw settles both whether and when: 1 and 2 leave in December, 3 to 5 earlier, and the
    // rest stay.
    const int draw = chance.between(1, 100);
    if (draw > 5) return;
    // The range leaves whole, with its full quantity and both serials, at the unit price of the
    // batch.
    SoftwareReduction reduction{.inx = holding.inx,
                                .編號 = holding.編號,
                                .序1 = holding.序1,
                                .序2 = holding.序2,
                                .數量 = holding.數量,
                                .單價 = batch.單價,
                                .減因 = "報廢",
                                .減號 = "R" + Text::zeroLed(std::ssize(made.reductions) + 1, 6)};
    // The later of the two dates keeps a range from leaving before it came: one entered on 20
    // December leaves between the 20th and the 31st.
    const Date inMonth = chance.between(std::max(batch.新日, december), lastDay);
    if (draw <= 2) {
        reduction.減日 = inMonth;
    } else if (batch.新日 < december.plusDays(-30)) {
        // The condition guarantees a range that isn't empty. An entry on 31 October gives 30
        // November as both first and last day; one on 1 November gets no reduction.
        reduction.減日 = chance.between(batch.新日.plusDays(30), december.plusDays(-1));
    } else {
        return;
    }
    made.reductions.push_back(reduction);
}

/// Raised or, less often, lowered on one of its ranges, some time after its entry.
void changeSometimes(sample::Chance& chance, const SoftwareBatch& batch, const SoftwareHolding& holding,
                     Register& made) {
    // An entry on the last day has no later day left for a change, so the draw from the following
    // day would have an empty range.
    if (!chance.percent(15) || batch.新日 >= lastDay) return;
    // Steps run from 50 to 2000 in fifties; the sign is drawn separately below.
    const int step = chance.between(1, 40) * 50;
    SoftwareValueChange change{.inx = holding.inx,
                               .編號 = holding.編號,
                               .序1 = holding.序1,
                               .序2 = holding.序2,
                               .數量 = holding.數量,
                               .保管單位 = holding.保管單位,
                               .保管人 = holding.保管人,
                               .使用單位 = holding.使用單位,
                               .使用人 = holding.使用人,
                               .增日 = chance.between(batch.新日.plusDays(1), lastDay),
                               .增號 = "C" + Text::zeroLed(std::ssize(made.changes) + 1, 6),
                               .增單 = chance.percent(80) ? Decimal(step) : Decimal(-step),
                               .增因 = "版本更新"};
    made.changes.push_back(change);
}

}  // namespace

void writeSoftwareRegister(const Path& folder, int holdings) {
    DataRoot root(folder);
    prepareInstallation(root);
    std::vector<SoftwareCatalogueItem> items;
    for (const SoftwareCatalogueItem& item : softwareCatalogue(root).rows()) {
        // Shorter numbers stay out of the draw, so batches are made only of items with at least 10
        // characters in their number.
        if (item.編號.trimmed().size() >= 10) items.push_back(item);
    }
    sample::Chance chance(20'105);
    // Kept across batches, because several batches may draw the same item and their serials must
    // not overlap.
    std::map<Text, std::int64_t> highestSerials;
    Register made;
    // Checked only between batches, so the last one is finished whole: with 10 wanted and 9 made,
    // six more ranges give 15.
    while (std::ssize(made.holdings) < holdings) {
        const SoftwareCatalogueItem& item = chance.oneOf(items);
        SoftwareBatch batch{.inx = std::ssize(made.batches) + 1,
                            .編號 = item.編號,
                            .軟體名稱 = item.品名,
                            .廠牌 = "晴川",
                            .補助 = chance.percent(30) ? "教育部補助" : "",
                            .新日 = chance.between(firstEntry, lastDay),
                            .新因 = "購置",
                            .新會計 = "電腦軟體",
                            .新傳字 = "支",
                            .單價 = chance.between(10, 2'000) * 50,
                            .公用 = "公務用",
                            .年限 = item.年限 > 0 ? item.年限 : 3};
        batch.購日 = batch.新日.plusDays(-chance.between(0, 20));
        batch.新號 = "N" + Text::zeroLed(batch.inx, 6);
        batch.新傳號 = batch.新號;
        const Text& source = chance.oneOf(sources);
        const int ranges = chance.between(1, 6);
        for (int range = 0; range < ranges; ++range) {
            // A reference into the map, starting at 0 for an item not met before, so the addition
            // below is remembered for the next range.
            std::int64_t& highest = highestSerials[item.編號];
            const int copies = chance.between(1, 5);
            SoftwareHolding holding{.inx = batch.inx, .編號 = item.編號};
            // With 7 as the highest and 3 copies, the range is 8 to 10 and the next one starts at
            // 11.
            setRange(holding, {highest + 1, highest + copies});
            highest += copies;
            holding.保管單位 = holding.使用單位 = chance.oneOf(units);
            holding.保管人 = holding.使用人 = "管理員";
            holding.地點 = "電腦教室";
            // About a fifth of the ranges draw their own source, which may turn out to be the
            // batch's again.
            holding.來源 = chance.percent(20) ? chance.oneOf(sources) : source;
            made.holdings.push_back(holding);
            // Both helpers copy from the holding, so they run once its fields are filled.
            changeSometimes(chance, batch, holding, made);
            reduceSometimes(chance, batch, holding, made);
        }
        made.batches.push_back(batch);
    }
    Transaction transaction(root);
    softwareBatches.write(root, made.batches);
    softwareHoldings.write(root, made.holdings);
    softwareValueChanges.write(root, made.changes);
    softwareReductions.write(root, made.reductions);
    transaction.commit();
}

}  // namespace vurevidi::bench
