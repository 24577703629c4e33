// Books the planned purchases into the tables of a work area, as the register's screens would.
#include <map>

#include "records/movable.h"
#include "records/property_number.h"
#include "records/scrapping_queue.h"
#include "sample/purchases.h"

namespace vurevidi::sample {
namespace {

constexpr std::size_t queueLength = 8;

struct ReductionWording {
    Text kind, reason, place;
};

// Has wording for the five reductions only; at() throws for a transfer or a change of value, which
// book sends elsewhere.
const ReductionWording& wordingOf(Change change) {
    static const std::map<Change, ReductionWording> wordings{
        {Change::Sale, {"變賣", "閒置公開標售", "總務處庫房"}},
        {Change::Scrapping, {"報廢", "逾年限不堪使用", "報廢品倉庫"}},
        {Change::Loss, {"損失", "颱風淹水毀損", "報廢品倉庫"}},
        {Change::TransferOut, {"撥出", "支援他校教學", "國立白雲高中"}},
        {Change::Donation, {"贈與", "贈與偏鄉學校", "雲溪國民小學"}}};
    return wordings.at(change);
}

// Non-consumables share one account, so their category is not looked up. Elsewhere a category that
// is not in the map makes at() throw.
Text accountOf(const Text& number, WorkArea area) {
    static const std::map<int, Text> accounts{
        {3, "機械及設備"}, {4, "交通及運輸設備"}, {5, "什項設備"}, {8, "有價證券"}, {9, "權利"}};
    return area == WorkArea::NonConsumables ? "用品消耗" : accounts.at(categoryOf(number));
}

Text accountingNumber(Date date) {
    return Text(date.rocDigits()).right(4) + "01";
}

// Of the serials 1 to 4, End takes 3 to 4 and Middle takes 2 alone. End needs at least two serials
// and Middle three, or the range comes out empty. everydayPurchase counts on the same sizes, n / 2
// and (n - 1) / 2.
SerialRange partOf(SerialRange whole, Part part) {
    if (part == Part::Whole) return whole;
    if (part == Part::End) return {whole.last - whole.size() / 2 + 1, whole.last};
    return {whole.first + 1, whole.first + (whole.size() - 1) / 2};
}

// Collects the rows of one work area in memory and writes them at the end. Each draw from chance_
// shifts those after it, so adding, dropping or reordering one changes the rows that follow.
class Books {
public:
    Books(DataRoot& root, WorkArea area)
        : root_(root), area_(area), chance_(static_cast<int>(area)), catalogue_(catalogueTable(root, area)) {}

    void write(int holdings) {
        for (const Purchase& purchase : planPurchases(chance_, area_, catalogue_, holdings)) book(purchase);
        batchTable.write(root_, area_, std::move(batches_));
        holdingTable.write(root_, area_, std::move(holdings_));
        reductionTable.write(root_, area_, std::move(reductions_));
        valueChangeTable.write(root_, area_, std::move(valueChanges_));
        scrappingQueue.write(root_, area_, std::move(queue_));
    }

private:
    // Works through the events on one holding that shrinks: splitOff stores the serials an event
    // leaves alone, and the next event acts on what is kept. A reduced holding still goes into
    // holdings_, beside its row in reductions_. The reference to the batch holds because batches_
    // grows again only in bookWithRemainder, after its last use here.
    void book(const Purchase& purchase) {
        const Batch& batch = batches_.emplace_back(batchOf(purchase));
        Holding holding = holdingOf(batch, purchase.quantity);
        // Follows the changes of value so that a later reduction records the current one: 18000
        // raised by 1800 is reduced at 19800. The batch keeps its first price.
        Decimal unitValue = batch.單價;
        for (const Event& event : purchase.events) {
            splitOff(holding, partOf(rangeOf(holding), event.part));
            if (event.change == Change::Transfer) {
                transfer(holding, event.date);
            } else if (event.change == Change::ValueIncrease || event.change == Change::ValueDecrease) {
                unitValue += changeValue(holding, event, unitValue);
            } else {
                reduce(holding, event, unitValue);
            }
        }
        if (purchase.hasRemainder) return bookWithRemainder(holding);
        // Has to come before the holding is moved away.
        if (purchase.events.empty()) proposeIfWornOut(batch, holding);
        holdings_.push_back(std::move(holding));
    }

