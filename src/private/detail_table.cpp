/*
 * Builds the rows of a period's asset detail list: what was carried in, what was added and what
 * was taken away. `DetailBuilder` goes through the movables first, then, where the area holds real
 * property, through the ledger; it classes and sorts the rows and adds funding sources last. The
 * steps share `rows_`, `carried_` and `movableBatches_`, which earlier steps fill for later ones,
 * so their order is fixed. `detailRows` then works out age and unit value on the finished rows.
 */
#include "private/detail_table.h"

#include <map>
#include <set>
#include <utility>

#include "common/value/queries.h"
#include "records/property_number.h"
#include "reports/periodic/look_ups.h"

namespace vurevidi::private_school {
namespace {

using depreciation::Grouping;
using depreciation::RowKey;
using periodic::registersItem;
using periodic::removesItem;

/// The longest start decides: 503 is a book although 5 is other equipment, and 111 a land improvement.
constexpr std::pair<const char*, const char*> classes[] = {
    {"8", "8有價證券"},       {"6", "7非消耗品"},     {"503", "5圖書及博物"},
    {"4", "6其他設備"},       {"5", "6其他設備"},     {"3", "4機械及設備"},
    {"2", "3房屋建築及設備"}, {"111", "2土地改良物"}, {"1", "1土地"},
};

const Text carriedKind = "折", increaseKind = "增", decreaseKind = "減";

/// A real-property item by number and serial, as the ledger names it.
using ItemKey = std::pair<std::string, std::string>;

// Trimming both parts lets lines of one item meet under one key even when their padding differs.
template <class Row>
ItemKey itemKeyOf(const Row& row) {
    return {row.編號.trimmed().bytes(), row.序.trimmed().bytes()};
}

class DetailBuilder {
public:
    // The builder keeps references to the register, which must outlive it. `tables_` has to be
    // declared before the two groupings, because members are initialised in declaration order and
    // the groupings read from it.
    DetailBuilder(const IndexedRegister& assets, Period period)
        : assets_(assets),
          tables_(assets.rows()),
          period_(period),
          improvements_(tables_.improvements,
                        [](const LandImprovement& row) { return RowKey(row.編號, row.序); }),
          buildings_(tables_.buildings, [](const Building& row) { return RowKey(row.編號, row.序); }) {}

    // Callable on a temporary or moved builder, because it hands `rows_` away at the end and
    // leaves nothing to build from again.
    DetailRows build(WorkArea area) && {
        for (const Holding& holding : tables_.holdings) addHolding(holding);
        for (const ValueChange& change : tables_.valueChanges) addCarriedChange(change);
        // Collected after the carried and added holdings have their rows and before changes inside
        // the period are read. Reductions come later, so a batch that appears through a reduction
        // alone does not admit value changes.
        for (const DetailRow& row : rows_) movableBatches_.insert(row.inx);
        for (const ValueChange& change : tables_.valueChanges) addChangeInPeriod(change);
        for (const Reduction& reduction : tables_.reductions) addReduction(reduction);
        if (holdsRealProperty(area)) addRealProperty();
        for (DetailRow& row : rows_) row.類 = classOf(row.編號);
        // Sorting moves the rows, so the positions in `carried_` no longer hold after this. The
        // class is the first key and must be set before; the funding step needs the final order to
        // find each item's first row.
        sortBy(rows_, &DetailRow::類, &DetailRow::編號, &DetailRow::序1);
        if (holdsRealProperty(area)) addFunding();
        return std::move(rows_);
    }

private:
    /// The row of a movable, with what its batch and its catalogue item tell.
    template <class Change>
    DetailRow movableRow(const Change& change, const Batch& batch, const CatalogueItem& item,
                         const Text& kind) {
        return {.inx = change.inx,
                .編號 = change.編號,
                .序1 = change.序1,
                .序2 = change.序2,
                .補助 = batch.補助,
                .新日 = batch.購日,
                .年限 = batch.年限,
                .廠牌 = batch.廠牌,
                .型式 = batch.型式,
                .品名 = item.品名,
                .單位 = item.單位,
                .GG = kind};
    }

    bool isReducedBefore(const Holding& holding, Date date) const {
        for (const Reduction* reduction : assets_.reductionsAt(holding)) {
            if (reduction->減日 < date) return true;
        }
        return false;
    }

