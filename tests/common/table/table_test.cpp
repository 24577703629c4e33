/*
 * Checks typed tables, the raw table parser and the writing of whole row sets. The fixture tests
 * change rows through a Table<Item> or through the raw Dbf that change() hands out, then compare
 * what is in memory or what is read again after closeAll(). The foreign-table tests put their
 * headers together byte by byte with descriptor() and foreignTable(). The last group writes the
 * same rows in several ways and demands equal bytes. References from open() stay in use after
 * closeAll(), and the next access loads the files again.
 */
#include "common/table/table.h"

#include "common/table/bytes.h"
#include "common/table/index.h"
#include "item.h"
#include "support/failing_files.h"
#include "support/mutation.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

const Item desk{"書桌", "總務處", 1234.5_dec, 3, Date::roc(114, 12, 31), true, "第一行\r\n第二行"};

// Gives a test two saved rows: desk as row 0, and as row 1 a chair that has a name and defaults in
// its other fields.
class Tables : public testing::Test {
protected:
    // The body runs after items has been bound, so open() is called before the table exists, and
    // the reference has to follow the table once it is written.
    Tables() { root.replaceTable("d1/items", std::vector{desk, Item{"椅子"}}); }

    ScratchFolder folder;
    FailingFiles files;
    DataRoot root{folder.path(), files};
    Table<Item>& items = root.open<Item>("d1/items");
};

TEST_F(Tables, AnIndependentReaderAcceptsWhatIsWritten) {
    // These three characters each end in the byte 0x5C in cp950, the backslash, so code that took
    // that byte for an escape would spoil the memo.
    items.update(1, [](Item& item) { item.memo = "許功蓋"; });
    items.append({"櫃", "", -0.5_dec});
    // Python prints a row as a list, so the line break in the memo comes out as escapes. Empty
    // dates and an empty memo read as None. Year 114 is 114 + 1911 = 2025.
    EXPECT_EQ(python(R"(
import dbfread
table = dbfread.DBF(sys.argv[1])
print(hex(table.header.dbversion), table.encoding, *table.field_names)
for row in table: print(list(map(str, row.values())))
)",
                     {folder / "d1/items.dbf"}),
              "0x30 cp950 功能 原保管單位 單價 數量 新日 印 MEMO\n"
              "['書桌', '總務處', '1234.5', '3', '2025-12-31', 'True', '第一行\\r\\n第二行']\n"
              "['椅子', '', '0.0', '0', 'None', 'False', '許功蓋']\n"
              "['櫃', '', '-0.5', '0', 'None', 'False', 'None']\n");
}

TEST_F(Tables, ValuesAreFittedToTheirFieldsOrRefused) {
    // The name needs eight bytes in cp950 and has five: two characters take four, and the fifth
    // cannot hold half of 大. The price needs nine places and has eight, so it is rounded to one
    // decimal.
    items.append({"成功大學", "", 123456.78_dec});
    EXPECT_EQ(items[2].功能, "成功");
    EXPECT_EQ(items[2].單價, 123456.8_dec);

    const auto before = filesBelow(folder.path());
    // 10000 has five digits and 數量 four places. A whole number has no decimals to give up, so the
    // row is refused.
    EXPECT_THAT([&] { items.replace(0, {"改", "", 0, 10000}); }, failsWith("d1/items.dbf」的欄位「數量"));
    EXPECT_EQ(items[0], desk);
    EXPECT_EQ(filesBelow(folder.path()), before);
}

TEST_F(Tables, UnknownFieldsStayAndRestructuringKeepsValuesOrderAndMarks) {
    items.setMarked(1, true);
    root.change("D1\\ITEMS", [](Dbf& table) {
        // 功能 exists already, so addMissing() must leave it at five bytes; a width of 1 would cut
        // 書桌, which needs four.
        table.addMissing({FieldSpec::text("別", 4), FieldSpec::text("功能", 1)});
        // Widening joins both shapes. The old price has 8 - 1 - 2 = 5 places before the point and
        // the new one asks for five after it, which makes 5 + 1 + 5 = 11. The narrower text must
        // not shrink its field, or 總務處 would be cut.
        table.widen({FieldSpec::number("單價", 7, 5), FieldSpec::text("原保管單位", 2)});
        // The number becomes text on the disk, while Item goes on reading and writing it as a
        // whole number.
        table.alter({FieldSpec::text("數量", 6)});
        table.set(0, "別", "甲");
    });
    EXPECT_THAT(items.rows(), ElementsAre(desk));
    // Item has no member for 別, so saving this row must carry 甲 over from the stored record.
    items.update(0, [](Item& item) { item.數量 = 4; });
    root.closeAll();

    const Dbf& stored = root.read("d1/items");
    EXPECT_EQ(stored.fields()[2], FieldSpec::number("單價", 11, 5));
    EXPECT_EQ(stored.get(0, "別"), "甲");
    EXPECT_EQ(stored.get(0, "數量"), "4");
    // The view that shows marked records finds the chair as record 1. With the mark gone, the
    // ordinary view has it again at its old place.
    root.open<Item>("d1/items", Marked::Shown).setMarked(1, false);
    EXPECT_EQ(items[1].功能, "椅子");
}

