/*
 * Lists the movables and the real property ledger lines that changed in a period, in one of three
 * forms. `changeRows` collects movables from the combined table and, where the area holds real
 * property, the lines of land, improvements and buildings, then sorts and finishes them together.
 * A `ListForm` carries what differs, so the shared steps branch on its flags and call its `ledger`
 * function. `changeListReport` cuts the rows to the form's columns and hands them to its layout.
 */
#include "legacy/change_lists.h"

#include <array>
#include <string>

#include "common/value/queries.h"
#include "records/property_number.h"
#include "records/real.h"
#include "records/settings.h"

namespace vurevidi::legacy {

Fields ChangeRow::fields() const {
    return {FIELD(編號, 11),    FIELD(序1, 5),      FIELD(序2, 5),   FIELD(品名, 60), FIELD(廠牌, 50),
            FIELD(型式, 50),    FIELD(使用, 16),    FIELD(總價, 12), FIELD(減損, 40), FIELD(數量, 5),
            FIELD(年限, 2),     FIELD(單位, 8),     FIELD(購日),     FIELD(新日),     FIELD(減因, 10),
            FIELD(減核, 32),    FIELD(減日),        FIELD(增日),     FIELD(增值, 15), FIELD(q, 3),
            FIELD(增面, 20, 6), FIELD(減面, 20, 6), MEMO(memo),      FIELD(註, 40)};
}

namespace {

/// What sets one list apart from the others.
struct ListForm {
    const char* layout;
    std::vector<std::string> columns;
    /// The columns that the program alters or adds; the others keep their source's type and width.
    FieldSpecs altered;
    /// The title of a month's list.
    const char* monthTitle;
    // `privateGroups` regroups the numbers, `joinsPadded` picks how the catalogue row is found,
    // `edgePass` runs `keepToPeriod`, and `placeholder` gives an empty list one row. A form that
    // leaves a flag unnamed has it false.
    bool privateGroups, joinsPadded, edgePass, placeholder;
    /// What a ledger line adds besides its number, name, amount and group.
    void (*ledger)(ChangeRow&, const LedgerLine&, bool isLand);
};

const std::vector<std::string> listColumns{"編號", "序1",  "序2",  "品名", "廠牌", "型式", "使用",
                                           "總價", "減損", "數量", "年限", "單位", "購日", "新日",
                                           "減因", "減核", "減日", "增日", "增值", "q"};

std::vector<std::string> listColumnsWith(std::vector<std::string> more) {
    std::vector<std::string> columns = listColumns;
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

bool isKind(const LedgerLine& line, const char* kind) {
    return line.s6.trimmed() == Text(kind);
}

/// A value change or a reduction: a negative amount is a decrease, a positive one an increase.
void changeColumns(ChangeRow& row, const LedgerLine& line) {
    // A registration leaves these columns as they are, and so does an amount of 0. For -500 the
    // date, the text and a `*` go to the reduction columns; for 500 the date and the amount go to
    // the increase columns.
    if (!isKind(line, "增減") && !isKind(line, "減損")) return;
    if (line.s4 < Decimal()) {
        row.減日 = line.s1;
        row.減損 = line.s2;
        row.減因 = "*";
        row.減核 = line.s5;
    } else if (line.s4 > Decimal()) {
        row.增日 = line.s1;
        row.增值 = line.s4;
    }
}

void plainLedger(ChangeRow& row, const LedgerLine& line, bool isLand) {
    changeColumns(row, line);
    if (!isLand) return;
    // Decreases are stored without their sign: -12.5 becomes 減面 12.5, and an area of 0 leaves both
    // columns untouched.
    if (line.s3 > Decimal()) row.增面 = line.s3;
    if (line.s3 < Decimal()) row.減面 = -line.s3;
}

void privateLedger(ChangeRow& row, const LedgerLine& line, bool) {
    // The acquisition date that `addLedger` set is dropped; `changeRows` fills 新日 again from 購日,
    // which here is the line's own date for a positive amount. An amount of 0 is treated as a
    // reduction.
    row.新日 = {};
    row.購日 = line.s4 > Decimal() ? line.s1 : Date();
    if (line.s4 <= Decimal()) {
        row.減日 = line.s1;
        row.減因 = "*";
    }
}

void a3Ledger(ChangeRow& row, const LedgerLine& line, bool) {
    row.新日 = {};
    changeColumns(row, line);
    // Tests the date that `changeColumns` may just have set, so it has to follow that call. The
    // line's text gives way to a fixed word in 減損 and is kept in 註 instead.
    if (!row.減日.isEmpty()) row.減損 = isKind(line, "增減") ? "減值" : "減損";
    row.註 = line.s2;
}

const ListForm& formOf(ChangeListKind kind) {
    static const FieldSpec total = FieldSpec::number("總價", 12), groupKey = FieldSpec::text("q", 3);
    // Indexed by the value of the kind, so the entries have to stay in the order of the
    // enumeration; a value past the last entry throws.
    static const std::array<ListForm, 3> forms{{
        {.layout = "增減表",
         .columns = listColumnsWith({"增面", "減面"}),
         .altered = {total, groupKey, FieldSpec::text("品名", 60), FieldSpec::text("減損", 40),
                     FieldSpec::number("增面", 20, 6), FieldSpec::number("減面", 20, 6)},
         .monthTitle = "增減月報表",
         .placeholder = true,
         .ledger = plainLedger},
        {.layout = "增減表_私",
         .columns = listColumns,
         .altered = {total, groupKey, FieldSpec::text("品名", 50)},
         .monthTitle = " 增減月報表",
         .privateGroups = true,
         .joinsPadded = true,
         .edgePass = true,
         .ledger = privateLedger},
        {.layout = "增減表A3",
         .columns = listColumnsWith({"memo", "註"}),
         .altered = {total, groupKey, FieldSpec::text("品名", 60), FieldSpec::text("減損", 40),
                     FieldSpec::text("註", 40)},
         .monthTitle = " 增減月報表",
         .placeholder = true,
         .ledger = a3Ledger},
    }};
    return forms.at(static_cast<std::size_t>(kind));
}

Text privateGroupOf(const Text& number) {
    // "4010101" goes to group 5 and "5040101" to group 4, while "5010101" keeps its first digit
    // and so also lands in 5.
    if (number.beginsWith("4")) return "5";
    if (number.beginsWith("503") || number.beginsWith("504") || number.beginsWith("505")) return "4";
    return number.left(1);
}

/// The private-school list joins the numbers as stored, filled out to the field's width.
const CatalogueItem* catalogueRowOf(const CatalogueIndex& index, const Table<CatalogueItem>& catalogue,
                                    const Text& number, bool padded) {
    if (!padded) return index.find(number);
    constexpr std::size_t width = 11;
    // Both sides are filled to 11 characters first, so a short number does not match a longer one
    // that merely begins with it.
    const auto found = catalogue.find([&](const CatalogueItem& item) {
        return item.編號.paddedRight(width).equalsOverShorter(number.paddedRight(width));
    });
    return found ? &catalogue[*found] : nullptr;
}

void addMovables(ChangeRows& rows, DataRoot& root, WorkArea area, const ChangeListRequest& request,
                 const ListForm& form) {
    const Table<CatalogueItem>& catalogue = catalogueTable(root, area);
    const CatalogueIndex index(catalogue);
    const auto inPeriod = [&](Date day) { return day.isBetween(request.firstDay, request.lastDay); };
    for (const CombinedRow& range : combinedRows(root, area, request.reading)) {
        if (!inPeriod(range.新日) && !inPeriod(range.減日) && !inPeriod(range.增日)) continue;
        const CatalogueItem* item = catalogueRowOf(index, catalogue, range.編號, form.joinsPadded);
        // A range whose number has no catalogue row is left out of the list.
        if (!item) continue;
        ChangeRow& row = rows.emplace_back();
        copyByName(range, row);
        row.品名 = item->品名;
        row.年限 = item->年限;
        row.單位 = item->單位;
        row.q = form.privateGroups ? privateGroupOf(range.編號) : range.編號.left(1);
    }
}

// Walks the items and, for each, its ledger lines of the period, giving one row per line; a ledger
// line with no matching item yields none. `describe` fills in what depends on the item's type.
template <class Item>
void addLedger(ChangeRows& rows, DataRoot& root, WorkArea area, const ChangeListRequest& request,
               const ListForm& form, const AreaTable<Item>& items,
               const std::function<void(ChangeRow&, const Item&)>& describe) {
    const std::vector<LedgerLine>& ledger = areaRows(ledgerTable, root, area, request.reading);
    const bool isLand = items.name == landTable.name;
    for (const Item& item : areaRows(items, root, area, request.reading)) {
        const auto ofItem = [&](const LedgerLine& line) {
            return line.編號.trimmed() == item.編號.trimmed() && line.序.trimmed() == item.序.trimmed();
        };
        // Searched in all the ledger lines read, not just those of the period, so a reduction can
        // show an acquisition from years before.
        const auto acquisition = std::ranges::find_if(ledger, [&](const LedgerLine& line) {
            return ofItem(line) && equalUnder(request.reading.comparison, line.s6, "增加");
        });
        for (const LedgerLine& line : ledger) {
            if (!ofItem(line) || !line.s1.isBetween(request.firstDay, request.lastDay)) continue;
            ChangeRow& row =
                rows.emplace_back(ChangeRow{.編號 = item.編號, .序1 = item.序, .總價 = line.s4.abs()});
            if (acquisition != ledger.end()) row.新日 = acquisition->s1;
            if (isKind(line, "增加") || isKind(line, "減損")) row.數量 = 1;
            // `describe` has to run before `ledger`: it sets 購日 from the item, which the
            // private-school form then replaces.
            describe(row, item);
            form.ledger(row, line, isLand);
        }
    }
}

void addRealProperty(ChangeRows& rows, DataRoot& root, WorkArea area, const ChangeListRequest& request,
                     const ListForm& form) {
    addLedger<Land>(rows, root, area, request, form, landTable, [](ChangeRow& row, const Land& land) {
        Text parcel = land.a04段.trimmed() + land.a04小段.trimmed() + land.a05本.trimmed();
        // a05本 "123" with a05子 "4" prints as "123-4"; with a blank a05子 it stays "123".
        if (!land.a05子.isBlank()) parcel += "-" + land.a05子.trimmed();
        row.品名 = land.品名.trimmed() + "(" + parcel + ")";
        row.購日 = land.a10;
        row.q = "1";
    });
    addLedger<LandImprovement>(rows, root, area, request, form, improvementTable,
                               [](ChangeRow& row, const LandImprovement& improvement) {
                                   row.品名 = improvement.品名;
                                   row.購日 = improvement.日期;
                                   // A group such as "111" sorts after the land's "1" and before
                                   // the buildings' "2".
                                   row.q = improvement.編號.left(3);
                               });
    addLedger<Building>(rows, root, area, request, form, buildingTable,
                        [](ChangeRow& row, const Building& building) {
                            row.品名 = building.品名.trimmed() + building.名稱.trimmed();
                            row.購日 = building.F06;
                            row.q = "2";
                            row.年限 = building.年限;
                            row.單位 = "幢";
                        });
}

/// A reduction outside the period is not listed; a range whose only change in the period is its value change
/// is listed as that change alone.
void keepToPeriod(ChangeRow& row, const ChangeListRequest& request) {
    const auto inPeriod = [&](Date day) { return day.isBetween(request.firstDay, request.lastDay); };
    const bool reducedInPeriod = inPeriod(row.減日);
    if (!row.減日.isEmpty() && !reducedInPeriod) {
        row.減日 = {};
        row.減損 = row.減因 = row.減核 = {};
    }
    // Past this point the item was neither entered nor reduced in the period, and only its value
    // changed. A change of -300 turns the row into price 300, quantity 0 and the reason 減值.
    if (!inPeriod(row.增日) || inPeriod(row.新日) || reducedInPeriod || row.增值.isZero()) return;
    row.總價 = row.增值.abs();
    row.數量 = 0;
    row.減日 = row.增日;
    if (row.增值 < Decimal()) row.減因 = row.減損 = "減值";
}

Text titleOf(const ListForm& form, int kind) {
    switch (kind) {
        case 1: return form.monthTitle;
        case 2: return "增減季報表";
        case 3: return "增減半年報表";
        case 4: return "增減年報表";
        case 5: return "目錄";
        default: return {};
    }
}

}  // namespace

ChangeRows changeRows(DataRoot& root, WorkArea area, const ChangeListRequest& request) {
    const ListForm& form = formOf(request.kind);
    ChangeRows rows;
    addMovables(rows, root, area, request, form);
    if (holdsRealProperty(area)) addRealProperty(rows, root, area, request, form);
    // Sorted on the stored numbers, before `printedNumber` rewrites them in the loop.
    sortBy(rows, &ChangeRow::q, &ChangeRow::購日, &ChangeRow::編號, &ChangeRow::序1);
    for (ChangeRow& row : rows) {
        // Comes before `keepToPeriod`, which reads 新日 to tell an entry of the period from a mere
        // value change.
        if (row.新日.isEmpty()) row.新日 = row.購日;
        if (form.edgePass) keepToPeriod(row, request);
        row.編號 = printedNumber(row.編號, area);
    }
    // Added after the loop, so "9999" is not passed through `printedNumber`.
    if (rows.empty() && form.placeholder) rows.push_back({.編號 = "9999"});
    return rows;
}

std::optional<Printout> changeListReport(DataRoot& root, WorkArea area, const ChangeListRequest& request) {
    const ListForm& form = formOf(request.kind);
    // The rows are cut to the form's columns before they are retyped, and this happens whatever
    // `y` asks for.
    const RowSet rows = retyped(RowSet(changeRows(root, area, request)).select(form.columns),
                                joinedColumns(form.columns, form.altered));
    return printoutFor(request.y, [&] {
        return reportOf(
            root, form.layout, rows,
            {{"z", titleOf(form, request.titleKind)}, {"年", request.heading}, {"印", request.sealed}});
    });
}

}  // namespace vurevidi::legacy
