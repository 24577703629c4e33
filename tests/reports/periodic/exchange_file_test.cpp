/*
 * Checks the fixed-width exchange files: land (PL), buildings (PH) and the category figures by
 * quarter (PA) and year (PB). Each test fills the register, has the fixture write one type, and
 * compares whole lines, so a shift of one position fails. Writing also stores normalised codes in
 * the register, which is why some tests read the tables afterwards. A last test runs all four
 * types over a larger sample to check the record lengths.
 */
#include "reports/periodic/exchange/exchange_file.h"

#include <map>

#include "common/sheet/text_file.h"
#include "records/code_lists.h"
#include "reports/periodic/small_school.h"
#include "sample/sample_register.h"

namespace vurevidi::periodic::exchange {
namespace {

// Gives the padding of the expected lines. A Chinese character takes two positions, so 學校用地 in a
// field of 60 is followed by 52 spaces.
std::string _(std::size_t count) {
    return std::string(count, ' ');
}

class Exchange : public SmallSchool {
protected:
    Exchange() {
        // The writer finds a code by list and name, for example 建 in A06 gives B. 田 deliberately
        // has an empty code, for the case where a lookup finds a name but nothing to write.
        landCodes.write(root, {{{"A06", "B", "建"}},
                               {{"A06", "", "田"}},
                               {{"A11", "AH", "特定區"}},
                               {{"C01", "2", "私有"}},
                               {{"C05", "07", "住宅"}}});
        generalCodes.write(root, {{{"A10", "04", "新建"}}});
    }

    /// The file's lines in UTF-8, after checking that each ends in CR LF.
    std::vector<std::string> write(FileType type, Period period = secondQuarter) {
        file = writeExchangeFile(root, {type, day("112/03/05"), period, 111, "06"});
        // Report date, year 111 and month 06 are the same for every type; the PB lines
        // nevertheless carry month 12.
        const std::string bytes = files.read(file);
        EXPECT_EQ(textFileBytes(textFileLines(bytes)), bytes);
        std::vector<std::string> lines;
        for (const Text& line : textFileLines(bytes)) lines.push_back(line.utf8());
        return lines;
    }