TEST_F(Tables, WritesNoMoreThanChanged) {
    root.replaceTable("d1/items", std::vector(5000, desk));
    const std::size_t before = files.bytesWritten();
    root.change("d1/items", [](Dbf& table) { table.alter(fieldsOf<Item>()); });
    items.replace(7, desk);
    items.removeIf([](const Item& item) { return item.數量 == 0; });
    EXPECT_EQ(files.bytesWritten(), before);

    // A record takes more than 1 + 5 + 16 + 8 + 4 + 8 + 1 = 43 bytes, so 5000 of them make over
    // 200,000. Staying under 1000 shows that an append does not write the table again.
    items.append(desk);
    EXPECT_LT(files.bytesWritten() - before, 1000u);
}

TEST_F(Tables, AnIndexFollowsEveryKindOfChange) {
    const Index<Item, Text> byName(items, &Item::功能);
    EXPECT_THAT(byName.ids("椅子"), ElementsAre(1));
    items.append({"椅子"});
    items.update(0, [](Item& item) { item.功能 = "椅子"; });
    EXPECT_THAT(byName.ids("椅子"), ElementsAre(0, 1, 2));
    EXPECT_FALSE(byName.contains("書桌"));
    {
        // This ends without a commit, which brings the rows back, so the index must follow the
        // roll-back as well as the clear().
        Transaction abandoned(root);
        items.clear();
        EXPECT_FALSE(byName.contains("椅子"));
    }
    items.remove(1);
    EXPECT_THAT(byName.ids("椅子"), ElementsAre(0, 1));
}

TEST_F(Tables, ADamagedOrMissingFileIsNamed) {
    const auto reading = [&] {
        root.closeAll();
        items.size();
    };
    // 520 bytes keep the 512-byte header of the memo file and eight bytes more, too few for desk's
    // memo of 14 bytes.
    disk().resize(folder / "d1/items.fpt", 520);
    EXPECT_THAT(reading, failsWith("d1/items.fpt"));
    disk().remove(folder / "d1/items.fpt");
    EXPECT_THAT(reading, failsWith("找不到備註檔「d1/items.fpt"));
    // The header now promises more bytes than the file has. The memo file is still gone at this
    // point, yet the message names the table.
    disk().resize(folder / "d1/items.dbf", disk().size(folder / "d1/items.dbf") - 5);
    EXPECT_THAT(reading, failsWith("d1/items.dbf」已損毀"));
    disk().remove(folder / "d1/items.dbf");
    EXPECT_THAT(reading, failsWith("找不到資料檔「d1/items.dbf"));
}

TEST_F(Tables, MutatedFilesGiveDataOrACleanError) {
    const auto saved = filesBelow(folder.path());
    int refused = 0;
    for (int run = 0; run < 20000; ++run) {
        std::string table = saved.at("d1/items.dbf"), memo = saved.at("d1/items.fpt");
        std::string& victim = run % 4 == 0 ? memo : table;
        victim = mutated(victim, run);
        try {
            // The steps after the parse work on whatever got through it. An exception other than
            // Error is not caught here and fails the test.
            Dbf dbf = Dbf::parse("items", table, memo);
            rowsOf<Item>(dbf);
            dbf.appendByName(dbf.rows());
            dbf.widen(fieldsOf<Item>());
        } catch (const Error&) {
            ++refused;
        }
    }
    // Refusing nearly every file would leave the later steps untried, and refusing hardly one
    // would mean that the damage goes unnoticed.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(1000), testing::Lt(19000)));
}

