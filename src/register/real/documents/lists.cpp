/*
 * Makes the detail, half-year and grouped land lists. Their rows are either sums over a period,
 * one for each item, or single ledger lines, one for each change. They are cut down to the columns
 * of the list, stored as the work table sql/明細, and passed on as the same row set to a report
 * layout or to the workbook writer. Layout, columns and report variables belong together, so a
 * change to one has to be carried to the others.
 */
#include "register/real/documents/lists.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "records/settings.h"
#include "register/real/documents/list_rows.h"
#include "register/real/documents/list_workbook.h"
#include "register/real/ledger.h"
#include "register/real/work_fields.h"

namespace vurevidi::real {
namespace {

using Columns = std::vector<std::string>;

Columns operator+(Columns columns, const Columns& more) {
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

/// How every list of land begins.
const Columns parcelColumns{"號",    "品名", "a02", "a03", "a04段", "a04小段", "a05本",
                            "a05子", "a06",  "a07", "b02", "a10",   "a12單",   "b08"};
// Built from `parcelColumns` at start-up, so it has to stay below it: constants like these are set
// up in the order of their definition.
const Columns groupedLandColumns = parcelColumns + Columns{"b05", "b04", "a11使", "a09", "s3", "s4", "inx"};
/// The new-style list of buildings and the workbook have these too.
const Columns zoningColumns{"a11使", "a11編"};

struct KindLists {
    Columns detail, halfYear;
};

// The entries stand in the order of Kind, whose number picks one; a number out of range throws.
const KindLists& listsOf(Kind kind) {
    static const std::array<KindLists, kinds.size()> lists{{
        {parcelColumns + zoningColumns + Columns{"a08", "a09子", "a09母", "s3", "s4"},
         parcelColumns + Columns{"b01種", "s2", "s3", "s4", "s5"}},
        {{"號", "品名", "規格", "材質", "基地所有人", "公用", "段", "小段", "地號", "日期", "s3", "s4"},
         {"號", "品名", "規格", "來源", "s2", "s3", "s4", "s5"}},
        {{"號", "品名", "名稱", "F01", "F03", "F02_1", "F02_2", "F072", "H011", "H012", "H02", "H04", "H05",
          "H06", "G02", "F06", "G08", "F", "s4"},
         {"號", "品名", "名稱", "F01", "年限", "G08", "F071", "F072", "G011", "s1", "s2", "s3", "s4", "s5"}},
    }};
    return lists.at(static_cast<std::size_t>(kind));
}

/// An item with one of its ledger lines.
template <ItemType Item>
struct ChangeRow : Item {
    Text 號;
    LedgerLine line;

    Fields fields() const {
        // Leaves out the line's own number parts, which 號 already holds. The test compares
        // addresses, so the fields have to come from this object's line.
        const Fields entry = where(line.fields(), [this](const Field& field) {
            return field.member != &line.編號 && field.member != &line.序;
        });
        return followedBy(followedBy(Item::fields(), {FIELD(號, numberTextWidth)}), entry);
    }
};

struct GroupedParcel : ListRow<Land> {
    /// The parcel's group.
    Text inx;

    Fields fields() const { return followedBy(ListRow::fields(), {FIELD(inx, groupWidth)}); }
};

RowSet savedAsList(DataRoot& root, RowSet rows) {
    root.saveWorkTable("sql/明細", rows);
    return rows;
}

// `bySection` matters only for land, and `withZoning` only for buildings, as the land columns have
// the zoning anyway.
struct DetailForm {
    bool bySection = false, withZoning = false;
};

RowSet detailRows(const RealTables& tables, Kind kind, const DateRange& dates, DetailForm form) {
    const Columns& columns = listsOf(kind).detail;
    if (kind == Kind::Improvement) return RowSet(heldImprovements(tables, dates)).select(columns);
    if (kind == Kind::Building)
        return RowSet(heldBuildings(tables, dates))
            .select(form.withZoning ? columns + zoningColumns : columns);
    auto parcels = heldLand(tables, dates);
    if (form.bySection) sortBy(parcels, &Land::a04段);
    return RowSet(std::move(parcels)).select(columns);
}

// In the new style land gets the suffix n by section and nn otherwise; in the old style, A by
// section and none otherwise. The other kinds have n or none, whatever `bySection` says.
std::string detailLayout(Kind kind, bool newStyle, bool bySection) {
    const std::string plain = "明細_" + shortNameOf(kind);
    if (kind != Kind::Land) return plain + (newStyle ? "n" : "");
    if (newStyle) return plain + (bySection ? "n" : "nn");
    return plain + (bySection ? "A" : "");
}

// One row for each ledger line, not a sum: three changes of an item in the period give three rows,
// by number and then by date.
template <ItemType Item>
RowSet changeRows(const Table<Item>& items, const Table<LedgerLine>& ledger, const DateRange& dates) {
    std::vector<ChangeRow<Item>> rows;
    forEachLine(items, ledger, [&](const Item& item, const LedgerLine& line) {
        if (dates.contains(line.s1) && !changesNothing(line))
            rows.push_back({item, numberText(keyOf(item)), line});
    });
    sortBy(rows, &ChangeRow<Item>::號, [](const ChangeRow<Item>& row) { return row.line.s1; });
    return rows;
}

/// The layout finds the period in `period` + "1" and `period` + "2".
Report listReport(DataRoot& root, const std::string& layout, RowSet rows, const ListRequest& request,
                  const std::string& period = "DD") {
    return reportOf(root, layout, savedAsList(root, std::move(rows)),
                    {{"X", request.withSeals},
                     {period + "1", request.dates.first},
                     {period + "2", request.dates.last},
                     {"製表日", request.today}});
}

}  // namespace

Report detailList(const RealTables& tables, Kind kind, const ListRequest& request, bool bySection) {
    // One setting chooses both the layout and the columns, so that the new list of buildings has
    // its zoning.
    const bool newStyle = settings(tables.root).新;
    return listReport(
        tables.root, detailLayout(kind, newStyle, bySection),
        detailRows(tables, kind, request.dates, {.bySection = bySection, .withZoning = newStyle}), request);
}

Workbook detailListWorkbook(const RealTables& tables, Kind kind, const ListRequest& request) {
    // The building sheet reads the zoning fields whatever style the settings name, so they are
    // selected here without asking.
    const RowSet rows =
        savedAsList(tables.root, detailRows(tables, kind, request.dates, {.withZoning = true}));
    return listWorkbook(kind, rows, {settings(tables.root), request.withSeals, request.today});
}

Report halfYearReport(const RealTables& tables, Kind kind, const ListRequest& request, const Text& term) {
    const RowSet rows = withItems(
        tables, kind, [&](const auto& items) { return changeRows(items, tables.ledger, request.dates); });
    Report report =
        listReport(tables.root, "季報_" + shortNameOf(kind), rows.select(listsOf(kind).halfYear), request);
    const Text heading = request.dates.heading();
    // For term 1 the heading is followed by " (第1期)"; a report over all dates names no term.
    report.variables["年"] = request.dates.all ? heading : heading + " (第" + term.trimmed() + "期)";
    return report;
}

Report groupedLandList(const RealTables& tables, const ParcelChoice& choice, const ListRequest& request) {
    const ParcelGrouping& grouping = choice.grouping();
    std::vector<GroupedParcel> parcels;
    // Reduced parcels are included, unlike in the detail list of land.
    for (const ListRow<Land>& parcel : changedLand(tables, request.dates))
        parcels.push_back({parcel, grouping.groupOf(parcel)});
    // Stored before the choice is applied, so this table has the parcels of every group, while
    // sql/明細 gets only the chosen ones. The parcels are still needed for the steps below and are
    // not moved yet.
    tables.root.saveWorkTable("sql/明細A", RowSet::over(parcels).select(groupedLandColumns));

    std::erase_if(parcels, [&](const Land& parcel) { return !choice.takes(parcel); });
    const bool bySection = grouping.field == &Land::a04段;
    // Within a group, parcels go by parent number if the groups are sections, and by 號 otherwise.
    sortBy(parcels, &GroupedParcel::inx,
           [&](const GroupedParcel& parcel) { return bySection ? parcel.a05本 : parcel.號; });

    // The period reaches these layouts as DA1 and DA2, not as DD1 and DD2.
    Report report = listReport(tables.root, bySection ? "明細_土地c" : "明細_土地b",
                               RowSet(std::move(parcels)).select(groupedLandColumns), request, "DA");
    report.variables.insert({{"頭", grouping.heading}, {"KK", choice.KK}});
    return report;
}

}  // namespace vurevidi::real