    /// A holding is carried when its batch was entered before the period and none of it left before; it is
    /// an addition when the batch was entered inside the period.
    void addHolding(const Holding& holding) {
        const Batch* batch = assets_.findBatch(holding.inx);
        const CatalogueItem* item = assets_.findItem(holding.編號);
        if (!batch || !item) return;
        const bool carried = batch->新日 < period_.start;
        // A holding reduced inside the period is still carried in full, and `addReduction` sets a
        // negative row against it. A batch entered after the period gives no row.
        if (carried ? isReducedBefore(holding, period_.start) : !period_.contains(batch->新日)) return;
        DetailRow& row =
            rows_.emplace_back(movableRow(holding, *batch, *item, carried ? carriedKind : increaseKind));
        row.數量 = holding.數量;
        // Multiplying before rounding keeps the rounding error from growing with the quantity.
        row.總價 = (batch->單價 * holding.數量).rounded();
        row.使用 = holding.使用;
        row.保管 = holding.保管;
        row.地點 = holding.地點;
        if (carried) {
            row.新會計 = batch->新會計;
            // A position is stored, not a pointer, since `rows_` may reallocate as it grows. The
            // key is the holding's address, which `addCarriedChange` looks up again.
            carried_.emplace(&holding, rows_.size() - 1);
        }
    }

    /// A value change made before the period stays with the units of its range that are still carried. Its
    /// row stands on the first holding that holds any of them.
    void addCarriedChange(const ValueChange& change) {
        if (!(change.增日 < period_.start)) return;
        const Batch* batch = assets_.findBatch(change.編號, change.inx);
        if (!batch) return;
        const DetailRow* first = nullptr;
        std::int64_t units = 0;
        for (const Holding* holding : assets_.holdingsOf(*batch)) {
            const auto carried = carried_.find(holding);
            // The change counts for the units it shares with carried holdings: if it covers units
            // 1 to 10 and just the holding of units 1 to 4 is carried, 4 units are valued.
            const std::int64_t shared = rangeOf(change).sharedCount(rangeOf(*holding));
            if (carried == carried_.end() || shared == 0) continue;
            if (!first) first = &rows_[carried->second];
            units += shared;
        }
        if (!first) return;
        // 數量 is left unset, because the holding's own row already counts these units and this row
        // adds value alone.
        DetailRow row{.inx = change.inx,
                      .編號 = change.編號,
                      .序1 = change.序1,
                      .序2 = change.序2,
                      .使用 = first->使用,
                      .新日 = first->新日,
                      .總價 = (change.增單 * units).rounded(),
                      .年限 = first->年限,
                      .廠牌 = first->廠牌,
                      .型式 = first->型式,
                      .品名 = first->品名,
                      .單位 = first->單位,
                      .GG = carriedKind,
                      .減損 = change.增因.left(DetailRow::reasonWidth),
                      .減核 = change.減核.left(DetailRow::reasonWidth)};
        // `first` points into `rows_`, and this call may move the rows, so everything taken from
        // it must be copied beforehand.
        rows_.push_back(std::move(row));
    }

    void addChangeInPeriod(const ValueChange& change) {
        // The batch must already have a carried or added row; otherwise the change would stand in
        // the list without its asset.
        if (!period_.contains(change.增日) || !movableBatches_.contains(change.inx)) return;
        const Holding* holding = assets_.holdingAt(change);
        const Batch* batch = assets_.findBatch(change.inx);
        const CatalogueItem* item = assets_.findItem(change.編號);
        if (!holding || !batch || !item) return;
        DetailRow& row = rows_.emplace_back(
            movableRow(change, *batch, *item, change.增單 > 0 ? increaseKind : decreaseKind));
        // The sign of 增單 carries through: -50 on 3 units gives -150 in a row marked 減. As with
        // carried changes, no quantity is set.
        row.總價 = (change.增單 * change.數量).rounded();
        row.使用 = holding->使用;
        row.減損 = change.增因.left(DetailRow::reasonWidth);
        row.減核 = change.減核.left(DetailRow::reasonWidth);
    }