TEST(LargeTables, AreReadInStretchesAsTheyWereWrittenAndRefusedAsWhenReadWhole) {
    // Three stretches and a little more, with deleted records on both sides of the first edge, texts too
    // long to stay inside their `Text`, and a last record of blanks.
    constexpr std::size_t stretch = TableView::rowsPerStretch, count = 3 * stretch + 5;
    std::vector<Item> written;
    for (std::size_t at = 0; at + 1 < count; ++at) {
        const auto number = std::int64_t(at);
        // The six characters take 12 bytes and the number four, which fills the 16 of the field.
        // number % 10000 keeps 數量 within four places, and days up to 28 exist in each month.
        written.push_back({Text::zeroLed(number, 5), "總務處第二組" + Text::zeroLed(number % 10000, 4),
                           Decimal(number) * 0.25_dec, number % 10000,
                           Date::roc(114, 1 + at % 12, 1 + at % 28), at % 3 == 0,
                           at % 7 == 0 ? "備註" + Text::zeroLed(number, 6) : Text()});
    }
    written.emplace_back();
    ScratchFolder folder;
    DataRoot root(folder.path());
    root.replaceTable("d1/items", written);
    Table<Item>& items = root.open<Item>("d1/items");
    Table<Item>& all = root.open<Item>("d1/items", Marked::Shown);
    all.setMarked(stretch - 1, true);
    all.setMarked(stretch, true);

    root.closeAll();
    EXPECT_EQ(all.rows(), written);
    std::vector<Item> kept = written;
    kept.erase(kept.begin() + stretch - 1, kept.begin() + stretch + 1);
    EXPECT_EQ(items.rows(), kept);
    // The two hidden records come first, so row stretch - 1 of this view is record stretch + 1 of
    // the file.
    EXPECT_EQ(items[stretch - 1].功能, Text::zeroLed(stretch + 1, 5));

    // A number that overflows, in the last record and then in the second stretch too: the error is that of
    // the first damaged record, as a reading record by record meets it.
    const Path file = folder / "d1/items.dbf";
    const std::string header = disk().readAt(file, 0, 12);
    const std::size_t first = bytes::readLittle(header, 8, 2), width = bytes::readLittle(header, 10, 2);
    const auto damage = [&](std::size_t record, std::size_t offset, std::string_view bytes) {
        disk().writeAt(file, first + record * width + offset, bytes);
    };
    const auto reading = [&] {
        root.closeAll();
        items.size();
    };
    // The mark takes one byte and the fields ahead 5, 16 and 8, so 數量 starts at byte 30 of a
    // record. 1E99 fits its four places but is far too large for a std::int64_t.
    damage(count - 1, 1 + 5 + 16 + 8, "1E99");
    EXPECT_THAT(reading, failsWith("資料檔「d1/items.dbf」的欄位「數量」含有無法讀取的數值"));
    damage(stretch + 1, 1 + 5 + 16, "1E999999");
    EXPECT_THAT(reading, failsWith("資料檔「d1/items.dbf」的欄位「單價」含有無法讀取的數值"));
    // The memos of the later stretches lie past the end of a cut memo file, which is found before any row is
    // read.
    const Path memo = folder / "d1/items.fpt";
    disk().resize(memo, disk().size(memo) / 2);
    EXPECT_THAT(reading, failsWith("備註檔「d1/items.fpt」"));
    // Numbers, memo file and table are all damaged now, and the short table is reported first.
    disk().resize(file, disk().size(file) - 5);
    EXPECT_THAT(reading, failsWith("d1/items.dbf」已損毀"));
}

// Lays out the 32 bytes that describe one field: the name from byte 0, the type at 11, the width
// at 16, the decimals at 17 and the flags at 18. resize() fills up with zeros, which also end the
// name, so a name may have at most ten bytes.
std::string descriptor(std::string name, char type, int width, char flags = 0, int decimals = 0) {
    name.resize(32);
    name[11] = type;
    name[16] = char(width);
    name[17] = char(decimals);
    name[18] = flags;
    return name;
}

/// A table as another program wrote it: no code page mark, no backlink, no end mark, and claiming an index.
std::string foreignTable(char version, const std::string& descriptors, const std::string& record,
                         std::size_t records = 1) {
    // The header is 32 bytes, the descriptors and a closing carriage return, hence the 33: one
    // field gives 33 + 32 = 65. record holds the rows one after another, and its length must be a
    // multiple of records for the width to come out right.
    std::string header = version + std::string(3, 1) + bytes::little(records, 4) +
                         bytes::little(33 + descriptors.size(), 2) +
                         bytes::little(record.size() / records, 2);
    header.resize(32);
    header[28] = 1;
    return header + descriptors + '\r' + record;
}

