#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "common/value/threads.h"
#include "depreciation/engine/grouping.h"
#include "depreciation/engine/policy.h"
#include "records/movable.h"
#include "records/real.h"

namespace vurevidi::depreciation {

/// The rows of one work area, wherever they are kept.
struct RegisterRows {
    std::span<const CatalogueItem> catalogue;
    std::span<const Batch> batches;
    std::span<const Holding> holdings;
    std::span<const Reduction> reductions;
    std::span<const ValueChange> valueChanges;
    std::span<const Land> land;
    std::span<const LandImprovement> improvements;
    std::span<const Building> buildings;
    std::span<const LedgerLine> ledger;
};

/// What depreciation needs of a parcel, a land improvement or a building.
struct RealItem {
    enum class Kind { Land, Improvement, Building };

    Kind kind = Kind::Land;
    Text 編號, 序, 品名;
    Date acquired;
    int 年限 = 0;
    Text publicUse, source;
    /// The other matters of a parcel or a building, which tell where it came from.
    Text remark;
    /// By date.
    std::vector<const LedgerLine*> lines;
};

/// A work area's register, indexed once so that every look-up costs only the rows that it finds.
///
/// It points into the tables, and copies the policy and the real items: build it anew after any change to the
/// register or the settings, after a rollback, and after the tables were closed.
class IndexedRegister {
public:
    /// Rows marked deleted are left out. The policy is that of the stored settings.
    IndexedRegister(DataRoot& root, WorkArea area);
    IndexedRegister(const RegisterRows& rows, const Policy& policy);
    IndexedRegister(const IndexedRegister&) = delete;
    IndexedRegister& operator=(const IndexedRegister&) = delete;

    const RegisterRows& rows() const { return rows_; }
    const Policy& policy() const { return policy_; }

    /// Null when the catalogue lacks the number.
    const CatalogueItem* findItem(const Text& 編號) const { return catalogue_.first(RowKey(編號)); }
    /// Blank when the catalogue lacks the number.
    const Text& nameOf(const Text& 編號) const;
    /// The same for a batch's number, looked up once for the register's batches.
    const Text& nameOf(const Batch& batch) const;

    /// Null when there is none. The first goes by the key alone.
    const Batch* findBatch(BatchKey inx) const { return batchesByKey_.first(RowKey(inx)); }
    const Batch* findBatch(const Text& 編號, BatchKey inx) const;

    /// A batch's rows, in table order.
    Grouping<Holding>::Rows holdingsOf(const Batch& batch) const {
        if (const auto at = positionOf(rows_.batches, batch)) return holdingsOfBatch_[*at];
        return holdings_[keyOf(batch)];
    }
    Grouping<Reduction>::Rows reductionsOf(const Batch& batch) const { return reductions_[keyOf(batch)]; }
    Grouping<ValueChange>::Rows valueChangesOf(const Batch& batch) const { return changes_[keyOf(batch)]; }

    /// The holdings of any batch that have the row's number and first serial, in table order.
    template <class Row>
    Grouping<Holding>::Rows holdingsAt(const Row& row) const {
        return holdingsByStart_[RowKey(row.編號, row.序1)];
    }

    /// The holding of a reduction or value change: same batch, same first serial. Null when there is none.
    template <class Row>
    const Holding* holdingAt(const Row& row) const {
        for (const Holding* holding : holdingsAt(row)) {
            if (holding->inx == row.inx) return holding;
        }
        return nullptr;
    }

    /// The reductions that begin with the holding's first serial.
    Grouping<Reduction>::Rows reductionsAt(const Holding& holding) const {
        return reductionsByStart_[RowKey(holding.編號, holding.序1)];
    }

    /// Whether a reduction dated before `date` took exactly the units of a holding or value change.
    template <class Row>
    bool isReducedBefore(const Row& row, Date date) const {
        if constexpr (std::is_same_v<Row, Holding>) {
            if (const auto at = positionOf(rows_.holdings, row)) {
                const std::optional<Date>& reduced = holdingFacts_[*at].exactlyReduced;
                return reduced && *reduced < date;
            }
        }
        const std::optional<Date> reduced = firstExactReduction(row);
        return reduced && *reduced < date;
    }

    /// Whether a reduction that begins with the holding's first serial, of any batch, is dated before `date`.
    bool hasReductionBefore(const Holding& holding, Date date) const;

    /// `findBatch(holding.inx)` and `findItem(holding.編號)`, looked up once for the register's holdings.
    const Batch* batchOf(const Holding& holding) const {
        const auto at = positionOf(rows_.holdings, holding);
        return at ? holdingFacts_[*at].batch : findBatch(holding.inx);
    }
    const CatalogueItem* catalogueItemOf(const Holding& holding) const {
        const auto at = positionOf(rows_.holdings, holding);
        return at ? holdingFacts_[*at].item : findItem(holding.編號);
    }

    /// Land, then land improvements, then buildings, each by number and serial.
    const std::vector<RealItem>& realItems() const { return realItems_; }
    Grouping<RealItem>::Rows realItems(const Text& 編號, const Text& 序) const {
        return realItemsByKey_[RowKey(編號, 序)];
    }

    /// The batch of any row that has `編號` and `inx`.
    template <class Row>
    static RowKey keyOf(const Row& row) {
        return RowKey(row.編號, row.inx);
    }

private:
    /// What the runs ask of each holding, once per register rather than once per run and window.
    struct HoldingFacts {
        const Batch* batch = nullptr;
        const CatalogueItem* item = nullptr;
        /// The earliest reduction that begins with its first serial, and the earliest that took exactly it.
        std::optional<Date> firstReduced, exactlyReduced;
    };

    /// The row's position when it is one of `rows`, rather than a copy.
    template <class Row>
    static std::optional<std::size_t> positionOf(std::span<const Row> rows, const Row& row) {
        const auto address = reinterpret_cast<std::uintptr_t>(&row);
        const auto first = reinterpret_cast<std::uintptr_t>(rows.data());
        if (address < first || address >= first + rows.size_bytes()) return std::nullopt;
        return (address - first) / sizeof(Row);
    }

    template <class Row>
    std::optional<Date> firstExactReduction(const Row& row) const {
        std::optional<Date> first;
        for (const Reduction* gone : reductionsByStart_[RowKey(row.編號, row.序1)]) {
            if (gone->inx == row.inx && gone->序2 == row.序2 && gone->數量 == row.數量 &&
                (!first || gone->減日 < *first))
                first = gone->減日;
        }
        return first;
    }

    /// Rows that one thread looks up at a time.
    static constexpr std::size_t rowsPerStretch = 2048;

    /// Whether the register is worth building on several threads.
    bool isLarge() const;
    void learnRows(const Sharing& sharing);

    RegisterRows rows_;
    Policy policy_;
    Grouping<CatalogueItem> catalogue_;
    Grouping<Batch> batchesByKey_;
    Grouping<Holding> holdings_, holdingsByStart_;
    Grouping<Reduction> reductions_, reductionsByStart_;
    Grouping<ValueChange> changes_;
    /// By position in the rows.
    std::vector<Grouping<Holding>::Rows> holdingsOfBatch_;
    std::vector<const CatalogueItem*> itemOfBatch_;
    std::vector<HoldingFacts> holdingFacts_;
    std::vector<RealItem> realItems_;
    Grouping<RealItem> realItemsByKey_;
};

}  // namespace vurevidi::depreciation
