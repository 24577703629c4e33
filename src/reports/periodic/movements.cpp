/*
 * Turns the rows of the register that pass the admission into signed movements. `Stream` reads the
 * ledger first, then holdings, reductions and value changes, and tests each row against the same
 * end date and admission. The result stands in that order and is not sorted by date, so a caller
 * may rely only on sums or has to sort it.
 */
#include "reports/periodic/movements.h"

#include <utility>

namespace vurevidi::periodic {
namespace {

class Stream {
public:
    Stream(const IndexedRegister& assets, Date end, const Admission& admission)
        : assets_(assets), end_(end), admission_(admission) {}

    // Callable only on a temporary, because it moves the collected movements out and leaves the
    // stream spent.
    Movements read() && {
        const depreciation::RegisterRows& rows = assets_.rows();
        // An upper limit: each row gives at most one movement.
        movements_.reserve(rows.ledger.size() + rows.holdings.size() + rows.reductions.size() +
                           rows.valueChanges.size());
        for (const LedgerLine& line : rows.ledger) addLedgerLine(line);
        for (const Holding& holding : rows.holdings) {
            const Batch* batch = enteredBatchOf(holding);
            if (!batch || (admission_.oneHoldingPerKey && repeatsKey(holding))) continue;
            addMovable(holding, batch->新日, holding.數量, batch->單價 * holding.數量);
        }
        for (const Reduction& gone : rows.reductions) {
            // Count and value are both negated, so they cancel the registration. Three pieces at
            // 100 enter as 3 and 300; one that leaves adds -1 and -100, and 2 and 200 remain.
            addMovable(gone, gone.減日, -gone.數量, -gone.單價 * gone.數量);
        }
        for (const ValueChange& change : rows.valueChanges) {
            // Changes the value but not the count: 10 more for each of 3 pieces is a movement of 0
            // and 30.
            addMovable(change, change.增日, 0, change.增單 * change.數量);
        }
        return std::move(movements_);
    }

private:
    bool takes(Date date, bool takesUndated) const { return date.isEmpty() ? takesUndated : date <= end_; }

    const Batch* enteredBatchOf(const Holding& holding) const {
        const Batch* batch = assets_.findBatch(holding.inx);
        return batch && takes(batch->新日, admission_.takesUndatedMovables) ? batch : nullptr;
    }

    // Looks only at the holdings that stand before this one under the same key. One whose batch is
    // unknown or not yet admitted by the end date does not count, so it cannot push out a later
    // holding that does.
    bool repeatsKey(const Holding& holding) const {
        for (const Holding* earlier : assets_.holdingsAt(holding)) {
            if (earlier == &holding) break;
            if (enteredBatchOf(*earlier)) return true;
        }
        return false;
    }

    template <class Row>
    void addMovable(const Row& row, Date date, std::int64_t count, Decimal value) {
        if (!takes(date, admission_.takesUndatedMovables)) return;
        if (admission_.needsCatalogue && !assets_.findItem(row.編號)) return;
        // Rounding comes after the multiplication by the count: 3 pieces at 0.4 make 1.2 and so 1,
        // where a rounded price would have made 0.
        movements_.push_back({.編號 = &row.編號,
                              .date = date,
                              .count = count,
                              .value = admission_.wholeValues ? value.rounded() : value,
                              .inx = row.inx});
    }

    void addLedgerLine(const LedgerLine& line) {
        if (!takes(line.s1, admission_.takesUndatedLedgerLines)) return;
        // Gives 1 for a line that registers the item, -1 for one that removes it and 0 for any
        // other.
        const int count = registersItem(line) - removesItem(line);
        // For a registration, the count is a flow when the area or the value is positive; for a
        // removal, when one of them is negative.
        movements_.push_back({.編號 = &line.編號,
                              .date = line.s1,
                              .count = count,
                              .value = line.s4,
                              .area = line.s3,
                              .countIsFlow = line.s3.sign() == count || line.s4.sign() == count,
                              .line = &line});
    }

    const IndexedRegister& assets_;
    Date end_;
    Admission admission_;
    Movements movements_;
};

}  // namespace

Movements movementsUpTo(const IndexedRegister& assets, Date end, const Admission& admission) {
    return end.isEmpty() ? Movements() : Stream(assets, end, admission).read();
}

}  // namespace vurevidi::periodic
