/*
 * Checks the functions beneath the software screens directly on a register: searching the
 * catalogue, posting changes, and building the lists and labels that read the result. Entries are
 * saved and changes posted first; then the tables are compared, and after them the lists derived
 * from these tables. Changes are spread over the tables instead of overwriting each other, so the
 * current state of a copy comes from its holding, its batch, its value changes and its reductions
 * together.
 */
#include "register/movable/catalogue_search.h"
#include "register/movable/changes.h"
#include "register/movable/holding_list.h"
#include "register/movable/labels.h"
#include "register/movable/pick_lists.h"
#include "small_register.h"

namespace vurevidi::movable {
namespace {

/// The software register of a new installation, with its starter catalogue.
class SoftwareRegister : public SmallRegister {
protected:
    // Looked up anew for each change, as an earlier one may have split the holding or added a row.
    // A holding must cover the serial, since the first match is taken.
    RowId holdingWith(std::int64_t serial) {
        return software.holdingRanges.covering(office, {serial, serial}).at(0);
    }
    // Fills in only the kind and the serials; the other fields of the change go through as the
    // caller set them. The first serial picks the holding, so the whole range must lie within that
    // one holding.
    void post(const std::string& kind, SerialRange serials, Change change) {
        // The name has to be one of changeKinds, because the search result is used directly.
        change.kind = *std::ranges::find(changeKinds, kind, &ChangeKind::name);
        change.serials = serials;
        postChange(software, holdingWith(serials.first), change);
    }