    /// The newest batch keeps all serials but the last, which takes the largest remainder that there can be.
    void bookWithRemainder(const Holding& holding) {
        const auto [first, last] = rangeOf(holding);
        // Drops any fraction that batchOf added. With 3 items at 1000 the most that can be left
        // over is 2, so two stay at 1000 and the last costs 1002. leaveRemainder picks quantities
        // above one, so the first range is never empty.
        batches_.back().單價 = batches_.back().單價.truncated(0);
        setRange(holdings_.emplace_back(holding), {first, last - 1});

        // A copy, since push_back below may move the elements of batches_. Its inx goes up by one
        // to match its place, so the next number that batchOf takes from the size is still free.
        Batch dearer = batches_.back();
        ++dearer.inx;
        dearer.單價 += holding.數量 - 1;
        Holding& lastItem = holdings_.emplace_back(holding);
        lastItem.inx = dearer.inx;
        setRange(lastItem, {last, last});
        batches_.push_back(std::move(dearer));
    }

    Batch batchOf(const Purchase& purchase) {
        const Goods& goods = *purchase.goods;
        Batch batch;
        batch.inx = std::ssize(batches_) + 1;
        batch.編號 = goods.number;
        batch.年限 = catalogue_[goods.number].年限;
        batch.新日 = purchase.entry;
        batch.購日 = purchase.entry.plusDays(-chance_.between(0, 12));
        batch.新號 = voucherNumber(purchase.entry);
        batch.單價 = chance_.between(goods.lowestPrice / 10, goods.highestPrice / 10) * 10;
        // Four items add 3/4 to the unit price, so 1000.75 makes a total of 4003; a single item
        // adds zero. Goods bought one at a time skip the draw altogether.
        if (goods.mostAtOnce > 1 && chance_.percent(8)) {
            // A total that the quantity does not divide, as converted registers have them.
            batch.單價 += divide(purchase.quantity - 1, purchase.quantity, 5, Rounding::HalfAwayFromZero);
        }
        const bool subsidised = chance_.percent(30);
        batch.補助 = subsidised ? chance_.oneOf(school().fundingSources) : school().fundingSources.front();
        // Tests the source, not the flag, because a subsidised draw can still return the first
        // source. A price of 18000 gives 14400.
        if (batch.補助 != school().fundingSources.front()) batch.補單 = (batch.單價 * 0.8_dec).rounded();
        batch.廠牌 = chance_.oneOf(goods.brands);
        batch.型式 = chance_.oneOf(goods.models);
        batch.附屬 = goods.accessories;
        if (chance_.percent(94)) {
            batch.新因 = "購置";
            batch.廠商 = chance_.oneOf(school().vendors).inx;
        } else {
            batch.新因 = chance_.percent(50) ? "撥入" : "受贈";
        }
        batch.新傳字 = "支";
        batch.新傳號 = accountingNumber(purchase.entry);
        batch.新會計 = accountOf(goods.number, area_);
        batch.公用 = chance_.percent(96) ? "公務用" : "公共用";
        return batch;
    }

    Holding holdingOf(const Batch& batch, int quantity) {
        // Serials run on across the batches of a number: quantities 3 and 2 get 1 to 3 and 4 to 5.
        // A number not seen before starts from zero.
        std::int64_t& highest = highestSerials_[batch.編號];
        if (highest + quantity > lastSerial)
            throw Error("財產編號 " + batch.編號.utf8() + " 的序號不夠用，請減少筆數。");
        Holding holding;
        holding.inx = batch.inx;
        holding.編號 = batch.編號;
        setRange(holding, {highest + 1, highest + quantity});
        highest += quantity;
        // Later lines override earlier ones: first the unit's source, then the one for entries
        // before the base date, then a random one.
        holding.來源 = handToSomeUnit(holding).source;
        if (batch.新日 < school().baseDate && chance_.percent(70)) holding.來源 = "代管資產";
        if (chance_.percent(12)) holding.來源 = chance_.oneOf(school().propertySources);
        if (chance_.percent(4)) holding.memo = "保固三年，保固書存總務處。";
        return holding;
    }

    // Draws custodian and room from the same unit so that the three fit together. It leaves 來源
    // alone, so a transfer keeps the source.
    const Unit& handToSomeUnit(Holding& holding) {
        const Unit& unit = chance_.oneOf(school().units);
        holding.使用 = unit.name;
        holding.保管 = chance_.oneOf(unit.custodians);
        holding.地點 = chance_.oneOf(unit.rooms);
        return unit;
    }