TEST(ForeignTables, OpenInAnyLetterCaseAndKeepWhatIsNotUnderstood) {
    ScratchFolder folder;
    const std::string stamp = "\x01\x02\x03\x04\x05\x06\x07\x08";
    disk().makeFolder(folder / "Dbf");
    disk().write(folder / "Dbf/NEW.DBF",
                 foreignTable(0x31,
                              descriptor("I", 'I', 4) + descriptor("T", 'T', 8) + descriptor("N", 'N', 3) +
                                  descriptor("F", 'F', 6) + descriptor("C", 'C', 2, 2) +
                                  descriptor("_NullFlags", '0', 1, 5),
                              " \xFE\xFF\xFF\xFF" + stamp + "***1.5E+3xx\x01"));
    DataRoot root(folder.path());
    const auto cells = [&] {
        root.closeAll();
        const Dbf& table = root.read("dbf\\new");
        return std::vector{table.get(0, "i"), table.get(0, "n"), table.get(0, "f"), table.get(0, "c")};
    };
    // FE FF FF FF is -2 in little-endian order, asterisks read as 0, and 1.5E+3 is 1500. Bit 0 of
    // _NullFlags makes the text null, so it reads as empty although its bytes are xx.
    EXPECT_THAT(cells(), ElementsAre(-2, 0, 1500, ""));

    root.change("dbf/new", [](Dbf& table) { table.set(0, "c", "ok"); });
    // foreignTable() put 1 here to claim an index; a save withdraws the claim.
    EXPECT_EQ(disk().read(folder / "Dbf/NEW.DBF")[28], 0);
    root.change("dbf/new", [](Dbf& table) { table.addMissing({FieldSpec::memo("m")}); });
    EXPECT_THAT(cells(), ElementsAre(-2, 0, 1500, "ok"));
    EXPECT_THAT(disk().read(folder / "Dbf/NEW.DBF"), testing::HasSubstr(stamp));
    // A reader that looks for the exact name finds the memo file that was added.
    EXPECT_THAT(disk().list(folder / "Dbf"), ElementsAre("NEW.DBF", "NEW.FPT"));
}

TEST(ForeignTables, NullsAndFieldFlagsOutliveARestructure) {
    // An automatic number that goes on at 7 in steps of 1, a text that may be null, and one that may be null
    // and is kept apart from any code page. The first row's raw text is null, the second row's name.
    std::string counted = descriptor("ID", 'I', 4, 0x0C);
    counted.replace(19, 5, bytes::little(7, 4) + '\x01');
    const std::string descriptors = counted + descriptor("NAME", 'C', 2, 0x02) +
                                    descriptor("RAW", 'C', 3, 0x06) + descriptor("_NullFlags", '0', 1, 0x05);
    // A row is 1 + 4 + 2 + 3 + 1 = 11 bytes. The bits count just the fields that may be null: bit
    // 0 is NAME and bit 1 is RAW, so 2 makes RAW null in the first row and 1 makes NAME null in
    // the second. The suffix s keeps the zero bytes in the literal.
    const std::string records = " \x01\0\0\0ab   \x02 \x02\0\0\0  xyz\x01"s;
    Dbf table = Dbf::parse("dbf/nulls", foreignTable(0x31, descriptors, records, 2), {});
    table.widen({FieldSpec::text("name", 6)});
    table.addMissing({FieldSpec::date("d")});

    const std::string& after = table.tableBytes();
    EXPECT_EQ(after[0], '\x31');
    const auto flagsOf = [&](std::size_t field) { return after.substr(32 + 32 * field + 18, 6); };
    EXPECT_EQ(flagsOf(0), "\x0C\x07\0\0\0\x01"s);
    EXPECT_EQ(flagsOf(1), "\x02\0\0\0\0\0"s);
    EXPECT_EQ(flagsOf(2), "\x06\0\0\0\0\0"s);
    EXPECT_EQ(flagsOf(3), std::string(6, '\0'));
    // The added date goes in front of _NullFlags, which stays the last field, now at index 4.
    EXPECT_EQ(after.substr(32 + 32 * 4, 12), "_NullFlags\0"s + '0');
    EXPECT_EQ(after[32 + 32 * 4 + 18], '\x05');
    // Each row: the mark, the number, the name in six places, the raw text, an empty date, and the same bits.
    const std::size_t start = bytes::readLittle(after, 8, 2);
    EXPECT_EQ(after.substr(start), " \x01\0\0\0ab       "s + std::string(8, ' ') + "\x02" +
                                       " \x02\0\0\0      xyz"s + std::string(8, ' ') + "\x01\x1A");
    EXPECT_EQ(table.get(0, "raw"), "");
    EXPECT_EQ(table.get(1, "raw"), "xyz");
}

