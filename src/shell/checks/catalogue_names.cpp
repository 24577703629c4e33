/*
 * Reads a catalogue supplied as a table file and carries its names into the stored tables. The
 * reading only checks and returns rows; the update then renames, adds and sorts within one
 * transaction, so a failure in any area leaves all of them unchanged.
 */
#include "shell/checks/catalogue_names.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "common/value/queries.h"
#include "records/property_number.h"
#include "records/real.h"

namespace vurevidi::shell {
namespace {

/// A fourth copy, which only this update writes.
constexpr StoredTable<CatalogueItem> spareCatalogue{"dbf/pm"};

using NamesByNumber = std::unordered_map<Text, Text>;

template <RowType Row>
void rename(Table<Row>& table, const NamesByNumber& names) {
    // The first function admits only rows whose trimmed number is a key, so the lookup in the
    // second always finds a name.
    table.updateIf([&](const Row& row) { return names.contains(row.編號.trimmed()); },
                   [&](Row& row) { row.品名 = names.at(row.編號.trimmed()); });
}

void addMissing(Table<CatalogueItem>& catalogue, const std::vector<CatalogueItem>& items) {
    const CatalogueIndex index(catalogue);
    for (const CatalogueItem& item : items) {
        // A number longer than item level is looked up by its leading part, and is not added when
        // that item is there.
        if (!index.find(item.編號.left(lengthOf(Level::Item)))) catalogue.append(item);
    }
}

void sortByNumber(Table<CatalogueItem>& catalogue) {
    std::vector<RowId> order(catalogue.size());
    std::iota(order.begin(), order.end(), 0);
    // Rows with equal numbers keep their present order.
    std::ranges::stable_sort(order, {}, [&](RowId id) -> const Text& { return catalogue[id].編號; });
    // Moved as stored records, so that fields unknown to us move along byte for byte.
    catalogue.root().change(catalogue.name(), [&](Dbf& table) {
        table.pack();
        table.reorder(order);
    });
}

}  // namespace

std::optional<std::vector<CatalogueItem>> readSuppliedCatalogue(Files& files, const Path& file) {
    const Dbf table = readTableFile(files, file);
    const FieldSpecs& wanted = fieldsOf<CatalogueItem>();
    const auto isThere = [&](const FieldSpec& field) { return table.has(field.name); };
    // The count alone would admit any table with as many fields, and the names alone one with
    // extra fields.
    if (table.fields().size() != wanted.size() || !std::ranges::all_of(wanted, isThere)) return std::nullopt;
    return rowsOf<CatalogueItem>(table, Marked::Shown);
}

void updateCatalogueNames(DataRoot& root, const std::vector<CatalogueItem>& supplied) {
    std::vector<CatalogueItem> items = where(
        supplied, [](const CatalogueItem& item) { return !item.編號.isBlank() && !item.品名.isBlank(); });
    NamesByNumber names;
    for (CatalogueItem& item : items) {
        item.編號 = item.編號.trimmed();
        // When a number is supplied twice, the later name wins.
        names[item.編號] = item.品名;
    }
    const auto update = [&](Table<CatalogueItem>& catalogue) {
        rename(catalogue, names);
        addMissing(catalogue, items);
        sortByNumber(catalogue);
    };

    Transaction transaction(root);
    for (const WorkArea area : workAreas) {
        if (holdsRealProperty(area)) {
            rename(landTable(root, area), names);
            rename(buildingTable(root, area), names);
        }
        update(catalogueTable(root, area));
    }
    // A new spare copy starts empty, so its rows all come from the supplied items.
    if (!spareCatalogue.exists(root)) spareCatalogue.write(root, {});
    update(spareCatalogue(root));
    transaction.commit();
}

}  // namespace vurevidi::shell
