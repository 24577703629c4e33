/*
 * Tests the rules for single register items: handing out serials, saving an item with its ledger
 * lines, stepping between items, composing a building's texts and tidying stored data. Most tests
 * fill the tables directly, in an order that differs from the key order or with neighbours that
 * must stay untouched, then compare the stored rows. A saved item and its lines belong together,
 * so the save is checked both when it succeeds and when it fails.
 */
#include "register/real/items.h"

#include "register/real/building_texts.h"
#include "register/real/estate.h"
#include "register/real/tidying.h"

namespace vurevidi::real {
namespace {

using testing::ElementsAre;

class Items : public Estate {};

TEST_F(Items, TheNextSerialFollowsTheHighestOfTheNumber) {
    // The highest serial counts, not the last one (0002) or the number of items (3). The 9999
    // below belongs to another number and must not interfere.
    for (const char* serial : {"0001", "0005", "0002"})
        tables.improvements.append({.編號 = court, .序 = serial});
    tables.improvements.append({.編號 = "111010103", .序 = "9999"});
    EXPECT_EQ(nextSerial(tables.improvements, court), "0006");
    EXPECT_EQ(nextSerial(tables.improvements, "11101010201"), "0001");
    // After 9999 there is no four-digit serial left, so the call fails instead of starting over.
    EXPECT_THAT([&] { nextSerial(tables.improvements, "111010103"); }, test::failsWith("9999"));
    // An eleven-digit number is accepted for improvements above but refused for buildings.
    EXPECT_THAT([&] { nextSerial(tables.buildings, "20103010101"); }, test::failsWith("10 碼"));
}

TEST_F(Items, ASaveRewritesOnlyTheItemsOwnLines) {
    book(court, "0001", on(100, 1, 1), 1, 1);
    book(court, "0002", on(100, 1, 1), 2, 2);
    // Lines with neither area nor amount are dropped, even the one with a text, so three of five
    // remain. Where no kind was given, the first line becomes 增加 and the later one 增減; 減損 is kept.
    const std::vector<LedgerLine> entered{
        {.s4 = 100}, {.s2 = "已清除"}, {.s3 = 10, .s4 = -10}, {.s3 = -10, .s6 = "減損"}, {}};
    const Balance balance =
        saveItem(tables, {court, "球場", 15, "座"}, LandImprovement{.序 = "0001"}, entered);
    // The old line of 0001 is gone and its new lines stand at the end, behind the untouched line
    // of 0002. The balance is 100 - 10 + 0 = 90, and the item takes it as its value.
    EXPECT_THAT(ledger(), ElementsAre("111010102-0002 1000101 2 2 增減", "111010102-0001  0 100 增加",
                                      "111010102-0001  10 -10 增減", "111010102-0001  -10 0 減損"));
    EXPECT_EQ(balance.amount, 90);
    EXPECT_EQ(tables.improvements[0].價值, 90);
    EXPECT_EQ(tables.improvements[0].年限, 15);
}

TEST_F(Items, ASaveThatFailsLeavesItemAndLines) {
    saveItem(tables, {office}, Building{.序 = "0001", .名稱 = "舊"}, {{.s4 = 1}});
    const auto before = test::filesBelow(root.folder());
    // The amount has one digit more than a ledger line can hold. The new name must not be saved
    // either, so the files are compared with their state before the call.
    EXPECT_THROW(
        saveItem(tables, {office}, Building{.序 = "0001", .名稱 = "新"}, {{.s4 = 1'000'000'000'000}}), Error);
    EXPECT_EQ(tables.buildings[0].名稱, "舊");
    EXPECT_TRUE(test::filesBelow(root.folder()) == before);
}

TEST_F(Items, StepsFollowNumberAndSerial) {
    const ItemKey a1{"A", "0001"}, a2{"A", "0002"}, b1{"B", "0001"}, unsaved{"A", "0003"};
    // Stored in reverse, so the steps can only be right if they follow the keys and not the rows.
    for (const ItemKey& key : {b1, a2, a1}) {
        tables.land.append({.編號 = key.編號, .序 = key.序});
        tables.buildings.append({.編號 = key.編號, .序 = key.序});
    }
    struct Case {
        ItemKey from;
        Step step;
        std::optional<ItemKey> land, building;
    };
    using enum Step;
    // First and Last stay within the property number, Next and Previous cross into the
    // neighbouring one. Land and buildings differ at two points: before the first item land finds
    // nothing while a building stays where it is, and from an unsaved key Previous finds nothing
    // for land but the last building, b1.
    for (const Case& test : std::vector<Case>{{unsaved, First, a1, a1},
                                              {a1, Last, a2, a2},
                                              {{"C", "0001"}, First, {}, {}},
                                              {a2, Next, b1, b1},
                                              {b1, Previous, a2, a2},
                                              {b1, Next, {}, {}},
                                              {a1, Previous, {}, a1},
                                              {unsaved, Next, {}, {}},
                                              {unsaved, Previous, {}, b1}}) {
        SCOPED_TRACE(test.from.joined().utf8() + " step " + std::to_string(int(test.step)));
        EXPECT_TRUE(stepFrom(tables, Kind::Land, test.from, test.step) == test.land);
        EXPECT_TRUE(stepFrom(tables, Kind::Building, test.from, test.step) == test.building);
    }
}

TEST(BuildingTexts, OnlyFilledPartsGetTheirWords) {
    Building full{.F012 = "新竹市",
                  .F013 = "東區",
                  .F01_4 = "光復里",
                  .F01_5 = "光復路",
                  .F01_6 = "二",
                  .F01_7 = "5",
                  .F01_8 = "3",
                  .F01_9 = "101",
                  .F01_10 = "3",
                  .F02_1 = "123",
                  .F02_2 = "1",
                  .F03_1 = "095",
                  .F03_2 = "新竹",
                  .F03_3 = "12345"};
    composeTexts(full);
    // The separator in F02 and H02 is written even when both parts are empty, hence the lone " -
    // ".
    EXPECT_THAT(
        (std::vector{full.F01, full.F02, full.F03, full.H02}),
        ElementsAre("新竹市東區光復里光復路二段5巷3弄101號3樓", "123 - 1", "(095)新竹字第12345號", " - "));

    // A floor that already ends in 樓 does not get the word a second time.
    Building sparse{.F01_9 = "101", .F01_10 = "3樓", .F03_3 = "12345"};
    composeTexts(sparse);
    EXPECT_THAT((std::vector{sparse.F01, sparse.F03}), ElementsAre("101號3樓", "第12345號"));
}

TEST_F(Items, OpeningAndLeavingCorrectTheData) {
    tables.land.append(
        {.a02 = "台北縣", .a03 = "新竹市", .a03a = "02", .a11使 = "機構用地", .b01種 = "其他來源"});
    tables.land.append({.a02 = "台北市", .a03 = "東區", .a03a = "02", .b01種 = "撥用"});
    tables.buildings.append({.編號 = office, .序 = "0001", .F012 = "高雄縣", .F081 = 123.45_dec});
    // The 增加 line without an area takes the building's 123.45, while the 增減 line keeps 0. The line
    // of 0002 has neither area nor amount and disappears.
    book(office, "0001", {}, 0, 5, "增加");
    book(office, "0001", {}, 0, 6);
    book(office, "0002", {}, 0, 0, "增加");
    book(schoolLand, "0001", {}, 100, -100);

    tidyOnOpening(tables);
    tidyOnLeaving(tables);
    const auto fixed = [&](RowId id) {
        const Land& land = tables.land[id];
        return std::vector{land.a02, land.a03a, land.a11使, land.b01種a};
    };
    // The district code follows the district's name, so 新竹市 turns 02 into 01. The second parcel
    // shows that values already in order stay as they are.
    EXPECT_THAT(fixed(0), ElementsAre("新北市", "01", "機關", "99"));
    EXPECT_THAT(fixed(1), ElementsAre("台北市", "02", "", ""));
    EXPECT_EQ(tables.buildings[0].F012, "高雄市");
    EXPECT_THAT(ledger(), ElementsAre("201030101-0001  123.45 5 增加", "201030101-0001  0 6 增減",
                                      "101010102-0001  100 -100 增減"));
}

}  // namespace
}  // namespace vurevidi::real