TEST(ForeignTables, MemosWithTenDigitBlocksAreReadAndCarried) {
    // The header of 8 + 504 = 512 bytes gives 512 as the block size, so block 1 starts right
    // behind it: type 1 for text, length 2, then hi. The record names that block with ten digits.
    const std::string memo = (bytes::big(2, 4) + bytes::big(512, 4)).append(504, '\0') + bytes::big(1, 4) +
                             bytes::big(2, 4) + "hi";
    Dbf table = Dbf::parse("old", foreignTable('\xF5', descriptor("M", 'M', 10), "          1"), memo);
    table.set(table.append(), "m", "more");
    table.addMissing({FieldSpec::date("d")});
    EXPECT_EQ(table.get(0, "m"), "hi");
    EXPECT_EQ(table.get(1, "m"), "more");
}

TEST(ForeignTables, OtherGenerationsAreNamedAsNotSupportedAndOnlyGarbageAsDamaged) {
    const std::pair<char, const char*> versions[] = {
        {'\x02', "0x02"}, {'\x32', "0x32"}, {'\x83', "0x83"}, {'\x8B', "0x8B"}, {'\x8C', "0x8C"}};
    for (const auto& [version, spelled] : versions) {
        EXPECT_THAT([&] { Dbf::parse("d1/a7", foreignTable(version, descriptor("C", 'C', 2), " ok"), {}); },
                    failsWith("「d1/a7.dbf」是版本 " + std::string(spelled) + " 的 DBF 檔，本系統不支援"));
    }
    EXPECT_THAT([&] { Dbf::parse("d1/a7", foreignTable('\x00', descriptor("C", 'C', 2), " ok"), {}); },
                failsWith("「d1/a7.dbf」已損毀"));
}

TEST(ForeignTables, TwoFieldsOfOneNameAreRefusedBeforeAnythingChanges) {
    ScratchFolder folder;
    disk().makeFolder(folder / "dbf");
    // The names differ in letter case alone, and fields are found in either case, so n could mean
    // the one or the other.
    const std::string twice = foreignTable(0x30, descriptor("N", 'C', 2) + descriptor("n", 'C', 2), " abcd");
    disk().write(folder / "dbf/twice.dbf", twice);
    DataRoot root(folder.path());
    EXPECT_THAT([&] { root.change("dbf/twice", [](Dbf& table) { table.set(0, "n", "zz"); }); },
                failsWith("「dbf/twice.dbf」有兩個欄位都叫「n」"));
    EXPECT_EQ(disk().read(folder / "dbf/twice.dbf"), twice);
}

struct Named {
    Text name;
    Fields fields() const { return {FIELD(name, 4)}; }
    bool operator==(const Named&) const = default;
};

