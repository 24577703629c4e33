/*
 * Checks the lists, inventories and labels that listPrint makes of the register, and the screen
 * that asks for them. A request names the kind, the paging column with its sub-order, the chosen
 * values and the limits of date and price. Some requests also bring in non-consumables, real
 * property or software beside the movables. Tests compare a few fields of the printed rows, and
 * those on the screen click their way to a print or a file.
 */
#include "records/lists.h"
#include "common/sheet/xls_reader.h"
#include "documents/document_register.h"
#include "documents/lists/list_print.h"
#include "documents/screens/list_screen.h"
#include "records/old_software.h"
#include "records/real.h"

namespace vurevidi::documents {
namespace {

using enum PagingBasis;

class Lists : public DocumentRegister {
protected:
    std::vector<std::string> rowsOf(const ListRequest& request, const std::vector<std::string>& fields) {
        return linesOf(listPrint(movables, request).report.value().rows, fields);
    }

    /// Two copies for 101 元, 51 of them from a subsidy.
    void buySoftware(const Text& funding) {
        // Title and item are joined by 編號. 序 is the first serial, so two copies from 0004 get the
        // labels 00004 and 00005, each at 101 / 2 = 50.5, shown as 51, with a subsidy of 51 / 2 =
        // 25.5, shown as 26.
        softwareTitles(root).append({.編號 = "0007", .名稱 = "繪圖"});
        softwareItems(root).append({.編號 = "0007",
                                    .序 = "0004",
                                    .數量 = 2,
                                    .總價 = 101,
                                    .購置 = day(2, 1),
                                    .使用單位 = "教務處",
                                    .補助 = funding,
                                    .補金 = 51});
    }
};

TEST_F(Lists, ShowTheRegisterAsItStoodAtTheEndOfTheRange) {
    buy({.quantity = 3});
    buy({.date = day(1, 1)});
    post("報廢", {1, 1}, {.date = day(3, 31)});
    post("報廢", {2, 2}, {.date = day(4, 1)});
    changeValue({3, 3}, 50, day(3, 31));
    changeValue({3, 3}, 7, day(4, 1));
    movable::Movables others(root, WorkArea::NonConsumables);
    buy(others, {.quantity = 2, .price = 90});
    postReduction(others, 0, {1, 1}, {.減日 = day(4, 1)});

    ListRequest request{.kind = ListKind::Details, .withNonConsumables = true};
    const std::vector<std::string> fields{"編號", "序1", "單價"};
    EXPECT_THAT(rowsOf(request, fields),
                ElementsAre("314010103|00003|1057", "314010103|00004|1000", "6314010103|00002|90"));
    EXPECT_THAT(columnsOf(detailTable), testing::Contains("來源"));

    // Copy 1 is gone because it left on the last day itself, copy 2 leaves a day later and still
    // counts, and copy 3 has the 50 but not yet the 7. Copy 4 was bought before the start and
    // drops out.
    request.days = {day(2, 1), day(3, 31)};
    EXPECT_THAT(rowsOf(request, fields), ElementsAre("314010103|00002|1000", "314010103|00003|1050",
                                                     "6314010103|00001|90", "6314010103|00002|90"));
    EXPECT_THAT(columnsOf(detailTable), Not(testing::Contains("來源")));

    // The limits apply to the value at the end of the range, so copy 3 at 1,050 is over the upper
    // one, while copy 2 meets the lower one exactly.
    request.lowestPrice = 1000;
    request.highestPrice = 1049;
    EXPECT_THAT(rowsOf(request, {"序1"}), ElementsAre("00002"));
}

TEST_F(Lists, EachPagingHasItsOrderLayoutAndPages) {
    buy({.unit = "B", .custodian = "X", .place = "Q"});
    buy({.unit = "A", .custodian = "Y", .place = "P"});
    buy({.unit = "A", .custodian = "X", .place = "Q"});
    buy({.unit = "B", .custodian = "X", .place = "P"});
    struct Case {
        PagingBasis basis, subOrder;
        std::string layout, order;
        int pages;
    };
    // The copies share a number, so the place orders the unpaged list: P holds 2 and 4, Q holds 1
    // and 3. With a basis and a sub-order a page begins at each new pair: unit and custodian give
    // A-X, A-Y and B-X, so 3, 2, then 1 and 4, on three pages.
    for (const Case& wanted : std::vector<Case>{{None, None, "明細_編號", "2413", 1},
                                                {Unit, None, "明細_使用", "2314", 2},
                                                {Unit, Custodian, "明細_使用", "3214", 3},
                                                {Unit, Location, "明細_使用", "2341", 4},
                                                {Custodian, None, "明細_保管", "1342", 2},
                                                {Custodian, Unit, "明細_保管A", "3142", 3},
                                                {Custodian, Location, "明細_保管b", "4132", 3},
                                                {Location, None, "明細_地點", "2413", 2},
                                                {Location, Custodian, "明細_地點A", "4213", 3}}) {
        SCOPED_TRACE(wanted.layout + wanted.order);
        ListRequest request{.kind = ListKind::Inventory, .basis = wanted.basis, .subOrder = wanted.subOrder};
        const Report report = listPrint(movables, request).report.value();
        std::string order;
        // The last digit is enough to name a copy while there are fewer than ten.
        for (const std::string& serial : linesOf(report.rows, {"序1"})) order += serial.back();
        EXPECT_EQ(report.layout, wanted.layout);
        EXPECT_EQ(order, wanted.order);
        EXPECT_EQ(Document(report, {}).pageCount(), wanted.pages);
        request.unpaged = true;
        EXPECT_EQ(Document(listPrint(movables, request).report.value(), {}).pageCount(), 1);
    }
    EXPECT_THAT(
        rowsOf({.kind = ListKind::Details, .basis = Unit, .subOrder = Custodian, .chosenValues = {"A"}},
               {"nn", "使用"}),
        ElementsAre("A|A   X", "A|A   Y"));
}

TEST_F(Lists, AFundingSourceAlsoListsItsRealPropertyAndSoftware) {
    buy({.funding = "B"});
    buy({});
    buySoftware("A");
    ledgerTable(root, WorkArea::General).append({"201030101", "0001", day(1, 5), "增建", 0, 900'000, "B"});
    ledgerTable(root, WorkArea::General).append({"201030101", "0001", day(1, 6), "拆除", 0, -5, "B"});
    // The price limit of 1,000 does not hold back the real property at 900,000, whose row of -5
    // neither appears nor lowers the total. All values means those that name a source, so the
    // computer without one is absent.
    const ListPrint print = listPrint(movables, {.kind = ListKind::Details,
                                                 .basis = PagingBasis::FundingSource,
                                                 .allValues = true,
                                                 .highestPrice = 1000});
    EXPECT_THAT(linesOf(print.report->rows, {"補助", "編號", "總價", "補單"}),
                ElementsAre("A|無形0007|101|26", "B|201030101|900000|0", "B|314010103|1000|0"));
    EXPECT_THAT(linesOf(print.details, {"編號"}), ElementsAre("314010103", "201030101", "無形0007"));
}

TEST_F(Lists, LabelsKeepTheirPaddingAndGoByLocation) {
    buy({.number = book, .place = "A"});
    buy({.quantity = 2, .price = 50.5_dec, .place = "B", .subsidy = 9});
    buySoftware("");
    updateSettings(root, [](Settings& unit) { unit.標_單 = true; });
    // The table as an earlier installation brings it, without its five further fields.
    root.saveWorkTable("sql/標籤", RowSet({FieldSpec::text("編號", 18)}, {}));

    // The number is padded to eleven columns before the serial, a Chinese character taking two, so
    // 無形0007 gets three blanks. Location A puts the book ahead of the computers at B.
    EXPECT_THAT(rowsOf({.kind = ListKind::Labels}, {"編號", "規格", "單價", "保管", "補單"}),
                ElementsAre("5030101    -00001|禾光 M3|1000|    地點：A    保管：林|0",
                            "314010103  -00001|禾光 M3|51|    地點：B    保管：林|0",
                            "314010103  -00002|禾光 M3|51|    地點：B    保管：林|0"));
    EXPECT_THAT(columnsOf("sql/標籤"), testing::IsSupersetOf({"印", "使用a", "保管a", "地點a", "補單"}));
    EXPECT_THAT(
        rowsOf({.kind = ListKind::Labels, .withSoftware = true, .withoutBooks = true}, {"編號"}),
        ElementsAre("無形0007   -00004", "無形0007   -00005", "314010103  -00001", "314010103  -00002"));
    EXPECT_THAT(rowsOf({.kind = ListKind::Labels, .basis = Location, .allValues = true, .withSoftware = true},
                       {"品名"}),
                Not(testing::Contains("電腦軟體")));

    // Item by item, one holding of two copies makes a row for each. The book has the same
    // custodian and is not among them.
    const ListRequest count{.kind = ListKind::Inventory, .basis = Custodian, .itemByItem = true};
    EXPECT_THAT(rowsOf(count, {"區", "編號", "規格", "單價"}),
                ElementsAre("林|314010103  -00001|禾光  M3|51", "林|314010103  -00002|禾光  M3|51"));
}

TEST_F(Lists, SubsidyLabelsOmitNothing) {
    buy({.price = 50.5_dec, .place = "總務處倉庫", .funding = "B", .subsidy = 9});
    buy({});
    buySoftware("A");
    fundingSources.write(root, {{"B"}, {"A"}});
    updateSettings(root, [](Settings& unit) { unit.標_價 = unit.標_單 = true; });
    open<ListScreen>();
    click("補助款標籤");
    EXPECT_FALSE(isVisible("分頁依據"));
    EXPECT_THAT(entries("List2"), ElementsAre("", "A", "B"));
    clickAll({"全部", "開始列印"});
    EXPECT_THAT(printedRows({"單價", "補單", "保管"}),
                ElementsAre("51|26|教務處", "51|26|教務處", "50.5|9|總務處倉庫"));
    // The totals add the figures as printed, 51 + 51 + 50.5 and 26 + 26 + 9, so the software
    // counts for 102 and not for its 101.
    EXPECT_EQ(variable("總"), "152.5");
    EXPECT_EQ(variable("補總"), "61");

    // The stored sources have a blank row while the screen is open, which stands first in List2;
    // leaving by 回主畫面 has to take it out again.
    click("清空畫面");
    EXPECT_THAT(linesOf(fundingSources(root), {"補助"}), ElementsAre("", "B", "A"));
    click("回主畫面");
    EXPECT_THAT(linesOf(fundingSources(root), {"補助"}), ElementsAre("B", "A"));
}

TEST_F(Lists, OfferHeldValuesButSearchAll) {
    // The 65 units still held fill the lists with 30, 30 and 5, so 組40 is found in List3. The unit
    // whose one copy is scrapped is not offered.
    for (int unit = 10; unit < 75; ++unit) buy({.unit = "組" + std::to_string(unit)});
    buy({.unit = "已裁撤"});
    post("報廢", {66, 66}, {.date = day(5, 1)});
    open<ListScreen>();
    const auto sizes = [this] {
        return std::vector{entries("List2").size(), entries("List3").size(), entries("List5").size()};
    };
    clickAll({"自設標題", "使用單位"});
    EXPECT_THAT(sizes(), ElementsAre(30, 30, 5));
    pick("List3", "組40");
    type("Text9", "組");
    EXPECT_THAT(sizes(), ElementsAre(27, 27, 11));
    // A search reaches the scrapped unit too, and finds a value contained in the longer text
    // typed. The earlier pick outlives both searches, so the print shows 組40 alone.
    type("Text9", "已裁撤的");
    EXPECT_THAT(entries("List2"), ElementsAre("已裁撤"));

    type("開始", "0114/01/01");
    click("開始列印");
    EXPECT_THAT(printedRows({"使用"}), ElementsAre("組40"));
    EXPECT_EQ(variable("題"), "財產移交清冊");
    EXPECT_EQ(variable("年"), "中華民國 0114/01/01  起至 0114/12/31  止");
    EXPECT_TRUE(hasFocus("回主畫面"));
}

TEST_F(Lists, OfNothingPrintAnEmptyForm) {
    for (const ListKind kind :
         {ListKind::Details, ListKind::Inventory, ListKind::Labels, ListKind::SubsidyLabels}) {
        // With nothing to list, each kind still makes a form of one page; the word 清冊 stands on
        // the lists and not on the labels.
        const ListPrint print = listPrint(movables, {.kind = kind, .allValues = true, .itemByItem = true});
        const Document document(print.report.value(), {});
        EXPECT_EQ(document.pageCount(), 1);
        const bool isOnLabels = kind == ListKind::Labels || kind == ListKind::SubsidyLabels;
        EXPECT_THAT(document.text().find("清冊") == std::string::npos, isOnLabels);
    }
    // All values of no paging column are no restriction.
    buy({});
    EXPECT_THAT(rowsOf({.kind = ListKind::Details, .allValues = true}, {"序1"}), ElementsAre("00001"));
}

TEST_F(Lists, GoToAFileInPlaceOfThePrinter) {
    // The purchases are a day apart, on the two sides of the step in 已使用: 31 December 113 gives 1
    // and 1 January 114 gives 0.
    buy({.date = Date::roc(113, 12, 31)});
    buy({.date = day(1, 1)});
    open<ListScreen>();
    clickAll({"明細表", "至檔案"});
    desktop.expectPicker(root.folder() / "list.xls");
    expect("資料檔轉換完畢!!");
    click("開始列印");
    EXPECT_THAT(desktop.prints, IsEmpty());
    const Workbook written = readFirstSheet(files, root.folder() / "list.xls");
    EXPECT_EQ(written.at({1, 2}), Value("編號"));
    EXPECT_EQ(written.at({1, 22}), Value("已使用"));
    EXPECT_EQ(written.at({2, 21}), Value("0113/12/31"));
    EXPECT_EQ(written.at({2, 22}), Value(1));
    EXPECT_EQ(written.at({3, 22}), Value(0));

    desktop.expectPicker({});
    clickAll({"財產標籤", "加印條碼", "開始列印"});
    EXPECT_EQ(printedLayout(), "lab_碼");
}

}  // namespace
}  // namespace vurevidi::documents