    // Set by each write, so it names the latest file only.
    Path file;
};

TEST_F(Exchange, WritesEachLandRecord) {
    // The first three parcels give no lines: one is reduced to nothing, even if only in year 120,
    // one has no ledger entry, and one has a code starting with 111.
    own(landTable, {"101010101", "0001"});
    book("100/01/01", "增加", 1);
    book("120/01/01", "減損", -1);
    own(landTable, {"101010101", "0002"});
    own(landTable, {"111010101", "0001"});
    book("100/01/01", "增加", 1);
    own(landTable, {.編號 = "101010102",
                    .序 = "0007",
                    .品名 = "學校用地",
                    .a02a = "A",
                    .a03a = "05",
                    .a04a = "0123",
                    .a05本 = "45",
                    .a05子 = "3",
                    .a06 = "建",
                    .a07 = "12",
                    .a08 = 500.5_dec,
                    .a09子 = 1,
                    .a09母 = 2,
                    .a10 = day("85/03/09"),
                    .a11使 = "特定區",
                    .a11編a = "EA",
                    .a12單 = 1200.5_dec,
                    .a12日 = day("111/01/01"),
                    .b01種a = "03",
                    .b01號 = "府地字第1號",
                    .b02a = "1",
                    .b03 = "教育會",
                    .b04 = "總務處|體育組",
                    .b05a = "4",
                    .b071 = day("100/01/01"),
                    .c012 = "私有",
                    .c022 = "王小明",
                    .c032 = "平房",
                    .c042 = 30.25_dec,
                    .c052 = "住宅",
                    .mm2 = "書院\r\n|旁"});
    // Booked out of date order on purpose: the record must show 600000 of 85/04/01 as the first
    // entry and 600000 - 500 = 599500 as the latest state, with a count of 2.
    book("110/06/01", "增減", -500);
    book("85/04/01", "增加", 600000);

    // Numbers are padded with zeros to their field: 45 becomes 0045 and 3 becomes 0003.
    const std::string parcel = "|X|A|0123|0045|0003|1|N|";
    // A bar or line break inside a text would break the record, so each such character becomes one
    // space: CR, LF and the bar give three between 書院 and 旁. The closing line counts itself and
    // the EOR line, hence 5.
    EXPECT_THAT(
        write(FileType::PL),
        ElementsAre(
            "000001|PL01" + parcel + "05|1010101|02|0007   |學校用地" + _(52) + "|" + _(13) +
                "|N|B|12|      500.50|         1|         2|0850309|AH|EA|   1200.50|1110101|   |" + _(43) +
                "        |       |03|       |教育會" + _(54) + "|府地字第1號" + _(61) +
                "|0850401|         600000|  2|1100601|         599500|" + _(40),
            "000001|PL02" + parcel + "1  |總務處 體育組" + _(47) + "|04|" + _(12) + "|1000101|       |" +
                _(122) + "書院   旁" + _(245),
            "000001|PL03" + parcel + "2  |2 |王小明" + _(54) + "|平房" + _(116) + "|       30.25|07" + _(269),
            "000001|EOR" + _(498), "EOF|A123400000000|         5|" + _(479)));
    EXPECT_EQ(file, root.folder() / "npa/PLA12340000000011203051100.TXT");
}

TEST_F(Exchange, WritesEachBuildingRecord) {
    // This building has value but gives no lines here, as its code starts with 20107.
    own(buildingTable, {"201070101", "0001"});
    book("100/01/01", "增加", 1);
    own(buildingTable, {.編號 = "201060101A",
                        .序 = "0002",
                        .年限 = 50,
                        .名稱 = "學生宿舍",
                        .F01_2 = "B",
                        .F01_3 = "11",
                        .F01_4 = "大里里",
                        .F01_5 = "中山路",
                        .F01_6 = "2",
                        .F01_7 = "30",
                        .F01_9 = "5",
                        .F01_10 = "1",
                        .F02_1 = "00123",
                        .F02_2 = "001",
                        .F03_1 = "85",
                        .F03_2 = "中字",
                        .F03_3 = "77",
                        .F042 = 1,
                        .F043 = 1,
                        .F05 = day("85/01/31"),
                        .F06 = day("85/03/01"),
                        .F071 = "三層",
                        .F072 = "磚造",
                        .F081 = 100.25_dec,
                        .F082 = 20,
                        .G011 = "新建",
                        .G012 = day("85/02/01"),
                        .G013 = "建字1號",
                        .G02_1 = "02",
                        .G04 = "學務處",
                        .G05_1 = "01",
                        .G06 = 120.25_dec,
                        .G072 = day("120/12/31"),
                        .H011 = "中山",
                        .H05_1 = "03",
                        .H01_13 = "0456",
                        .H0113 = "文化",
                        .H02_13 = "0012",
                        .H02_23 = "0001",
                        .H033 = 800,
                        .H05_13 = "09",
                        .H063 = "中華民國"});
    book("85/03/01", "增加", 2500000);

    const std::string building = "|X|2010601|01A|0002   |2|N|";
    // The second plot is empty and has no PH05 line, but the third keeps its number 3. With a
    // single ledger entry, first and latest state are the same. The entered 09 of the third plot
    // comes out as 05.
    EXPECT_THAT(
        write(FileType::PH),
        ElementsAre(
            "000001|PH01" + building + "學生宿舍" + _(52) + "|" + _(13) + "|Y|B|11|    |00123|001|大里" +
                _(26) + "|" + _(88) + "2|中山" + _(36) + "|1|2       |" + _(20) + "|30      |        |5" +
                _(39) + "|1" + _(29) + "|085|中字" + _(16) +
                "|77     |    100.25|     20.00|        120.25|0850301|" + _(11) +
                "0850131|         1|         1|三層" + _(16) + "|磚造" + _(46) + "|04|0850201|建字1號" +
                _(73) + "|  50|0850301|    2500000.00|  1|0850301|    2500000.00  " + _(4),
            "000001|PH04" + building + "1  |學務處" + _(54) + "|01|        120.25|       |1201231|" + _(625),
            "000001|PH05" + building + "1  |B|11|    |    |    |          0.00|          |          |03|" +
                _(60) + "|" + _(599),
            "000001|PH05" + building +
                "3  |B|11|0456|0012|0001|        800.00|          |          |05|中華民國" + _(52) + "|" +
                _(599),
            "000001|EOR" + _(752), "EOF|A123400000000|         6|" + _(733)));
}

TEST_F(Exchange, SplitsVillagesAndRoadsIntoNameAndKind) {
    own(buildingTable, {"201030101", "0001"});
    book("100/01/01", "增加", 1);
    // Only the last character decides: 里 gives kind 2 and 村 gives 1, and just that one is cut, so
    // 新村里 keeps its 村. A name without either gets 1, an empty one a blank.
    const std::array<const char*, 3> cases[] = {{"新村", "新", "1"},
                                                {"新村里", "新村", "2"},
                                                {"里港村", "里港", "1"},
                                                {"光復", "光復", "1"},
                                                {"", "", " "}};
    for (const auto& [written, village, kind] : cases) {
        // The name is copied into the capture because a structured binding cannot be captured by
        // reference before C++20.
        buildingTable(root, area()).update(0, [&, written = written](Building& row) { row.F01_4 = written; });
        const Text line = write(FileType::PH)[0];
        EXPECT_EQ(line.mid(135, 30).rightTrimmed(), village);
        EXPECT_EQ(line.mid(254, 1), kind);
    }
}

TEST_F(Exchange, WritesTheCategoryLinesWithEachGroupsValueOnItsFirst) {
    own(landTable, {"101010101", "0001"});
    book("100/01/01", "增加", 9000, 500);
    own(buildingTable, {"201070101", "0001"});
    book("111/05/01", "增加", 700, 25);
    buy("401070501", "110/01/01", 60, {1, 2});
    reduce({1, 2}, "111/05/01", 60);
    buy("801010101", "110/01/01", 3);

    // Count, area and value make up one block, and a quarter line has four of them: opening,
    // increase, decrease, closing. Area is in hectares, so 500 becomes 0.050000.
    const std::string none = _(16) + "0.00|" + _(12) + "0.000000|" + _(21) + "0";
    const std::string land = _(16) + "1.00|" + _(12) + "0.050000|" + _(18) + "9000";
    const std::string value700 = _(16) + "0.00|" + _(12) + "0.000000|" + _(19) + "700";
    const std::string value120 = _(16) + "0.00|" + _(12) + "0.000000|" + _(19) + "120";
    const std::string two = _(16) + "2.00|" + _(12) + "0.000000|" + _(21) + "0";
    const std::string noArea = "|0.000000" + _(12) + "|" + _(21) + "0";
    const std::string total = "0" + _(19) + "|0" + _(19) + "|";
    // The closing line sums up the end of the period: 3 pieces, 9703 in value, and the area in
    // square metres, 500 + 25 = 525. It takes 93 positions, the full length of a PB record.
    const std::string end =
        "EOF|A123400000000|        16|" + _(16) + "3.00|" + _(10) + "525.000000|" + _(18) + "9703";

    const std::vector<std::string> quarter = write(FileType::PA);
    ASSERT_EQ(quarter.size(), 16);
    const std::string head = "000001|PA01|X|111|06|1|1|";
    EXPECT_EQ(quarter[0], head + "1|0|" + land + "|" + none + "|" + none + "|" + land);
    // The building's value stands on the first line of group 3 while its count stands on 3|3, so
    // adding up a group's lines counts each only once. Group 5 does the same with the two items
    // worth 120.
    EXPECT_EQ(quarter[2], head + "3|1|" + none + "|" + value700 + "|" + none + "|" + value700);
    EXPECT_EQ(quarter[4], head + "3|3|" + _(16) + "0.00" + noArea + "|" + _(16) + "1.00" + noArea + "|" +
                              _(16) + "0.00" + noArea + "|" + _(16) + "1.00" + noArea);
    EXPECT_EQ(quarter[6], head + "5|1|" + value120 + "|" + none + "|" + value120 + "|" + none);
    EXPECT_EQ(quarter[8], head + "5|3|" + two + "|" + none + "|" + two + "|" + none);
    // Opening is 9000 + 120 + 3 = 9123, and 9123 + 700 - 120 = 9703.
    EXPECT_EQ(quarter[13], head + "T|0|" + total + _(18) + "9123|" + total + _(19) + "700|" + total + _(19) +
                               "120|" + total + _(18) + "9703");
    EXPECT_EQ(quarter[14], "000001|EOR" + _(278));
    // Padding of 195 brings the 93 positions up to the PA length of 288.
    EXPECT_EQ(quarter[15], end + _(195));
    // The 20107 building is carried in the account 20103.
    EXPECT_EQ(balance("20103", "值"), "0|700|0|700");

    // The year file has closing figures only, so it works without a start date.
    const std::vector<std::string> year = write(FileType::PB, {Date(), day("111/12/31")});
    ASSERT_EQ(year.size(), 16);
    EXPECT_EQ(year[0], "000001|PB01|X|111|12|1|1|1|0|" + land);
    EXPECT_EQ(year[13], "000001|PB01|X|111|12|1|1|T|0|" + total + _(18) + "9703");
    EXPECT_EQ(year[15], end);
    std::string codes;
    // Positions 25 and 27 hold the group and its subdivision; together they fix the order of the
    // 13 category lines.
    for (std::size_t line = 0; line < 13; ++line) codes += {year[line][25], year[line][27], ' '};
    EXPECT_EQ(codes, "10 20 31 32 33 40 51 52 53 54 61 62 63 ");

    EXPECT_EQ(write(FileType::PB, {})[0], "000001|PB01|X|111|12|1|1|1|0|" + none) << "no end, no entries";
}

TEST_F(Exchange, CutsTextBetweenCharacters) {
    // x and 100 characters need 1 + 200 = 201 positions. One character too many is dropped whole,
    // leaving 199, and 55 spaces fill the remaining 254 positions of the record.
    std::string memo = "x";
    for (int count = 0; count < 100; ++count) memo += "育";
    own(landTable, {.編號 = "101010101", .序 = "0001", .a02a = "北", .mm2 = memo});
    book("100/01/01", "增加", 1);

    const Text management = write(FileType::PL)[1];
    EXPECT_EQ(management.size(), 508);
    // 北 needs two positions and its field has one, so the field stays blank instead of taking half
    // a character.
    EXPECT_EQ(management.left(21), "000001|PL02|X| |    |");
    EXPECT_EQ(management.mid(254), Text(memo).characters(0, 100) + _(55));
}

TEST_F(Exchange, NormalisesOnlyTheCodesThatItCanWorkOut) {
    // A name found in the list overrides the stored code, Z becoming B. An unknown name keeps QQ,
    // and a name with an empty code keeps T.
    own(landTable,
        {.編號 = "101010101", .a06 = "建", .a06a = "Z", .a11使 = "不明", .a11使a = "QQ", .b05a = " 4"});
    own(landTable, {.編號 = "101010102", .a06 = "田", .a06a = "T", .a11使 = "特定區", .b05a = "12"});
    for (const char* code : {"", "03", "12"}) own(buildingTable, {.編號 = "201030101", .G02_1 = code});

    // No building has a ledger entry, so only the closing line is written, but the codes are still
    // normalised, those of the land table too.
    EXPECT_THAT(write(FileType::PH), ElementsAre("EOF|A123400000000|         1|" + _(733)));
    root.closeAll();
    EXPECT_THAT(shown(landTable(root, area()).rows(), {"a06a", "a11使a", "b05a"}),
                ElementsAre("B|QQ|04", "T|AH|12"));
    // Here an empty code becomes 0 and a leading zero goes, while b05a above is padded to two
    // digits.
    EXPECT_THAT(shown(buildingTable(root, area()).rows(), {"G02_1"}), ElementsAre("0", "3", "12"));
}

TEST_F(Exchange, KeepsAnyOrganisationCodeInsideItsFolderAndItsField) {
    const auto setCode = [&](const Text& code) {
        updateSettings(root, [&](Settings& stored) { stored.機關代號 = code; });
    };
    setCode("../功\\|");
    // In the field the bar turns into a space and the slashes stay; in the file name both slashes
    // become underscores, so the path cannot leave npa. Zeros fill the code up to 13 positions.
    EXPECT_EQ(write(FileType::PL)[0], "EOF|../功\\ 000000|         1|" + _(479));
    EXPECT_EQ(file, root.folder() / "npa/PL.._功_|00000011203051100.TXT");

    // Fourteen characters are accepted for PL, whose closing line gives up one space for them, but
    // PA refuses the code.
    setCode("12345678901234");
    EXPECT_EQ(write(FileType::PL)[0], "EOF|12345678901234|         1|" + _(478));
    EXPECT_THAT([&] { write(FileType::PA); }, test::failsWith("超過 13 碼"));
}

TEST_F(Exchange, ChangesNothingWhenAFigureDoesNotFitItsField) {
    own(buildingTable, {.編號 = "201030101", .序 = "0001", .G02_1 = "02"});
    // With its decimals the amount needs 15 positions and the field has 14.
    book("100/01/01", "增加", 123'456'789'012);

    EXPECT_THAT([&] { write(FileType::PH); }, test::failsWith("123456789012.00"));
    // Had the codes been stored before the failure, this would read 2; neither register nor folder
    // may change until the whole file can be written.
    EXPECT_EQ(buildingTable(root, area())[0].G02_1, "02");
    EXPECT_THAT(files.list(root.folder() / "npa"), ElementsAre());
}

TEST(SampleExchange, GivesEveryRecordItsLength) {
    const test::ScratchFolder folder;
    test::FailingFiles files;
    // Declared last, so it is destroyed before the files and the folder it was built on.
    DataRoot root(folder.path(), files);
    writeSampleRegister(root, 100);
    const std::map<FileType, std::size_t> lengths{
        {FileType::PL, 508}, {FileType::PH, 762}, {FileType::PA, 288}, {FileType::PB, 93}};
    for (const auto& [type, length] : lengths) {
        const Path file =
            writeExchangeFile(root, {type, day("115/01/05"), quarterEnding(114, 12), 114, "12"});
        const std::vector<Text> lines = textFileLines(files.read(file));
        // Guards against an empty sample, for which the length checks would prove little.
        EXPECT_GT(lines.size(), 10);
        for (const Text& line : lines) EXPECT_EQ(line.size(), length) << line.utf8();
        // Positions 18 to 27 of the closing line hold the number of lines, itself included.
        EXPECT_EQ(lines.back().mid(18, 10).number(), lines.size());
    }
}

}  // namespace
}  // namespace vurevidi::periodic::exchange
