/*
 * Lays out the property cards of land, improvements and buildings as rows of cells. A card
 * consists of header rows, rows for its accounting entries and closing rows, and the overloads
 * choose the layout by the kind of property. Small helpers place a label and its value at fixed
 * columns, and the order of the lists is the order on the card. Values pass through Entry, which
 * decides between number and text, and stored texts are mostly padded to their field width first.
 * The result is plain data handed back to the caller.
 */
#include "register/real/card_cells.h"

#include <algorithm>

#include "register/real/share.h"
#include "register/real/wording.h"

namespace vurevidi::real {
namespace {

// Land and buildings use the narrow card and improvements the wide one. The helper right() fills
// columns 6 and 7 on both, so the wide card has two more columns, which take the alias.
constexpr int narrowColumns = 7, wideColumns = 9;

const CellStyle plain{.size = 9};
const CellStyle flushRight = plain.with({.align = CellAlign::Right});
// Sets the shrink flag alone because it is laid over other styles through with(), such as the
// smaller one in fundMarks.
const CellStyle shrinking{.shrink = true};
// Ends in # where asUnitValue ends in 0. In the usual number format notation a zero amount
// therefore leaves the cell empty, while a zero unit value prints 0.
const CellStyle asAmount = plain.with({.format = "##,###,###,###"});
const CellStyle asArea = plain.with({.format = "##,###,###,##0.00"});
const CellStyle asUnitValue = plain.with({.format = "##,###,###,##0"});

/// A text that stays a text even when it is all digits.
struct Verbatim {
    Text text;
};

/// The value of a cell.
struct Entry {
    // Leaves the cell without a value but with its style, as for a share that is not given.
    Entry() = default;
    // The constructors are implicit so that the layouts can pass texts and numbers directly. A
    // text of digits becomes a number here, so one whose written form matters, such as a padded
    // date, has to come as Verbatim.
    Entry(const Text& text) : value(digitsAsNumber(text)) {}
    Entry(const Verbatim& marked) : value(marked.text) {}
    Entry(Decimal number) : value(number) {}
    Entry(int number) : value(number) {}

