#pragma once

#include "common/table/index.h"
#include "records/stored_table.h"

namespace vurevidi {

/// One code of a work area's property catalogue, at any level (table pm).
struct CatalogueItem {
    Text 編號;
    /// A row without a name counts as removed.
    Text 品名;
    /// The service life in years.
    int 年限 = 0;
    /// The unit of count.
    Text 單位;

    Fields fields() const { return {FIELD(編號, 11), FIELD(品名, 30), FIELD(年限, 2), FIELD(單位, 10)}; }
};

inline constexpr AreaTable<CatalogueItem> catalogueTable{"pm"};

/// Finds catalogue rows by their trimmed number, and follows every change of the table. Of two rows with
/// one number the first counts.
class CatalogueIndex {
public:
    explicit CatalogueIndex(const Table<CatalogueItem>& catalogue)
        : byNumber_(catalogue, [](const CatalogueItem& item) { return item.編號.trimmed(); }) {}

    /// Null when the catalogue lacks the number.
    const CatalogueItem* find(const Text& number) const { return byNumber_.first(number.trimmed()); }
    std::optional<RowId> idOf(const Text& number) const { return byNumber_.firstId(number.trimmed()); }
    /// A blank row when the catalogue lacks the number.
    const CatalogueItem& operator[](const Text& number) const {
        static const CatalogueItem blank;
        const CatalogueItem* item = find(number);
        return item ? *item : blank;
    }
    /// The rows whose number begins with `start`, in ascending number.
    std::vector<RowId> idsUnder(const Text& start) const;

private:
    Index<CatalogueItem, Text> byNumber_;
};

/// A service life that replaces the catalogue's when the batches first get lives of their own (table px).
struct LifeCorrection {
    Text 編號;
    int 年限 = 0;

    Fields fields() const { return {FIELD(編號, 11), FIELD(年限, 2)}; }
};

inline constexpr StoredTable<LifeCorrection> lifeCorrections{"px"};

}  // namespace vurevidi