TEST(ForeignTables, FieldsOfUnreadTypesKeepTheirBytesThroughEverySaveAndRestructure) {
    // A time stamp, an amount of money and a floating-point number, as another program stores them.
    const std::string first =
                          "\x01\x02\x03\x04\x05\x06\x07\x08"
                          "\x11\x12\x13\x14\x15\x16\x17\x18"
                          "\x21\x22\x23\x24\x25\x26\x27\x28",
                      second =
                          "\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8"
                          "\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8";
    const FieldSpecs odd{{"t", 'T', 8}, {"y", 'Y', 8, 4}, {"b", 'B', 8, 2}};
    std::string table = foreignTable(0x30,
                                     descriptor("NAME", 'C', 4) + descriptor("T", 'T', 8) +
                                         descriptor("Y", 'Y', 8, 0, 4) + descriptor("B", 'B', 8, 0, 2),
                                     " desk" + first) +
                        " lamp" + second;
    // foreignTable() counted one record, of 1 + 4 + 3 * 8 = 29 bytes. The second was added behind
    // it, so the count in bytes 4 to 7 becomes 2.
    table.replace(4, 4, bytes::little(2, 4));
    ScratchFolder folder;
    disk().makeFolder(folder / "dbf");
    disk().write(folder / "dbf/odd.dbf", table);

    DataRoot root(folder.path());
    Table<Named>& rows = root.open<Named>("dbf/odd", Marked::Shown);
    rows.update(0, [](Named& row) { row.name = "sofa"; });
    rows.append({"bed"});
    root.change("dbf/odd", [&](Dbf& stored) {
        stored.addMissing({FieldSpec::memo("m")});
        // t is asked to become text, and y and b wider numbers, yet these three must keep type,
        // width and bytes. name does grow, from 4 to 6.
        stored.alter({FieldSpec::text("t", 10), FieldSpec::text("name", 6)});
        stored.widen({FieldSpec::number("y", 20, 2), FieldSpec::number("b", 20, 6)});
    });
    root.change("dbf/odd", [](Dbf& stored) {
        stored.setMarked(2, true);
        stored.pack();
        stored.reorder({1, 0});
    });
    root.closeAll();

    const std::string now = disk().read(folder / "dbf/odd.dbf");
    EXPECT_THAT(now, testing::HasSubstr(" lamp  " + second));
    EXPECT_THAT(now, testing::HasSubstr(" sofa  " + first));
    EXPECT_LT(now.find(second), now.find(first));
    const FieldSpecs& fields = root.read("dbf/odd").fields();
    EXPECT_THAT(FieldSpecs(fields.begin() + 1, fields.begin() + 4), testing::ElementsAreArray(odd));
    EXPECT_THAT(rows.rows(), ElementsAre(Named{"lamp"}, Named{"sofa"}));
}

TEST(DataRoots, TwoSpellingsOfOneTableRefuseTheStartAndChangeNothing) {
    const struct {
        std::vector<const char*> files;
        std::string named;
    } cases[] = {
        {{"DBF/A1.DBF", "dbf/a1.dbf"}, "「DBF/A1.DBF」與「dbf/a1.dbf」"},
        {{"d1/A7.DBF", "d1/A7.FPT", "d1/a7.fpt"}, "「d1/A7.FPT」與「d1/a7.fpt」"},
        {{"A2.dbf", "a2.DBF"}, "「A2.dbf」與「a2.DBF」"},
        {{"DBF/A1.DBF", "dbf/b2.dbf"}, "「DBF/」與「dbf/」"},
    };
    for (const auto& [spelled, named] : cases) {
        ScratchFolder folder;
        for (const char* file : spelled) {
            disk().makeFolder((folder / file).parent_path());
            // The file holds its own path, so an overwrite would show in the comparison. The file
            // system must tell letter case apart, or two spellings would be one file.
            disk().write(folder / file, file);
        }
        const auto before = filesBelow(folder.path());
        EXPECT_THAT([&] { DataRoot root(folder.path()); }, failsWith(named + "只差在英文大小寫")) << named;
        EXPECT_EQ(filesBelow(folder.path()), before);
    }

    ScratchFolder folder;
    disk().makeFolder(folder / "DBF");
    disk().write(folder / "DBF/A1.DBF", "");
    // Two spellings of a file that is neither a table nor a memo do not stop the start.
    disk().write(folder / "DBF/Layout.toml", "");
    disk().write(folder / "DBF/layout.toml", "");
    EXPECT_NO_THROW(DataRoot root(folder.path()));
}

}  // namespace
}  // namespace vurevidi::test

namespace vurevidi {
namespace {

/// A row whose members meet their fields in every way that a written table knows.
struct Mixed {
    Text 名稱, 註;
    Decimal 金額, 比率;
    std::int64_t 數量 = 0;
    int 月 = 0;
    bool 印 = false, 選 = false;
    Date 日;
    Text memo;