    /// 文書處理軟體, of the class 700102.
    const Text office = "7001020101";
    RangeRegister<SoftwareTables> software{root};
};

/// "number name" of each entry.
template <class Entries>
std::vector<std::string> codesOf(const Entries& entries) {
    std::vector<std::string> codes;
    for (const auto& entry : entries) codes.push_back(entry.編號.utf8() + " " + shortCode(entry).utf8());
    return codes;
}

TEST_F(SoftwareRegister, TheCatalogueHasGroupsOf4ClassesOf6SubclassesOf8AndItemsBelow) {
    // A call goes down one level only: the empty number gives the groups, and 7001 gives its
    // classes without their subclasses.
    EXPECT_THAT(codesOf(entriesBelow(software, "")), ElementsAre("7001 01"));
    EXPECT_THAT(codesOf(entriesBelow(software, "7001")), ElementsAre("700101 01", "700102 02"));
    EXPECT_THAT(codesOf(entriesBelow(software, "700102")), ElementsAre("70010201 01", "70010202 02"));
    EXPECT_THAT(codesOf(entriesBelow(software, "70010201")),
                ElementsAre("7001020101 01", "7001020102 02", "7001020103 03"));
    EXPECT_THAT(entriesBelow(software, "7001020101"), IsEmpty());

    // Only a code without rows below it can be registered under.
    EXPECT_TRUE(hasEntriesBelow(software, "70010201"));
    EXPECT_FALSE(hasEntriesBelow(software, "7001020101"));
    // Items of 10 and 11 characters are one level, though 70010101011 begins with 7001010101.
    EXPECT_FALSE(hasEntriesBelow(software, "7001010101"));

    // A typed number is refused as on the movable screen: a real-property number, a short number below the
    // books, a number that the catalogue lacks. A software class is long enough, as it lies above 503.
    EXPECT_THAT(faultOfNumber(software, "2010101"), ::testing::Optional(HasSubstr("不動產")));
    EXPECT_THAT(faultOfNumber(software, "3140101"), ::testing::Optional(HasSubstr("大於 9 碼")));
    // No fault means only that the number can be looked up: 700102 still has entries below it, so
    // it is hasEntriesBelow that tells that nothing can be registered under it.
    EXPECT_EQ(faultOfNumber(software, "700102"), std::nullopt);
    EXPECT_THAT(faultOfNumber(software, "7001029999"), ::testing::Optional(HasSubstr("無該編號")));
    EXPECT_EQ(faultOfNumber(software, " 7001020101 "), std::nullopt);

    // Subclasses are found by name as well as items (開發之系統), the class 系統軟體 is not.
    EXPECT_THAT(codesOf(itemsNamed(software, "系統")),
                ElementsAre("70010101 01", "7001010101 01", "7001010102 02", "70010202 02", "7001020201 01"));
}

// Splitting 100 over 3 copies leaves 1, which goes to the last copy: 33 + 33 + 34 = 100. The three
// changes then go to a copy each, so their traces in the tables do not mix.
TEST_F(SoftwareRegister, ChangesPostOnTheFourTablesAndTheListsFollowThem) {
    // 3 copies at 100: 00001-00002 at 33 in batch 1, 00003 at 34 in batch 2.
    saveEntry(software, {.holding = {.編號 = office,
                                     .序1 = "00001",
                                     .數量 = 3,
                                     .使用單位 = "教務處",
                                     .使用人 = "李",
                                     .保管單位 = "總務處",
                                     .保管人 = "林",
                                     .地點 = "機房"},
                         .batch = {.軟體名稱 = "文書處理"},
                         .total = 100,
                         .serviceLife = 3});
    // Takes 00002 out of 00001-00002: the old row shrinks to 00001 in its place, and the copy gets
    // a row of its own at the end, with the same inx and the former custody in the 原 fields.
    post("移動", {2, 2},
         {.date = day(4, 1),
          .voucherNumber = "M1",
          .unit = "資訊組",
          .custodian = "王",
          .usingUnit = "圖書館",
          .user = "陳",
          .place = "電腦教室"});
    // The raise gets a row of its own and leaves the price of the batch at 34.
    post("增值", {3, 3},
         {.date = day(5, 1), .voucherNumber = "V1", .amountPerUnit = 2.6_dec, .reason = "升級"});
    // A reduction leaves the holding row where it is, with its place 機房; 倉庫 is stored only in the
    // reduction. Whatever lists existing copies must therefore take the reductions into account.
    post("報廢", {1, 1},
         {.date = day(6, 1), .voucherNumber = "R1", .place = "倉庫", .reason = "老舊", .approval = "核1"});

    EXPECT_THAT(
        linesOf(software.holdings, {"inx", "序1", "序2", "數量", "保管單位", "保管人", "使用單位", "使用人",
                                    "地點", "移號", "原保管單位", "原保管人", "原使用單位", "原使用人"}),
        ElementsAre("1|00001|00001|1|總務處|林|教務處|李|機房|||||",
                    "2|00003|00003|1|總務處|林|教務處|李|機房|||||",
                    "1|00002|00002|1|資訊組|王|圖書館|陳|電腦教室|M1|總務處|林|教務處|李"));
    EXPECT_THAT(linesOf(software.valueChanges,
                        {"inx", "序1", "序2", "數量", "增號", "增單", "增因", "保管單位", "使用人"}),
                ElementsAre("2|00003|00003|1|V1|2.6|升級|總務處|李"));
    EXPECT_THAT(linesOf(software.reductions,
                        {"inx", "序1", "序2", "數量", "減因", "減號", "減損", "減核", "地點", "單價"}),
                ElementsAre("1|00001|00001|1|報廢|R1|老舊|核1|倉庫|33"));

    // The reduced 00001 is no longer offered; 00003 is worth 34 + 2.6.
    EXPECT_THAT(changeableHoldings(software, office), ElementsAre(2, 1));
    EXPECT_EQ(software.currentUnitValue(software.holdings[1]), 36.6_dec);
    EXPECT_THAT(latestApprovals(software), ElementsAre("核1"));
    EXPECT_THAT(reductionsTouching(software, office, {1, 3}), ::testing::SizeIs(1));

    // The existing holdings under the group, by number and start serial, without the reduced 00001.
    std::vector<std::string> listed;
    // In a listed holding 使用 is the using unit and 保管 the custodian, while 規格 carries the software
    // name of the batch.
    for (const ListedHolding& holding : holdingsUnder(software, "7001")) {
        listed.push_back((holding.序1 + "|" + holding.規格 + "|" + holding.使用 + "|" + holding.保管 + "|" +
                          holding.保管單位 + "|" + holding.使用人)
                             .utf8());
    }
    EXPECT_THAT(listed,
                ElementsAre("00002|文書處理|圖書館|王|資訊組|陳", "00003|文書處理|教務處|林|總務處|李"));
    // Nothing is found for 文書 although both holdings show 文書處理 as 規格, whereas itemsInUseNamed
    // accepts a part of the item's name.
    EXPECT_THAT(holdingsOfModel(software, "文書"), IsEmpty());

    // Classes are the 6-character codes under the one root; only those with holdings are offered.
    EXPECT_THAT(codesOf(classesUnder(software, "")), ElementsAre("700102 02"));
    EXPECT_THAT(codesOf(itemsInUse(software, "700102")), ElementsAre("7001020101 01"));
    EXPECT_THAT(codesOf(itemsInUseNamed(software, "文書")), ElementsAre("7001020101 01"));
    EXPECT_THAT(itemsInUseNamed(software, "作業"), IsEmpty());

    // The custody lists go by custodian unit, and the name list by number. Texts sort as stored: 資 before
    // 總.
    const PickLists<RangeRegister<SoftwareTables>> lists{software};
    EXPECT_THAT(lists.units.texts(), ElementsAre("資訊組", "總務處"));
    EXPECT_THAT(lists.custodiansOfUnit.texts("資訊組"), ElementsAre("王"));
    EXPECT_THAT(lists.locationsOfUnit.texts("總務處"), ElementsAre("機房"));
    EXPECT_THAT(lists.modelsOfNumber.texts(office), ElementsAre("文書處理"));
}

TEST_F(SoftwareRegister, LabelsCarryTheFourCustodyFieldsAndTheWholeCurrentValue) {
    software.catalogue.append({.編號 = "70010201011", .品名 = "字型"});
    const auto entry = [&](const Text& number, std::int64_t first, std::int64_t quantity, Decimal total) {
        return saveEntry(software, {.holding = {.編號 = number,
                                                .序1 = serialText(first),
                                                .數量 = quantity,
                                                .使用單位 = "教務處",
                                                .使用人 = "李",
                                                .保管單位 = "總務處",
                                                .保管人 = "林"},
                                    .batch = {.軟體名稱 = "文書", .廠牌 = "禾光"},
                                    .total = total,
                                    .serviceLife = 3});
    };
    // 66 over 2 copies and 99 over 3 divide evenly at 33, so each entry stays one holding and the
    // returned row stands for all of its copies.
    entry(office, 1, 2, 66);
    const RowId three = entry(office, 3, 3, 99);
    const RowId font = entry("70010201011", 1, 1, 10);
    // 33 + 2.6 on the whole of 00003-00005 is 35.6; the change on 00003-00004 alone does not count. 10 + 2.5
    // rounds away from zero.
    post("增值", {3, 5}, {.date = day(5, 1), .amountPerUnit = 2.6_dec});
    // This change covers two of the three copies of the holding. If it counted, the labels would
    // show 136 instead of 36.
    software.valueChanges.append(
        {.inx = 2, .編號 = office, .序1 = "00003", .序2 = "00004", .數量 = 2, .增單 = 100});
    postChange(software, font,
               {.kind = changeKinds[1], .serials = {1, 1}, .date = day(5, 1), .amountPerUnit = 2.5_dec});

    // One label is made per copy, so the holding of 3 gives three. A number of 10 characters is
    // filled up with a space to 11, which lines up the serials, and 規格 carries the 廠牌. The prices
    // are 35.6 as 36 and 12.5 as 13, where rounding half to even would give 12.
    EXPECT_THAT(linesOf(RowSet(softwareLabelsOf(software, {three, font})),
                        {"編號", "品名", "軟體名稱", "規格", "保管單位", "保管人", "使用單位", "使用人",
                         "單價", "年限"}),
                ElementsAre("7001020101 -00003|文書處理軟體|文書|禾光|總務處|林|教務處|李|36|3",
                            "7001020101 -00004|文書處理軟體|文書|禾光|總務處|林|教務處|李|36|3",
                            "7001020101 -00005|文書處理軟體|文書|禾光|總務處|林|教務處|李|36|3",
                            "70010201011-00001|字型|文書|禾光|總務處|林|教務處|李|13|3"));
}

// The change here reaches beyond one holding, which postChange refuses, so it is appended to the
// table directly.
TEST_F(SoftwareRegister, ALabelCountsTheValueChangesOfThePrintedBatchesOnly) {
    const auto entry = [&](std::int64_t first, std::int64_t quantity, Decimal total) {
        return saveEntry(software, {.holding = {.編號 = office, .序1 = serialText(first), .數量 = quantity},
                                    .batch = {.軟體名稱 = "文書"},
                                    .total = total,
                                    .serviceLife = 3});
    };
    const RowId first = entry(1, 2, 66);  // batch 1, 00001-00002 at 33
    const RowId three = entry(3, 3, 99);  // batch 2, 00003-00005 at 33
    // A change of batch 1 whose range covers 00003-00005: it counts only while batch 1 is printed too.
    software.valueChanges.append({.inx = software.holdings[first].inx,
                                  .編號 = office,
                                  .序1 = "00001",
                                  .序2 = "00005",
                                  .數量 = 5,
                                  .增單 = 50});
    //   printed          batch 1 (00001-00002)   batch 2 (00003-00005)
    //   00003 alone      -                       33
    //   both             33 + 50 = 83            33 + 50 = 83
    const auto prices = [&](std::vector<RowId> holdings) {
        std::vector<std::string> lines;
        for (const SoftwareLabel& label : softwareLabelsOf(software, holdings))
            lines.push_back((label.編號 + "|").utf8() + label.單價.toString());
        return lines;
    };
    EXPECT_THAT(prices({three}),
                ElementsAre("7001020101 -00003|33", "7001020101 -00004|33", "7001020101 -00005|33"));
    // Once its batch is printed, the change is matched by serials alone and so raises the copies
    // of batch 2 as well.
    EXPECT_THAT(prices({first, three}),
                ElementsAre("7001020101 -00001|83", "7001020101 -00002|83", "7001020101 -00003|83",
                            "7001020101 -00004|83", "7001020101 -00005|83"));
}

TEST_F(SoftwareRegister, ARangeOutsideTheHoldingWritesNothingAndKeylessRowsGo) {
    saveEntry(software, {.holding = {.編號 = office, .序1 = "00001", .數量 = 2}, .total = 10});
    EXPECT_THAT(
        [&] {
            // Serial 3 lies beyond 00001-00002. The range is checked before the holding is split,
            // as the single unchanged row below shows.
            postChange(software, 0, {.kind = changeKinds[0], .serials = {2, 3}});
        },
        failsWith("不在本筆財產的序號"));
    // This row and the next have a number and serials; the missing inx is what makes them keyless.
    software.holdings.append({.編號 = office, .序1 = "00009", .序2 = "00009", .數量 = 1});
    software.valueChanges.append({.編號 = office, .序1 = "00001", .序2 = "00001"});

    removeKeylessRows(software);
    EXPECT_THAT(linesOf(software.holdings, {"inx", "序1", "序2"}), ElementsAre("1|00001|00002"));
    EXPECT_THAT(software.valueChanges, IsEmpty());
}

}  // namespace
}  // namespace vurevidi::movable