    Value value;
};

CardCells cell(int column, const Entry& entry, const CellStyle& style = plain) {
    return {{column, entry.value, style}};
}

/// A label, and its value in the next column.
CardCells labelled(int column, const char* label, const Entry& entry, const CellStyle& style = plain) {
    // A long label runs over into the empty cells on its left, but the first column has none.
    const CellStyle labelStyle = flushRight.with({.shrink = column == 1});
    return {{column, label, labelStyle}, {column + 1, entry.value, style}};
}

/// A text of any length gets the rest of its row, which is one line high.
CardCells note(const char* label, const Text& text, const CellStyle& style) {
    // Line breaks would not fit a row one line high: "a\r\nb" becomes "a b".
    CardCells cells = labelled(1, label, text.replaced("\r", "").replaced("\n", " "), style.with(shrinking));
    // The last cell is the value, which now reaches from column 2 to the edge of the narrow card.
    cells.back().lastColumn = narrowColumns;
    return cells;
}

CardCells left(const char* label, const Entry& entry, const CellStyle& style = plain) {
    return labelled(1, label, entry, style);
}

CardCells right(const char* label, const Entry& entry, const CellStyle& style = plain) {
    return labelled(6, label, entry, style);
}

// An unwanted group becomes an empty one, which adds no cells while the rest of the row keeps its
// columns. The cells are built before the test either way.
CardCells onlyIf(bool wanted, CardCells cells) {
    return wanted ? cells : CardCells();
}

// Runs from column 1 to lastColumn. The narrow cards stop the title one column short to leave
// column 7 to the page number; the wide card gives the page its own row.
CardCells title(const Text& text, int lastColumn) {
    return {{1, text, {.size = 16, .align = CellAlign::Centre, .shrink = true}, lastColumn}};
}

CardCells unitTitle(const CardHeading& heading, int lastColumn) {
    return title(heading.settings.機關代號 + "　" + heading.settings.校名, lastColumn);
}

CardCells pageCell(const CardHeading& heading) {
    return cell(7, "頁次：" + Text::rightAligned(heading.page, 5) + " / " + std::to_string(heading.pages));
}

CardRow banner(const Text& name, int columns = narrowColumns) {
    const Text stars = "※※※※※※※※※※※※※※※※";
    constexpr std::size_t shortName = 4;
    // Short names get wider blanks: 帳務資料 with four characters takes the wide ones, 報廢(損)紀錄 with
    // seven the narrow ones.
    const Text spaced =
        name.characterCount() > shortName ? " 　　" + name + "　　 " : "　　　" + name + "　　　";
    return {CardCells{
        {1, stars + spaced + stars, {.size = 12, .align = CellAlign::Centre, .shrink = true}, columns}}};
}

CardRow fundMarks() {
    const CellStyle small = flushRight.with({.size = 8});
    return {cell(1, Text("基金財產註記："), small.with(shrinking)), cell(6, Text("珍貴財產註記："), small)};
}

/// Only the first of an item's users, parcels and objects is shown.
CardRow firstInOrder() {
    return {left("次序：", 1)};
}

/// Gives a text of a row with the blanks that fill its field.
template <RowType Row>
auto storedTextsOf(const Row& row) {
    // The field is found by the address of the member within the row, so the text must be a member
    // of this very row and not a copy. The row is held by reference and has to outlive the
    // returned function.
    return [&row](const Text& member) {
        const FieldSpec& field = layoutOf<Row>().specOf(&row, &member);
        // A text of 4 in a field of 10 gets 6 blanks; one longer than its field is kept whole.
        return member.paddedRight(std::max<std::size_t>(field.width, member.size()));
    };
}

/// A code and its text, both as stored in the row.
template <RowType Row>
Text coded(const Row& row, const Text& code, const Text& text) {
    const auto stored = storedTextsOf(row);
    return stored(code) + " " + stored(text);
}

Text dateDigits(Date date) {
    // Six digits such as 990101 are filled up in front to the seven that 1000101 has.
    return Text(date.rocDigits()).paddedLeft(7);
}

Verbatim textDate(Date date) {
    return {dateDigits(date)};
}

Text period(Date first, Date last) {
    return "自 " + dateDigits(first) + " 至 " + dateDigits(last);
}

// Without a given share the cell stays empty instead of claiming an area.
Entry heldPart(const Share& share, Decimal area) {
    return share.isGiven() ? share.of(area) : Entry();
}

// The alias must be passed as a member of the item, because stored() looks up its width by
// address.
template <class Item>
CardRow identity(const Item& item, const Text& beforeSerial, int aliasColumn, const Text& alias) {
    const auto stored = storedTextsOf(item);
    // The characters after the seventh go between hyphens. If there are none, 1234567 with serial
    // 0001 reads 1234567--0001 on a land card and 1234567--00001 on a building card, where
    // beforeSerial brings a 0.
    const Text number =
        item.編號.paddedRight(7) + "-" + item.編號.mid(7, 4).trimmed() + beforeSerial + item.序;
    return {left("財產編號：", number), labelled(3, "財產名稱：", stored(item.品名)),
            labelled(aliasColumn, "財產別名：", stored(alias))};
}

// Serves improvements and buildings, whose fields for this share their names. The width matters to
// the banner alone.
template <class Item>
CardRows scrappingRows(const Item& item, int columns) {
    const auto stored = storedTextsOf(item);
    return {
        banner("報廢(損)紀錄", columns),
        {left("日期：", textDate(item.廢日)), right("報廢(損)後處理經過：", stored(item.廢處))},
        {left("單據字號：", stored(item.廢字))},
        {left("原因：", stored(item.廢因))},
        {left("奉准文號：", stored(item.廢文))},
    };
}

}  // namespace

CardRows headerRows(const LandCard& land, const CardHeading& heading) {
    const auto stored = storedTextsOf(land);
    const Share share = shareOf(land);
    // The parts are joined with their stored blanks, which withoutBlanks removes when the text
    // goes into its row.
    const Text location = land.a01a + land.a01 + land.a02a + land.a02 + land.a03a + land.a03 +
                          land.a04段.endingIn("段") + land.a04小段.endingIn("小段") + land.a05本 + "--" +
                          land.a05子;
    // The area is aligned to 14 places, so one written in 8 characters has 6 blanks before it.
    // These survive because note() changes line breaks only.
    const Text usedTogether = land.c06 + Text().paddedRight(10) + "使用本筆土地面積：" +
                              Text::rightAligned(Text(land.c04.grouped(2)), 14);
    return {
        {unitTitle(heading, narrowColumns)},
        {title("    國有公用土地財產卡", narrowColumns - 1), pageCell(heading)},
        identity(land, "-", 6, land.b08),
        fundMarks(),
        banner("地籍資料"),
        {left("土地標示：", withoutBlanks(location) + "地")},
        {left("地目：", coded(land, land.a06a, land.a06)),
         right("使用區分：", coded(land, land.a11使a, land.a11使))},
        {left("等則：", stored(land.a07)), right("使用地類別：", coded(land, land.a11編a, land.a11編))},
        {left("整筆面積(㎡)：", land.a08), right("申報地價日期：", textDate(land.a12日))},
        {left("國有權利範圍：", Verbatim{share.written("/", 0)}),
         right("申報地價單價(元)：", land.a12單, asUnitValue)},
        {left("國有權利範圍面積(㎡)：", heldPart(share, land.a08), asArea),
         cell(6, Text("申報地價總價(元)："), plain.with(shrinking)), cell(7, land.ss4)},
        {left("國有登記日期：", dateDigits(land.a10)), right("權狀字號：", stored(land.a13))},
        {note("其他事項：", land.mm, flushRight)},
        banner("管理資料"),
        {left("財產來源：", coded(land, land.b01種a, land.b01種)),
         right("公用區分：", coded(land, land.b02a, land.b02))},
        {left("取得日期：", textDate(land.b01日)), right("原有人：", stored(land.b03))},
        {left("取得文號：", stored(land.b01號))},
        firstInOrder(),
        firstInOrder(),
        {left("使用單位：", stored(land.b04))},
        {left("使用面積(㎡)：", heldPart(share, land.a08), asArea)},
        {left("使用關係：", coded(land, land.b05a, land.b05))},
        {note("其他事項：", land.mm2, plain)},
        {left("使用期間：", period(land.b071, land.b072))},
        banner("地上物資料"),
        firstInOrder(),
        {left("權屬類別：", coded(land, land.c01a, land.c01)),
         right("地上物用途：", coded(land, land.c05a, land.c05))},
        {left("地上物所有人(或管理機關)：", land.c02.trimmed() + "(" + land.b04.trimmed() + ")")},
        {left("地上物狀況：", stored(land.c03))},
        {note("併用土地標示：", usedTogether, flushRight)},
        {note("其他事項：", land.mm1, flushRight)},
        banner("帳務資料"),
    };
}

CardRows headerRows(const ImprovementCard& item, const CardHeading& heading) {
    const auto stored = storedTextsOf(item);
    // Trims the ends of each part, so blanks inside a name stay, unlike in the location on the
    // other two cards.
    const Text site = item.縣市.trimmed() + item.鄉鎮.trimmed() + item.段.trimmed() + item.小段.trimmed() +
                      item.地號.trimmed();
    return {
        {unitTitle(heading, wideColumns)},
        {title("    公用土地改良物財產卡", wideColumns)},
        {cell(1, "權屬：" + heading.settings.用), pageCell(heading)},
        identity(item, "-", 8, item.規格),
        fundMarks(),
        banner("管理資料", wideColumns),
        {left("單位：", stored(item.單位)), right("來源：", stored(item.來源))},
        {left("計數量：", Verbatim{"1"}), right("建築日期：", textDate(item.日期))},
        {left("數量：", Verbatim{"1"}), right("公用區分：", stored(item.公用))},
        {left("價值(元)：", item.價值), right("最低使用年限：", item.年限)},
        {left("主要材質：", stored(item.材質))},
        {left("使用單位：", stored(item.使用))},
        banner("基地資料", wideColumns),
        {cell(1, Text("次序：1"), flushRight), cell(2, Text("基地標示：")), cell(3, site)},
        {labelled(2, "整筆面積(㎡)：", item.面積, asArea)},
        {labelled(2, "所有人(或管理單位)：", stored(item.基地所有人))},
        banner("帳務資料", wideColumns),
    };
}

CardRows headerRows(const BuildingCard& building, const CardHeading& heading) {
    const BuildingCard& b = building;
    const auto stored = storedTextsOf(b);
    const Share share = shareOf(b);
    // Serves both the address and the parcel, so the two show the same place.
    const Text county = b.F01_1 + b.F011 + b.F01_2 + b.F012;
    // No words are added here, so those such as 巷 and 號 must already be in the parts.
    const Text address =
        county + b.F01_3 + b.F013 + b.F01_4 + b.F01_5 + b.F01_6 + b.F01_7 + b.F01_8 + b.F01_9 + b.F01_10;
    // The parts 88, 北 and 123 give 088年北字123號.
    const Text deed = "0" + b.F03_1 + "年" + b.F03_2 + "字" + b.F03_3 + "號";
    const Text storeys = stored(b.F07_1) + "地上 " + stored(b.F071) + " " + coded(b, b.F07_3, b.F073);
    // Blanks are taken out of the place alone; the parcel number keeps its stored widths.
    const Text site = withoutBlanks(county + b.H01_1 + b.H011 + b.H012.endingIn("小段")) + "  " +
                      stored(b.H02_1) + " - " + stored(b.H02_2) + " 地號";
    return {
        {unitTitle(heading, narrowColumns)},
        {title("    公用房屋建築及設備財產卡", narrowColumns - 1), pageCell(heading)},
        identity(b, "-0", 6, b.名稱),
        fundMarks(),
        banner("建物資料"),
        {left("房屋門牌：", withoutBlanks(address))},
        {left("權狀字號：", withoutBlanks(deed)), right("主建物面積(㎡)：", b.F081, asArea)},
        {left("國有登記日期：", textDate(b.F06)), right("附屬建物面積(㎡)：", b.F082, asArea)},
        {left("建築完成日期：", textDate(b.F05)), right("合計面積(㎡)：", floorArea(b), asArea)},
        {left("構造(層)：", storeys), cell(6, Text("國有權利範圍："), plain.with(shrinking)),
         cell(7, Verbatim{share.written("／", 4)})},
        {left("構造(造)：", coded(b, b.F07_2, b.F072)),
         right("國有權利範圍面積(㎡)：", heldPart(share, floorArea(b)), asArea)},
        banner("管理資料"),
        {left("財產來源：", coded(b, b.G01_1, b.G011)), right("公用區分：", coded(b, b.G02_1, b.G02))},
        {left("取得日期：", textDate(b.G012)), right("最低使用年限：", b.年限)},
        {left("取得文號：", stored(b.G013))},
        {left("區分所有之共同使用部分：", stored(b.共同))},
        firstInOrder(),
        {left("使用單位：", stored(b.G04))},
        {left("使用關係：", coded(b, b.G05_1, b.G05))},
        {left("使用面積(㎡)：", b.G06)},
        {left("使用期間：", period(b.G071, b.G072))},
        {left("其他事項：", stored(b.G08))},
        banner("基地資料"),
        firstInOrder(),
        {left("土地標示：", site)},
        {left("基地權屬：", coded(b, b.H05_1, b.H05)), right("國有權利範圍：", Verbatim{"1／1"})},
        {left("基地所有人：", stored(b.H06)), right("國有權利範圍面積(㎡)：", b.hh, asArea)},
        {left("整筆面積(㎡)：", b.H03, asArea), right("其他事項：", stored(b.H07))},
        banner("帳務資料"),
    };
}

// Returns five rows for an entry of either layout. An entry with rr of 0 opens the account and
// shows one amount; a later one shows the amount before, the change and the amount after.
CardRows lineRows(const CardLine& line, Kind kind) {
    const auto stored = storedTextsOf(line);
    const bool later = line.rr > 0;
    const auto movement = [later](const char* label, Decimal amount) {
        // The opening entry has no movement, so its cell keeps the amount style but gets neither
        // label nor value.
        return later ? right(label, amount, asAmount) : cell(7, {}, asAmount);
    };
    // The sign of s4 tells the direction. With -300 the increase is 0 and the decrease -300, which
    // an improvement shows as it is and the other kinds as 300; with 500 the decrease is 0.
    const Decimal decrease = std::min(line.s4, Decimal());
    const CardCells before = movement("前次帳面金額(元)：", line.ss5);
    const CardCells increased = movement("本次增加金額(元)：", std::max(line.s4, Decimal()));
    const CardCells decreased =
        movement("本次減少金額(元)：", kind == Kind::Improvement ? decrease : -decrease);
    const CardCells after = right(later ? "帳面金額(元)：" : "入帳金額(元)：", line.ss4, asAmount);
    // Land numbers its opening entry too, as 0, while the other kinds leave it unnumbered.
    const CardCells position = onlyIf(later || kind == Kind::Land, left("次序：", line.rr));
    const Text date = line.s1.rocDigits();

    // An improvement has its summary in the first row, joined with the document number. Its date
    // is passed as a plain text and may become a number, whereas the other layout keeps it as
    // text.
    if (kind == Kind::Improvement) {
        return {
            {position, right("摘要：", line.s2.trimmed() + line.s5.trimmed())},
            {left("登記日期：", date), before},
            {left("登記憑證：", stored(line.s6) + "單"), increased},
            {left("登記字號：", stored(line.s5)), decreased},
            {after},
        };
    }
    // The summary shares the last row with the final amount, labelled for a later entry and bare
    // in column 2 for the opening one. A building's opening entry also has it labelled at the top.
    // A blank s6 leaves out the words around it too.
    return {
        {position, onlyIf(!later && kind == Kind::Building, right("摘要：", stored(line.s2)))},
        {left("登記日期：", Verbatim{date}), before},
        {left("登記憑證：", line.s6.isBlank() ? Text() : "財產" + line.s6 + "單"), increased},
        {left("登記字號：", stored(line.s5)), decreased},
        {later ? left("摘要：", stored(line.s2)) : cell(2, stored(line.s2)), after},
    };
}

// Land closes with its record of changes, where the other kinds have their scrapping record; the
// last label is left with an empty value.
CardRows closingRows(const LandCard& land) {
    const auto stored = storedTextsOf(land);
    return {
        banner("異動紀錄"),
        firstInOrder(),
        {right("異動日期：", textDate(land.e01))},
        {left("異動原因：", coded(land, land.e02a, land.e02))},
        {left("異動事項：", stored(land.e03))},
        {left("其他事項：", {})},
    };
}

CardRows closingRows(const ImprovementCard& item) {
    return scrappingRows(item, wideColumns);
}

CardRows closingRows(const BuildingCard& building) {
    return scrappingRows(building, narrowColumns);
}

}  // namespace vurevidi::real