    Fields fields() const {
        return {FIELD(名稱, 5), FIELD(註, 3), FIELD(金額, 8, 2), FIELD(比率, 6, 3), FIELD(數量, 4),
                FIELD(月, 2),   FIELD(印),    FIELD(選, 1),      FIELD(日),         MEMO(memo)};
    }
};

TEST(WrittenTables, RowsGoStraightIntoTheBytesThatCellByCellWouldGive) {
    // 成功大學 is cut before 大, which would not fit whole; 123456.78 gives up a decimal to fit, and
    // 12345678.9 all of them.
    const std::vector<Mixed> rows{
        {"成功大學", "abc", 123456.78_dec, -0.0005_dec, -12, 7, true, true, Date::roc(114, 2, 28), "許功蓋"},
        {},
        {"a", "", 12345678.9_dec, 1.25_dec, 9999, -9, false, false, *Date::fromGregorian(999, 1, 2), ""}};
    const FieldSpecs& fields = fieldsOf<Mixed>();
    Dbf cellByCell("t", fields);
    std::vector<std::vector<Value>> values;
    for (const Mixed& row : rows) {
        const std::size_t record = cellByCell.append();
        values.emplace_back();
        for (std::size_t field = 0; field < fields.size(); ++field) {
            values.back().push_back(layoutOf<Mixed>().get(&row, field));
            cellByCell.set(record, field, values.back().back());
        }
    }
    const RowSet untyped(fields, values);
    // The third way hands in a string full of z, whose old contents must not show in the result.
    for (const Dbf& written : {Dbf("t", RowSet::over(rows)), Dbf("t", untyped),
                               Dbf("t", RowSet::over(rows), std::string(4096, 'z'))}) {
        EXPECT_EQ(written.tableBytes(), cellByCell.tableBytes());
        EXPECT_EQ(written.memoFile()->bytes(), cellByCell.memoFile()->bytes());
    }
    EXPECT_EQ(Dbf::bytesFor(fields, rows.size()), cellByCell.tableBytes().size());
    EXPECT_EQ(cellByCell.get(0, "名稱"), "成功");
    EXPECT_EQ(cellByCell.get(0, "金額"), 123456.8_dec);
    EXPECT_EQ(cellByCell.get(2, "金額"), 12345679);

    const std::vector<std::string> chosen{"日", "名稱", "數量"};
    EXPECT_EQ(Dbf("t", RowSet::over(rows).select(chosen)).tableBytes(),
              Dbf("t", untyped.select(chosen)).tableBytes());
    EXPECT_THAT([] { Dbf("t", RowSet::of(Mixed{.數量 = 10000})); }, test::failsWith("t.dbf」的欄位「數量"));
}

/// A row without a memo, whose large sets are written in stretches on several threads.
struct Figures {
    Text 名稱;
    Decimal 金額;
    std::int64_t 數量 = 0;
    Date 日;
    bool 印 = false;

