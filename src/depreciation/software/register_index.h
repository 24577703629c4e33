#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "records/property_number.h"
#include "records/software.h"

namespace vurevidi::software {

/// The software register as the amortisation reads it.
struct SoftwareRows {
    std::span<const SoftwareBatch> batches;
    std::span<const SoftwareHolding> holdings;
    std::span<const SoftwareValueChange> changes;
    std::span<const SoftwareCatalogueItem> catalogue;
    Date 基準日;
    std::span<const SoftwareReduction> reductions = {};

    /// The register of the data root, whose settings give the base date.
    static SoftwareRows of(const SoftwareTables& tables, Date baseDate);
};

/// A batch is known by its key and its property number.
using BatchOf = std::pair<BatchKey, Text>;

template <class Row>
BatchOf batchOf(const Row& row) {
    return {row.inx, row.編號.trimmed()};
}

/// Where a row of the register finds its catalogue item, its batch and the rest of its batch, each in an
/// index built once. The rows must outlive it.
class RegisterIndex {
public:
    explicit RegisterIndex(const SoftwareRows& rows);

    /// Null when the catalogue lacks the number.
    const SoftwareCatalogueItem* itemOf(const Text& number) const;
    /// Null when the batch is missing.
    const SoftwareBatch* batchOf(const BatchOf& batch) const;
    /// The batch's holdings, by start serial.
    std::span<const SoftwareHolding* const> holdingsOf(const BatchOf& batch) const;
    /// The batch's value changes, in stored order.
    std::span<const SoftwareValueChange* const> changesOf(const BatchOf& batch) const;

    /// The holding of the row's batch whose range holds every serial of the row's; null when none does.
    template <class Row>
    const SoftwareHolding* holdingContaining(const Row& row) const {
        for (const SoftwareHolding* holding : holdingsOf(software::batchOf(row))) {
            if (rangeOf(*holding).covers(rangeOf(row))) return holding;
        }
        return nullptr;
    }

private:
    std::map<Text, const SoftwareCatalogueItem*> items_;
    std::map<BatchOf, const SoftwareBatch*> batches_;
    std::map<BatchOf, std::vector<const SoftwareHolding*>> holdings_;
    std::map<BatchOf, std::vector<const SoftwareValueChange*>> changes_;
};

/// How many copies of the holdings lie in the range. The holdings of a batch never share a serial.
std::int64_t copiesIn(std::span<const SoftwareHolding* const> holdings, SerialRange range);

}  // namespace vurevidi::software
