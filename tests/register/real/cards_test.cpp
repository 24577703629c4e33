/*
 * Prints property cards for land, buildings and improvements, on paper and as workbooks, from
 * items and bookings put straight into the tables. A paper card goes through work tables under
 * sql, which the tests open afterwards to see the running figures and the order of the rows. The
 * workbook tests hand a script of cell checks to the fixture, where expect names cells with their
 * values and breaks lists the rows of the page breaks.
 */
#include "register/real/cards.h"

#include "register/real/card_workbook.h"
#include "register/real/estate.h"

namespace vurevidi::real {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::Not;

class PropertyCards : public Estate {
protected:
    // Printing also fills the work tables, so a test must call this before it opens them.
    std::string paper(Cards cards, bool withSeals = false) {
        return Estate::paper(cardReport(root, std::move(cards), withSeals));
    }

    void checkWorkbook(Kind kind, const std::string& checks) {
        expectWorkbook(cardWorkbook(cardsOfKind(tables, kind), settings(root)), checks);
    }
};

TEST_F(PropertyCards, RunningFiguresRestartWithEachItemAndAreHeldWhole) {
    // The first key is the beginning of the second.
    for (const ItemKey& key : {ItemKey{"11101010200", "0101"}, {court, "0001"}, {court, "0002"}})
        tables.improvements.append({.編號 = key.編號, .序 = key.序, .規格 = "場" + key.序});
    // Booked out of date order on purpose: the lines of this item have to come out as 111, 112 and
    // 113 before the figures can run.
    book(court, "0001", on(113, 1, 1), 0, -30);
    book("11101010200", "0101", on(100, 1, 1), 5, 999'999'999'999);
    book(court, "0001", on(111, 1, 1), 10.5_dec, 100, "增加");
    book(court, "0001", on(112, 1, 1), 2, 50);
    book("11101010200", "0101", on(101, 1, 1), 0, 1);
    // A booking of a parcel, which must not turn up among the lines of the improvement cards.
    book(schoolLand, "0001", on(101, 1, 1), 1, 1);

    const std::string text = paper(cardsOfKind(tables, Kind::Improvement));
    std::vector<std::string> saved;
    // rr counts the lines of an item from 0, ss3 is the running area, ss5 the value before the
    // line and ss4 the value after it. For the first item 0 + 100, 100 + 50 and 150 - 30 give 100,
    // 150 and 120; the next item starts again from 0.
    for (const CardLine& line : root.open<CardLine>("sql/卡_帳")) {
        saved.push_back(std::to_string(line.rr) + " " + line.ss3.toString() + " " + line.ss5.toString() +
                        " " + line.ss4.toString());
    }
    EXPECT_THAT(saved, ElementsAre("0 10.5 0 100", "1 12.5 100 150", "2 12.5 150 120", "0 5 0 999999999999",
                                   "1 5 999999999999 1000000000000"));
    // The work table has a row for the item without lines too, although no card is printed for it.
    EXPECT_EQ(root.open<ImprovementCard>("sql/卡").size(), 3);
    // The card carries the area after the last line, 10.5 + 2, and not that of the first.
    EXPECT_EQ(root.open<ImprovementCard>("sql/卡")[0].面, 12.5_dec);
    EXPECT_THAT(text, HasSubstr("1,000,000,000,000"));
    EXPECT_THAT(text, Not(HasSubstr("場0002"))) << "an item without lines has no card";
}

TEST_F(PropertyCards, ParcelsPrintByGroupInTheStyleThatTheSettingsAsk) {
    // The users run against the serials, so that grouping by b04 puts 0002, used by A, before
    // 0001.
    for (const auto& [serial, user] : {std::pair{"0001", "B"}, {"0002", "A"}}) {
        tables.land.append(
            {.編號 = schoolLand, .序 = serial, .a08 = 500, .a09子 = 1234, .a09母 = 10000, .b04 = user});
        // The booked area is the parcel's share: 500 × 1234 / 10000 = 61.7.
        book(schoolLand, serial, on(110, 1, 1), 61.7_dec, 1000, "增加");
    }
    // Builds the cards anew for each print, since paper() takes them over.
    const auto cards = [&] { return cardsOfParcels(tables, tables.land.rows(), &Land::b04); };
    const std::string old = paper(cards());
    EXPECT_LT(old.find("－0002"), old.find("－0001"));
    EXPECT_THAT(old, HasSubstr("1234 / 10000 | 持分面積 | 61.70"));
    EXPECT_THAT(old, Not(testing::AnyOf(HasSubstr("國有"), HasSubstr("機關首長"))));

    // The same parcels again, now with the settings changed and the seals asked for; the print
    // above, with neither, must show neither wording.
    updateSettings(root, [](Settings& unit) { unit.新 = unit.國有 = true; });
    EXPECT_THAT(paper(cards(), true), testing::AllOf(HasSubstr("國有公用土地財產卡"), HasSubstr("機關首長")));
}

TEST_F(PropertyCards, LandPrintsByKeyThoughItsWorkTableKeepsTheRegistersOrder) {
    // Stored in reverse, so that the order on paper can differ from that of the work table, whose
    // first row stays 0002.
    for (const char* serial : {"0002", "0001"}) {
        tables.land.append({.編號 = schoolLand, .序 = serial});
        book(schoolLand, serial, on(110, 1, 1), 1, 1);
    }
    const std::string text = paper(cardsOfKind(tables, Kind::Land));
    EXPECT_LT(text.find("－0001"), text.find("－0002"));
    EXPECT_EQ(root.open<LandCard>("sql/卡")[0].序, "0002");
}

TEST_F(PropertyCards, LandWorkbook) {
    // The share of 2/3 of an area of 100 gives the 66.67 in B11. The number 12 is stored as text
    // and expected as a figure in B8.
    tables.land.append({.編號 = schoolLand,
                        .序 = "0001",
                        .品名 = "學校用地",
                        .a02 = "南投縣",
                        .a02a = "M",
                        .a04段 = "青嵐段",
                        .a04小段 = "一",
                        .a05本 = "0101",
                        .a05子 = "0002",
                        .a06 = "建",
                        .a06a = "1",
                        .a07 = "12",
                        .a08 = 100,
                        .a09子 = 2,
                        .a09母 = 3,
                        .a10 = on(99, 1, 5),
                        .a12日 = on(99, 1, 1),
                        .a13 = "1-2",
                        .b071 = on(100, 2, 3),
                        .b08 = "=1+1",
                        .c04 = 1234.5_dec,
                        .e03 = "重測"});
    // No share is given here, and the cells for it must stay empty rather than show a zero or a
    // fraction.
    tables.land.append({.編號 = dormitoryLand, .序 = "0001", .a08 = 100});
    // The value runs 9000, 8500, 8700, 9000. A block takes three lines, so the fourth, with rr 3,
    // opens a second page for this parcel; the other parcel makes the third page.
    book(schoolLand, "0001", on(99, 1, 5), 100, 9000, "增加");
    // A fall is shown without its sign in a cell of its own: G40 is 0 and G41 is 500.
    book(schoolLand, "0001", on(100, 1, 1), 0, -500, "");
    book(schoolLand, "0001", on(101, 1, 1), 0, 200);
    book(schoolLand, "0001", on(102, 1, 1), 0, 300);
    book(dormitoryLand, "0001", {}, 1, 1);
    checkWorkbook(Kind::Land, R"(
expect(A1='A0901　青嵐高工', A2='    國有公用土地財產卡', G2='頁次：    1 / 3', B3='1010101-02-0001', G3='=1+1',
       B6='M南投縣青嵐段一小段0101--0002地', B7='1  建', B8=12, G9='0990101', B10='2/3', B11=66.67, G11=9000, B12=990105,
       G12='1-2', B24='自 1000203 至', B30=' ' * 10 + '使用本筆土地面積：      1,234.50',
       A25='※' * 16 + ' 　　地上物資料　　 ' + '※' * 16, A32='※' * 16 + '　　　帳務資料　　　' + '※' * 16)
# The first line, and one that lowers the value.
expect(B33=0, B34='0990105', F34=None, B35='財產增加單', A37=None, B37='摘要', F37='入帳金額(元)：', G37=9000)
expect(B38=1, G39=9000, B40=None, G40=0, G41=500, A42='摘要：', F42='帳面金額(元)：', G42=8500)
# A full block moves its closing section below the third line; the next block has it in its usual place.
expect(G47=8700, B52='重測', G55='頁次：    2 / 3', B86=3, G90=9000, B102='重測')
# A parcel without a share.
expect(B106='1010102-01-0001', B113=None, B114=None, B137=None)
assert breaks == [54, 104, 154], breaks
assert s['G34'].number_format == '##,###,###,###' and s['B11'].number_format == '##,###,###,##0.00'
assert s.row_dimensions[3].height == 15.6 and s.row_dimensions[2].height == 22
# Nothing is clipped by its neighbour, and the filling blanks of a field do not widen the page.
assert 'B30:G30' in s.merged_cells and s['A28'].alignment.shrink_to_fit
assert '$A$1:$G$153' in str(s.print_area), s.print_area
assert s['A3'].alignment.horizontal == 'right' and s['A3'].font.sz == 9 and 'A2:F2' in s.merged_cells
)");
}

TEST_F(PropertyCards, ImprovementWorkbook) {
    tables.improvements.append({.編號 = court,
                                .序 = "0003",
                                .年限 = 15,
                                .規格 = "籃球場",
                                .縣市 = "南投縣",
                                .段 = "青嵐",
                                .廢因 = "損壞",
                                .價值 = 4500,
                                .面積 = 12.5_dec});
    // The value in B10 agrees with 5000 - 500 = 4500. The area in C15 is the 12.5 stored with the
    // item, while the areas booked here add up to 4.
    book(court, "0003", on(99, 3, 4), 0, 5000, "增加");
    book(court, "0003", on(100, 1, 1), 0, -500, "");
    // With these four there are six lines. A page takes five, so the line with rr 5 starts the
    // second one, in B65.
    for (int year = 101; year <= 104; ++year) book(court, "0003", on(year, 1, 1), 1, 0);
    checkWorkbook(Kind::Improvement, R"(
expect(A3='權屬：公務用', G3='頁次：    1 / 2', B4='1110101-02-0003', I4='籃球場', B8='1', G8='', B10=4500, G10=15,
       C14='南投縣青嵐', C15=12.5, A18=None, G18='摘要校務基金', B19=990304, B20='增加單', G22=5000,
       B23=1, B25='    單', G26=-500, G27=4500, B46='損壞', B65=5)
assert breaks == [48, 95] and s.row_dimensions[47].height == 16 and 'A43:I43' in s.merged_cells
)");
}

TEST_F(PropertyCards, BuildingWorkbook) {
    // The areas 120.5 and 10.01 add up to 130.51 in G9, and the half share makes 65.255, rounded
    // to 65.26. The site areas 10 and 2.5 make 12.5 in G27; without a share of its own the site is
    // shown as 1／1.
    tables.buildings.append({.編號 = office,
                             .序 = "0001",
                             .F01_2 = "O",
                             .F012 = "新竹市",
                             .F01_6 = "二",
                             .F01_9 = "101",
                             .F01_10 = "3樓",
                             .F03_1 = "95",
                             .F03_2 = "新竹",
                             .F03_3 = "12345",
                             .F042 = 1,
                             .F043 = 2,
                             .F081 = 120.5_dec,
                             .F082 = 10.01_dec,
                             .H011 = "光復",
                             .H012 = "一",
                             .H02_1 = "12",
                             .H02_2 = "0003",
                             .H04 = 10,
                             .H043 = 2.5_dec,
                             .廢字 = "廢1"});
    // A page takes three lines here: G44 shows 300 after the third, and the fourth, with rr 3,
    // goes to the second page in B79.
    for (int year = 101; year <= 104; ++year) book(office, "0001", on(year, 1, 1), 0, 100);
    checkWorkbook(Kind::Building, R"(
expect(B3='2010301-01-00001', B6='O新竹市二段101號3樓', B7='095年新竹字12345號', G9=130.51, G10='   1／   2',
       G11=65.26, B25='O新竹市光復一小段  12   - 0003 地號', G26='1／1', G27=12.5,
       A30=None, F30='摘要：', G30='摘要', B34='摘要', B35=1, F35=None, G44=300, B47='廢1', B79=3)
assert breaks == [50, 99], breaks
)");
}

}  // namespace
}  // namespace vurevidi::real