    void addReduction(const Reduction& reduction) {
        if (!period_.contains(reduction.減日)) return;
        const Batch* batch = assets_.findBatch(reduction.inx);
        const CatalogueItem* item = assets_.findItem(reduction.編號);
        if (!batch || !item) return;
        DetailRow& row = rows_.emplace_back(movableRow(reduction, *batch, *item, decreaseKind));
        // Quantity and value are negative so that the rows add up: 10 units carried and 4 reduced
        // leave 6. Unlike a value change, a reduction is listed without asking whether its batch
        // has a row.
        row.數量 = -reduction.數量;
        row.總價 = -(reduction.單價 * reduction.數量).rounded();
        row.減日 = reduction.減日;
        row.減損 = reduction.減損.left(DetailRow::reasonWidth);
        row.減核 = reduction.減核.left(DetailRow::reasonWidth);
    }

    /// A land improvement by its 規格 and a building by its name, with the summary in brackets.
    Text described(const LedgerLine& line) const {
        const Text& summary = line.s2;
        const Text number = line.編號.trimmed();
        Text description;
        if (number.beginsWith("111")) {
            if (const LandImprovement* improvement = improvements_.first(RowKey(line.編號, line.序))) {
                description = improvement->規格.trimmed();
            }
        } else if (number.beginsWith("2")) {
            if (const Building* building = buildings_.first(RowKey(line.編號, line.序))) {
                description = building->名稱.trimmed();
            }
        }
        // With neither a 規格 nor a name, the summary stands alone; that covers other numbers, such
        // as land, and items not found. A name Hall with the summary annex gives Hall(annex).
        if (description.isBlank()) return summary;
        return summary.isBlank() ? description : description + "(" + summary.trimmed() + ")";
    }

    /// One row for each item carried into the period, from its lines before it, and one for each line inside
    /// it. An item removed before the period has none.
    void addRealProperty() {
        // A full pass comes first, because a removal may stand after other lines of the item, and
        // it must hide all of them, those inside the period included. `try_emplace` keeps the date
        // of the first registering line.
        std::set<ItemKey> gone;
        std::map<ItemKey, Date> registered;
        for (const LedgerLine& line : tables_.ledger) {
            if (removesItem(line) && line.s1 < period_.start) gone.insert(itemKeyOf(line));
            if (registersItem(line)) registered.try_emplace(itemKeyOf(line), line.s1);
        }
        const auto counts = [&](const LedgerLine& line) {
            // The catalogue check here is what allows the later `findItem` results to be
            // dereferenced without another test.
            return assets_.findItem(line.編號) && !gone.contains(itemKeyOf(line));
        };
        std::map<ItemKey, std::size_t> carried;
        for (const LedgerLine& line : tables_.ledger) {
            if (!counts(line) || !(line.s1 < period_.start)) continue;
            // The current size is the position the new row will take, so the `push_back` must
            // follow before anything else is added. For an item seen already, the stored position
            // is kept.
            const auto [at, added] = carried.try_emplace(itemKeyOf(line), rows_.size());
            if (added) {
                rows_.push_back({.編號 = line.編號,
                                 .序1 = line.序,
                                 .品名 = assets_.findItem(line.編號)->品名,
                                 .GG = carriedKind});
            }
            carry(rows_[at->second], line);
        }
        for (const LedgerLine& line : tables_.ledger) {
            if (counts(line) && period_.contains(line.s1)) {
                addLineInPeriod(line, *assets_.findItem(line.編號), registered[itemKeyOf(line)]);
            }
        }
    }

    /// The carried row keeps the date and summary of the item's last line.
    void carry(DetailRow& row, const LedgerLine& line) {
        // A registering line counts 1, a removing line -1 and one that is neither 0. An item
        // registered at 1000 and later raised by 200 thus ends with quantity 1 and value 1200.
        row.數量 += std::int64_t(registersItem(line)) - std::int64_t(removesItem(line));
        row.總價 += line.s4;
        row.面 += line.s3;
        row.新日 = line.s1;
        row.型式 = described(line).left(DetailRow::carriedModelWidth);
    }