    Fields fields() const {
        return {FIELD(名稱, 6), FIELD(金額, 9, 2), FIELD(數量, 4), FIELD(日), FIELD(印)};
    }
};

// The values fit their fields: a name has at most 4 + 2 = 6 bytes, an amount ends at 999.99 and 數量
// at 9998. Row 1 gets 許功1, 0.07 and 1. Every third name and every fifth date is empty.
std::vector<Figures> figures(std::size_t count) {
    std::vector<Figures> rows;
    for (std::size_t nth = 0; nth < count; ++nth) {
        const auto step = std::int64_t(nth);
        rows.push_back({nth % 3 == 0 ? Text() : Text("許功" + std::to_string(nth % 100)),
                        Decimal::scaled(step * 7 % 100'000, 2), step % 9'999,
                        nth % 5 == 0 ? Date() : Date::roc(100 + int(nth % 14), 1 + int(nth % 12), 28),
                        nth % 2 == 0});
    }
    return rows;
}

/// The untyped set of the same rows, which is written on one thread, cell by cell.
RowSet untypedOf(const RowSet& typed) {
    return {typed.fields(), typed.size(),
            [typed](std::size_t row, std::size_t field) { return typed.at(row, field); }};
}

TEST(WrittenTables, StretchesOnThreadsGiveTheBytesOfATableWrittenInOrder) {
    constexpr std::size_t stretch = Dbf::recordsPerStretch;
    for (const std::size_t count :
         {std::size_t(1), stretch - 1, stretch, stretch + 1, 2 * stretch, 5 * stretch + 3}) {
        SCOPED_TRACE(count);
        const std::vector<Figures> rows = figures(count);
        const RowSet typed = RowSet::over(rows);
        const Dbf inOrder("t", untypedOf(typed));
        EXPECT_EQ(Dbf("t", typed).tableBytes(), inOrder.tableBytes());
        EXPECT_EQ(Dbf("t", typed, std::string(1 << 16, 'z')).tableBytes(), inOrder.tableBytes());
        // Equal bytes could be equally wrong, so the last record is also compared with what
        // figures() put there.
        EXPECT_EQ(inOrder.get(count - 1, "數量"), Decimal(std::int64_t(count - 1) % 9'999));
        const std::vector<std::string> chosen{"日", "名稱"};
        EXPECT_EQ(Dbf("t", typed.select(chosen)).tableBytes(),
                  Dbf("t", untypedOf(typed).select(chosen)).tableBytes());
    }
}

TEST(WrittenTables, AFailureInAnyStretchNamesTheTableAndTheFirstValueAndSavesNothing) {
    constexpr std::size_t stretch = Dbf::recordsPerStretch;
    std::vector<Figures> rows = figures(4 * stretch);
    // Two stretches fail, the fourth and the second. Whichever thread meets its bad value first,
    // 10000 must be named, as it comes earlier in the table.
    rows[3 * stretch + 1].數量 = 20'000;
    rows[stretch * 2 - 1].數量 = 10'000;
    EXPECT_THAT([&] { Dbf("t", RowSet::over(rows)); },
                test::failsWith("數值 10000 過大，資料檔「t.dbf」的欄位「數量」"));

    test::ScratchFolder folder;
    DataRoot root(folder.path());
    const std::vector<Figures> saved = figures(3);
    root.replaceTable("d1/figures", saved);
    // This table exists with three rows, which a failed replacement must leave. The work table
    // does not exist and must not appear.
    EXPECT_THAT([&] { root.replaceTable("d1/figures", rows); }, test::failsWith("figures.dbf"));
    EXPECT_THAT([&] { root.saveWorkTable("sql/figures", RowSet::over(rows)); }, test::failsWith("10000"));
    root.closeAll();
    EXPECT_EQ(root.read("d1/figures").size(), saved.size());
    EXPECT_FALSE(root.hasTable("sql/figures"));
}

/// Figures with a memo, as a long run of cards has.
struct NotedFigures : Figures {
    Text memo;

    Fields fields() const {
        Fields all = Figures::fields();
        all.push_back(MEMO(memo));
        return all;
    }
};

TEST(WrittenTables, MemosGoInOrderBesideTheStretchesOfTheOtherFieldsAndTheFirstFailureIsNamed) {
    constexpr std::size_t stretch = Dbf::recordsPerStretch;
    for (const std::size_t count : {std::size_t(1), stretch + 1, 3 * stretch + 5}) {
        SCOPED_TRACE(count);
        std::vector<NotedFigures> rows;
        for (Figures& figure : figures(count)) rows.push_back({figure});
        for (std::size_t nth = 0; nth < count; nth += 7) rows[nth].memo = "備註 " + std::to_string(nth);
        const RowSet typed = RowSet::over(rows);
        const Dbf inOrder("t", untypedOf(typed)), inStretches("t", typed);
        EXPECT_EQ(inStretches.tableBytes(), inOrder.tableBytes());
        EXPECT_EQ(inStretches.memoFile()->bytes(), inOrder.memoFile()->bytes());
        // The rows damaged next exist in the largest table alone: of 3 * stretch + 5 rows, 3 *
        // stretch + 1 is still inside.
        if (count < 3 * stretch) continue;
        rows[3 * stretch + 1].數量 = 20'000;
        rows[stretch * 2 - 1].數量 = 10'000;
        EXPECT_THAT([&] { Dbf("t", RowSet::over(rows)); },
                    test::failsWith("數值 10000 過大，資料檔「t.dbf」的欄位「數量」"));
    }
}

TEST(RowSetSum, AddsAndTakesTheNamedFieldsOfEachRow) {
    const RowSet rows(
        {FieldSpec::number("總價", 9), FieldSpec::number("增值", 9), FieldSpec::number("減值", 9)},
        {{300, 20, 0}, {0, 0, 70}, {1.5_dec, 2, 4}});
    // Adds the first list and subtracts the second: 300 + 20 - 0 = 320, 0 + 0 - 70 = -70, and 1.5
    // + 2 - 4 = -0.5, which needs the one decimal of 淨.
    const RowSet summed = rows.withSum(FieldSpec::number("淨", 9, 1), {"總價", "增值"}, {"減值"});
    ASSERT_EQ(summed.fields().size(), 4U);
    EXPECT_EQ(summed.fields().back().name, "淨");
    EXPECT_EQ(summed.at(0, "淨").number(), 320);
    EXPECT_EQ(summed.at(1, "淨").number(), -70);
    EXPECT_EQ(summed.at(2, "淨").number(), -0.5_dec);
    EXPECT_EQ(summed.at(2, "增值").number(), 2) << "the other fields stay";
}

}  // namespace
}  // namespace vurevidi
