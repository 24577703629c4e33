/*
 * Places property numbers in the categories of the balance table and feeds that table the ledger
 * lines of real property. The three public mappings share one rule and differ only in the
 * categories they split off.
 */
#include "legacy/combined_categories.h"

#include "reports/periodic/look_ups.h"

namespace vurevidi::legacy {
namespace {

using depreciation::Categories;
using depreciation::Category;

Category movableCategory(const Text& 編號, Categories splitOff) {
    const Category category = depreciation::balanceCategoryOf(編號, splitOff);
    if (category == Category::LandImprovements) return Category::Land;
    if (depreciation::allBuildings.has(category)) return Category::OtherBuildings;
    return category;
}

// The count is 1 for a line that registers an item, -1 for one that removes it, and 0 when neither
// or both hold. The movement points into `line`, which must outlive it.
periodic::Movement ledgerMovement(const LedgerLine& line) {
    return {.編號 = &line.編號,
            .date = line.s1,
            .count = int(periodic::registersItem(line)) - int(periodic::removesItem(line)),
            .value = line.s4,
            .area = line.s3,
            .line = &line};
}

}  // namespace

Category wholeCategories(const Text& 編號) {
    return movableCategory(編號, {});
}

Category withClass504(const Text& 編號) {
    return movableCategory(編號, Category::Class504);
}

Category withComputersAndMotorcycles(const Text& 編號) {
    return movableCategory(編號, {Category::Computers, Category::Motorcycles});
}

void addLedgerLines(periodic::BalanceTable& table, std::span<const LedgerLine> lines, Period period,
                    const periodic::RealPropertyRules& rules) {
    for (const LedgerLine& line : lines) {
        // Lines from before the period pass too, with its start beside them; only later ones are
        // dropped.
        if (line.s1.isEmpty() || line.s1 <= period.end) {
            periodic::addLedgerLine(table, ledgerMovement(line), period.start, rules);
        }
    }
}

}  // namespace vurevidi::legacy