    // The sign of the line's value decides the kind and the dates. A line of -300 is marked 減,
    // takes its own date as 減日 and shows the registration date as 新日, which is empty if no line
    // registers the item. A value of zero leaves the kind blank.
    void addLineInPeriod(const LedgerLine& line, const CatalogueItem& item, Date registered) {
        const int sign = line.s4.sign();
        rows_.push_back({.編號 = line.編號,
                         .序1 = line.序,
                         .數量 = std::int64_t(registersItem(line)) - std::int64_t(removesItem(line)),
                         .新日 = sign < 0 ? registered : line.s1,
                         .總價 = line.s4,
                         .年限 = item.年限,
                         .型式 = described(line).left(DetailRow::modelWidth),
                         .品名 = item.品名,
                         .單位 = item.單位,
                         .GG = sign > 0   ? increaseKind
                               : sign < 0 ? decreaseKind
                                          : Text(),
                         .減日 = sign < 0 ? line.s1 : Date(),
                         .面 = line.s3,
                         .lineFunding = line.s5});
    }

    /// An item's funding source stands on its first row, from the last of its lines that names one.
    void addFunding() {
        std::map<ItemKey, std::size_t> firstRows;
        for (std::size_t at = 0; at < rows_.size(); ++at) {
            // `try_emplace` ignores later rows of the same item, so the position of the first in
            // sorted order remains.
            firstRows.try_emplace({rows_[at].編號.trimmed().bytes(), rows_[at].序1.trimmed().bytes()}, at);
        }
        for (const LedgerLine& line : tables_.ledger) {
            if (line.s5.isBlank()) continue;
            if (const auto first = firstRows.find(itemKeyOf(line)); first != firstRows.end()) {
                // Each later ledger line with a source overwrites the earlier one, and blank
                // sources were skipped, so they cannot erase it.
                rows_[first->second].補助 = line.s5;
            }
        }
    }

    const IndexedRegister& assets_;
    const depreciation::RegisterRows& tables_;
    Period period_;
    Grouping<LandImprovement> improvements_;
    Grouping<Building> buildings_;
    DetailRows rows_;
    /// The rows of the carried holdings.
    std::map<const Holding*, std::size_t> carried_;
    /// The batches of the carried and added holdings.
    std::set<BatchKey> movableBatches_;
};

/// Whole years from the acquisition to `today`, and the value of one unit.
void finish(DetailRow& row, Date today) {
    // Whole division by 365 takes no account of leap days: 729 days give 1 year and 730 give 2. A
    // row without a date gets 0.
    row.已使用 = row.新日.isEmpty() ? 0 : today.daysSince(row.新日) / 365;
    // The test avoids division by zero and leaves reductions and pure value changes without a unit
    // value. A total of 1000 for 3 units gives 333.333.
    row.單價 = row.數量 > 0 ? divide(row.總價, row.數量, 3, Rounding::HalfAwayFromZero) : Decimal();
}

}  // namespace

// `lineFunding`, set on ledger rows inside the period, is not among these columns; 補助 is the
// funding column listed here.
Fields DetailRow::fields() const {
    return {FIELD(inx, 10),    FIELD(編號, 11),          FIELD(序1, 5),
            FIELD(序2, 5),     FIELD(數量, 6),           FIELD(使用, 16),
            FIELD(保管, 16),   FIELD(地點, 16),          FIELD(補助, 60),
            FIELD(新日),       FIELD(總價, 12),          FIELD(年限, 2),
            FIELD(廠牌, 50),   FIELD(型式, modelWidth),  FIELD(品名, 30),
            FIELD(單位, 10),   FIELD(新會計, 20),        FIELD(GG, 2),
            FIELD(減日),       FIELD(減損, reasonWidth), FIELD(減核, reasonWidth),
            FIELD(面, 12, 2),  FIELD(類, classWidth),    FIELD(已使用, 3),
            FIELD(單價, 16, 3)};
}

// The first match wins, so in `classes` a longer start must stand before its own beginning: 503
// before 5, and 111 before 1. A number that matches no start, such as one beginning with 7, gets
// an empty class.
Text classOf(const Text& 編號) {
    const Text number = 編號.trimmed();
    for (const auto& [start, name] : classes) {
        if (number.beginsWith(start)) return name;
    }
    return {};
}

// `period` decides which rows exist and how they are marked, while `today` affects the years in
// use alone.
DetailRows detailRows(const IndexedRegister& assets, WorkArea area, Period period, Date today) {
    DetailRows rows = DetailBuilder(assets, period).build(area);
    for (DetailRow& row : rows) finish(row, today);
    return rows;
}

}  // namespace vurevidi::private_school
