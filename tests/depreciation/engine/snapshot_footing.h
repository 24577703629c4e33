#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "depreciation/engine/entry.h"
#include "depreciation/engine/period.h"

namespace vurevidi::depreciation {

/// One category's book values in a month, from the snapshots at its eve and at its end.
struct SnapshotFooting {
    Decimal opening, additions, decreases, depreciation, closing;
};

/// By the first digit of the property number: what was held the day before the month, what came in it (at
/// its book value in the month of its entry, which is its cost but for a decrease of value larger than what a
/// worn-out item holds; a decrease of value counts as a negative addition), the book value of what left, the
/// month's depreciation, and what is held at its end.
inline std::map<char, SnapshotFooting> snapshotFootings(const AssetEntries& opening,
                                                        const AssetEntries& closing, Period month) {
    std::map<char, SnapshotFooting> categories;
    const auto categoryOf = [](const AssetEntry& entry) { return entry.編號.utf8().front(); };
    for (const AssetEntry& entry : opening) categories[categoryOf(entry)].opening += entry.bookValue();
    for (const AssetEntry& entry : closing) {
        SnapshotFooting& category = categories[categoryOf(entry)];
        category.closing += entry.bookValue();
        category.depreciation += entry.本月折舊;
        if (entry.isDecrease()) {
            category.decreases -= entry.bookValue();
        } else if (month.contains(entry.入帳日期)) {
            category.additions += entry.bookValue();
        }
    }
    return categories;
}

/// Expects each category of the month to foot: opening + additions - decreases - depreciation = closing.
inline void expectSnapshotsFoot(const AssetEntries& opening, const AssetEntries& closing, Period month,
                                const std::string& name) {
    for (const auto& [category, figures] : snapshotFootings(opening, closing, month)) {
        EXPECT_EQ(figures.opening + figures.additions - figures.decreases - figures.depreciation,
                  figures.closing)
            << name << ", category " << category << ": " << figures.opening.toString() << " + "
            << figures.additions.toString() << " - " << figures.decreases.toString() << " - "
            << figures.depreciation.toString() << " against " << figures.closing.toString();
    }
}

}  // namespace vurevidi::depreciation
