/*
 * Writes buildings to one of three spreadsheet files, with one row for each stored building. A
 * sheet is a list of Column entries, each joining a field description to a function that reads its
 * value from a House. exportHouseSheet picks the list, and sheetRows puts the shared leading
 * columns before it, gathers each building's ledger figures through houseOf and runs the functions
 * in column order. The same rows then go to a work table and to the file. prepareHouseExport makes
 * the folder that the files go to.
 */
#include "register/real/documents/house_export.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/sheet/table_workbook.h"
#include "records/settings.h"
#include "register/real/ledger.h"
#include "register/real/share.h"
#include "register/real/work_fields.h"

namespace vurevidi::real {
namespace {

constexpr const char* exportFolder = "excel";
constexpr int dateWidth = 8, amountWidth = 15, organisationWidth = 13;

/// A building with what the sheets say of it besides its own fields.
struct House : Building {
    /// The greatest date, summary, amount and kind of its ledger lines, each taken by itself.
    std::optional<LedgerLine> greatest;
    // The sum of the amounts of all the building's ledger lines, zero without any.
    Decimal balance;
};

// The function must return a value that suits the field, text or number, because sheetRows stores
// it as it comes.
struct Column {
    FieldSpec field;
    std::function<Value(const House&)> value;
};

using Columns = std::vector<Column>;

/// "20221231"; empty for the empty date.
Text gregorianDigits(Date date) {
    return date.isEmpty() ? Text() : Text::zeroLed(date.yyyymmdd(), dateWidth);
}

// Pads the text itself, so letters in a code survive, unlike in zeroLed, which goes through a
// number.
Text zeroFilled(const Text& code, int width) {
    return code.trimmed().paddedLeft(width, '0');
}

Column text(const char* name, int width, std::function<Value(const House&)> value) {
    return {FieldSpec::text(name, width), std::move(value)};
}

// Takes type and width from Building's own field and changes just the name. The source is kept as
// a pointer and read again for each row, so it must outlive the column, as a string literal does.
Column copied(const char* name, const char* source) {
    FieldSpec field = namedFields<Building>({source}).front();
    field.name = name;
    return {field, [source](const Building& building) { return fieldValue(building, source); }};
}

/// An ideographic space stands for an empty text.
Column neverEmpty(const char* name, const char* source) {
    const Column plain = copied(name, source);
    return {plain.field, [value = plain.value](const House& house) {
                return value(house).isBlank() ? Value("　") : value(house);
            }};
}

Column dated(const char* name, Date Building::*date) {
    return text(name, dateWidth, [date](const House& house) { return gregorianDigits(house.*date); });
}

// Existing zeros do not add to the width: 0012 with width 5 becomes 00012.
Column zeroLed(const char* name, Text Building::*digits, int width) {
    return text(name, width,
                [=](const House& house) { return Text::zeroLed((house.*digits).toInt(), width); });
}

/// Two numbers in one column, each filled with zeros.
Column paired(const char* name, Text Building::*first, int firstWidth, Text Building::*second,
              int secondWidth) {
    // With widths 5 and 3, the parts 12 and 4 become 00012004.
    return text(name, firstWidth + secondWidth, [=](const House& house) {
        return zeroFilled(house.*first, firstWidth) + zeroFilled(house.*second, secondWidth);
    });
}

// Counts from zero. The leading columns cut a number such as 201060102 into 2, 01, 06, 01 and 02.
Column numberPart(const char* name, int from, int width) {
    return text(name, width, [=](const House& house) { return house.編號.mid(from, width); });
}

/// Blank for a building without ledger lines.
Column ofLedger(FieldSpec field, std::function<Value(const LedgerLine& greatest)> value) {
    // A number column shows 0 and a text column an empty value when there is no ledger line to
    // read.
    const Value blank = field.isNumber() ? Value(0) : Value();
    return {std::move(field),
            [=](const House& house) { return house.greatest ? value(*house.greatest) : blank; }};
}

/// The greatest amount goes to one of three columns, without its sign.
enum class Movement { Registered, Raised, Lowered };

// Three columns use this with different wanted movements, and at most one of them is not zero. A
// greatest amount of 500 on a registration fills a43; with another kind of entry it fills a44.
Column amountIf(const char* name, Movement wanted) {
    return ofLedger(FieldSpec::number(name, amountWidth), [wanted](const LedgerLine& greatest) {
        const Movement rise =
            greatest.s6.trimmedEquals(registration) ? Movement::Registered : Movement::Raised;
        // The sign outranks the kind of entry, so a greatest amount of -200 gives 200 under
        // Lowered even on a registration.
        const Movement movement = greatest.s4.sign() < 0 ? Movement::Lowered : rise;
        return movement == wanted ? greatest.s4.abs() : Decimal();
    });
}

// These seven columns open each sheet and together identify the building, so the sheets' own
// columns start at a8.
Columns leadingColumns(const Text& organisation) {
    return {text("a1", int(organisation.size()), [organisation](const House&) { return organisation; }),
            numberPart("a2", 0, 1),
            numberPart("a3", 1, 2),
            numberPart("a4", 3, 2),
            numberPart("a5", 5, 2),
            numberPart("a6", 7, 2),
            zeroLed("a7", &Building::序, 5)};
}

Columns buildingColumns() {
    // Keeps the place of a column that has no value to show, so that the columns after it do not
    // shift.
    const auto empty = [](const House&) { return Value(); };
    return {
        copied("a8", "F01_1"),
        copied("a9", "F01_2"),
        copied("a10", "F01_3"),
        copied("a11", "H01_1"),
        copied("a12", "F01_4"),
        copied("a13", "F01_5"),
        copied("a14", "F01_6"),
        copied("a15", "F01_7"),
        copied("a16", "F01_8"),
        copied("a17", "F01_9"),
        copied("a18", "F01_10"),
        paired("a19", &Building::F02_1, 5, &Building::F02_2, 3),
        copied("a20", "F03_1"),
        copied("a21", "F03_2"),
        zeroLed("a22", &Building::F03_3, 7),
        copied("a23", "F04_1"),
        copied("a24", "F042"),
        copied("a25", "F043"),
        dated("a26", &Building::F05),
        dated("a27", &Building::F06),
        copied("a28", "F07_1"),
        copied("a29", "F07_2"),
        copied("a30", "F081"),
        copied("a31", "F082"),
        {FieldSpec::number("a32", sumWidth, 2), [](const House& house) { return floorArea(house); }},
        copied("a33", "G01_1"),
        dated("a34", &Building::G012),
        copied("a35", "G013"),
        copied("a36", "G02_1"),
        copied("a37", "年限"),
        text("索引", keyWidth, [](const House& house) { return keyOf(house).joined(); }),
        ofLedger(FieldSpec::text("a38", dateWidth),
                 [](const LedgerLine& line) { return gregorianDigits(line.s1); }),
        ofLedger(FieldSpec::text("a39", 20),
                 [](const LedgerLine& line) { return "財產" + line.s6.trimmed() + "單"; }),
        text("a40", 10, empty),
        text("a41", 8, empty),
        ofLedger(FieldSpec::text("a42", 40), [](const LedgerLine& line) { return line.s2; }),
        amountIf("a43", Movement::Registered),
        amountIf("a44", Movement::Raised),
        amountIf("a45", Movement::Lowered),
        {FieldSpec::number("a46", amountWidth), [](const House& house) { return house.balance; }},
    };
}

/// Only the first of a building's parcels is written.
Columns baseLandColumns() {
    return {copied("a8", "F01_2"),
            text("a9", 4, [](const House& house) { return zeroFilled(house.H01_1, 4); }),
            paired("a10", &Building::H02_1, 4, &Building::H02_2, 4),
            copied("a11", "H03"),
            copied("a12", "H04"),
            copied("a13", "H05_1"),
            neverEmpty("a14", "H06")};
}

Columns usingUnitColumns() {
    return {copied("a8", "G04"),           zeroLed("a9", &Building::G05_1, 2), copied("a10", "G06"),
            dated("a11", &Building::G071), dated("a12", &Building::G072),      neverEmpty("a13", "G08")};
}

struct SheetShape {
    std::string name;
    Columns columns;
};

// The name also becomes the file name. A sheet that is neither of the first two gets the columns
// of the using units.
SheetShape shapeOf(HouseSheet sheet) {
    if (sheet == HouseSheet::Buildings) return {"TBL_MST3_RES", buildingColumns()};
    if (sheet == HouseSheet::BaseLand) return {"TBL_MST_GRDS", baseLandColumns()};
    return {"TBL_MST_USRS", usingUnitColumns()};
}

House houseOf(const Building& building, const Index<LedgerLine, ItemKey>& ledger) {
    House house{building, {}, {}};
    for (const LedgerLine& line : ledger.rows(keyOf(building))) {
        // The first line is copied whole and later ones can just raise its parts. Starting from a
        // real line matters for amounts: a building whose one line is -500 keeps -500, where a
        // start from zero would give 0.
        LedgerLine& greatest = house.greatest ? *house.greatest : house.greatest.emplace(line);
        greatest.s1 = std::max(greatest.s1, line.s1);
        greatest.s2 = std::max(greatest.s2, line.s2);
        // Amounts of 500 and -200 leave 500 as the greatest, while the balance becomes 300.
        greatest.s4 = std::max(greatest.s4, line.s4);
        greatest.s6 = std::max(greatest.s6, line.s6);
        house.balance += line.s4;
    }
    return house;
}

RowSet sheetRows(const RealTables& tables, const Columns& ownColumns) {
    const Text code = settings(tables.root).機關代號.trimmed();
    // A code shorter than 13 is filled with zeros on the right; a longer one stays whole and
    // widens column a1, which takes its width from this text.
    Columns columns =
        leadingColumns(code.paddedRight(std::max<std::size_t>(code.size(), organisationWidth), '0'));
    columns.insert(columns.end(), ownColumns.begin(), ownColumns.end());

    FieldSpecs fields;
    for (const Column& column : columns) fields.push_back(column.field);
    // Indexed once, so that the loop below need not search the whole ledger for each building.
    const auto ledger = byItemKey(tables.ledger);
    std::vector<std::vector<Value>> rows;
    for (const Building& building : tables.buildings) {
        const House house = houseOf(building, ledger);
        std::vector<Value>& row = rows.emplace_back();
        // Must run in the same order as the loop over the fields above, as values and fields are
        // matched by position.
        for (const Column& column : columns) row.push_back(column.value(house));
    }
    return {std::move(fields), std::move(rows)};
}

}  // namespace

void prepareHouseExport(DataRoot& root) {
    root.files().makeFolder(root.pathOf(exportFolder));
}

void exportHouseSheet(const RealTables& tables, HouseSheet sheet) {
    const SheetShape shape = shapeOf(sheet);
    const RowSet rows = sheetRows(tables, shape.columns);
    // The three sheets share this one work table.
    tables.root.saveWorkTable("sql/M0", rows);
    // The brackets make a string first, since two character pointers cannot be added. The
    // buildings go to excel/TBL_MST3_RES.xls.
    tables.root.replaceFile(exportFolder + ("/" + shape.name + ".xls"), tableWorkbookBytes(rows));
}

}  // namespace vurevidi::real