    /// Narrows the holding to `kept`; the serials on either side become holdings of their own.
    void splitOff(Holding& holding, SerialRange kept) {
        // The split-off rows copy the holding as it is before the event, so book calls this first.
        // Keeping 2 out of 1 to 4 stores 1 and 3 to 4; an empty side is skipped.
        const SerialRange whole = rangeOf(holding);
        for (const SerialRange rest :
             {SerialRange{whole.first, kept.first - 1}, SerialRange{kept.last + 1, whole.last}}) {
            if (!rest.isEmpty()) setRange(holdings_.emplace_back(holding), rest);
        }
        setRange(holding, kept);
    }

    void transfer(Holding& holding, Date date) {
        // Saved first because the loop below draws until the unit's name differs from it. That
        // needs a school with at least two unit names.
        holding.原使 = holding.使用;
        holding.原保 = holding.保管;
        holding.移日 = date;
        holding.移號 = voucherNumber(date);
        while (holding.使用 == holding.原使) handToSomeUnit(holding);
    }

    Decimal changeValue(const Holding& holding, const Event& event, Decimal unitValue) {
        const bool rises = event.change == Change::ValueIncrease;
        const Decimal amount = (unitValue * Decimal::scaled(chance_.between(5, 20), 2)).rounded();
        ValueChange& change = valueChanges_.emplace_back();
        copyByName(holding, change);
        change.增日 = event.date;
        change.增號 = voucherNumber(event.date);
        change.增單 = rises ? amount : -amount;
        change.增傳字 = rises ? "支" : "轉";
        change.增傳號 = accountingNumber(event.date);
        change.增因 = rises ? "加裝配件提升效能" : "拆除部分配件";
        if (!rises) change.減核 = letterNumber("青總", event.date);
        // Carries its sign, so book can add it for a rise and a fall alike.
        return change.增單;
    }

    void reduce(const Holding& holding, const Event& event, Decimal unitValue) {
        const ReductionWording& wording = wordingOf(event.change);
        Reduction& reduction = reductions_.emplace_back();
        // Has to come before the assignments: 地點 is in both records, and the place of the
        // reduction must win over the room.
        copyByName(holding, reduction);
        reduction.減因 = wording.kind;
        reduction.減損 = wording.reason;
        reduction.地點 = wording.place;
        reduction.減日 = event.date;
        reduction.減號 = voucherNumber(event.date);
        reduction.減核 = letterNumber("青總", event.date);
        reduction.減傳字 = "轉";
        reduction.減傳號 = accountingNumber(event.date);
        reduction.單價 = unitValue;
    }

    void proposeIfWornOut(const Batch& batch, const Holding& holding) {
        // Goods with a 年限 of zero never count as worn out.
        const bool wornOut = batch.年限 > 0 && batch.購日.plusMonths(12 * batch.年限) < school().lastEntry;
        if (!wornOut || queue_.size() == queueLength) return;
        // Taken before the row is added, so the first, fourth and seventh are damaged; the count
        // for 列印 is taken after, so it marks the fourth and eighth.
        const bool damaged = queue_.size() % 3 == 0;
        ScrapProposal& proposal = queue_.emplace_back();
        copyByName(catalogue_[batch.編號], proposal);
        proposal.編號 = printedNumber(batch.編號, area_);
        proposal.序 = holding.數量 > 1 ? holding.序1 + "-" + holding.序2 : holding.序1;
        proposal.數量 = holding.數量;
        proposal.總價 = (batch.單價 * holding.數量).rounded();
        proposal.原因 = damaged ? "故障且無零件可修" : "逾年限不堪使用";
        proposal.新日 = batch.購日;
        proposal.型式 = batch.廠牌 + batch.型式;
        proposal.使用 = holding.使用 + "  " + holding.保管;
        proposal.區分 = damaged ? 1 : 2;
        proposal.意見 = "擬准報廢，殘體變賣繳庫";
        if (queue_.size() % 4 == 0) proposal.列印 = "*";
    }

    DataRoot& root_;
    WorkArea area_;
    Chance chance_;
    CatalogueIndex catalogue_;
    std::map<Text, std::int64_t> highestSerials_;
    std::vector<Batch> batches_;
    std::vector<Holding> holdings_;
    std::vector<Reduction> reductions_;
    std::vector<ValueChange> valueChanges_;
    std::vector<ScrapProposal> queue_;
};

}  // namespace

// Each call has its own Books, so serials and batch numbers start afresh for every area.
void writeMovables(DataRoot& root, WorkArea area, int holdings) {
    Books(root, area).write(holdings);
}

}  // namespace vurevidi::sample
