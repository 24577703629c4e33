/*
 * Drives the checks screen through its buttons and compares what it lists or writes with hand-made
 * table rows. Tables are filled before the screen opens; a test then queues the message it
 * expects, clicks, and reads the files back as lines joined with bars. The checking button works
 * without an accepted password, while the district conversion and the catalogue update need one.
 * Rows placed in other work areas show how far an action reaches.
 */
#include "records/code_lists.h"
#include "records/real.h"
#include "records/settings.h"
#include "shell/register_rows.h"
#include "shell/screens/checks_screen.h"
#include "support/driver.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;

constexpr auto check = "偵        測";

class Checks : public testing::Test, public Driver {
protected:
    void start(bool passwordAccepted = true) {
        open(
            [=](Session& shared) { return std::make_unique<shell::ChecksScreen>(shared, passwordAccepted); });
    }

    void convert() {
        start();
        expect("轉換完畢");
        click("六都(區)轉換");
    }

    // The path is queued before 瀏覽 asks for it, and the message after that click, so it is 更新 that
    // has to raise it.
    void update(const RowSet& supplied, const std::string& message) {
        root.replaceTable("supplied", supplied);
        desktop.expectPicker(root.pathOf("supplied.dbf"));
        click("瀏覽");
        expect(message);
        click("更新");
    }

    MovableTables movables{root, WorkArea::General};
    RealTables real{root, WorkArea::General};
};

TEST_F(Checks, FindingsComeInTheOrderOfTheChecksEvenBeforeTheLogin) {
    updateSettings(root, [](Settings& stored) { stored.run = 2; });
    movables.batches.append({.inx = 1, .編號 = "301"});
    // A marked batch still counts as found, since holdings of 301 are not reported against a10. A
    // marked land row does not, as serial 0002 shows.
    movables.batches.setMarked(0, true);
    movables.holdings.append(onRange<Holding>(1, "301", {1, 3}));
    movables.holdings.append(onRange<Holding>(1, "301", {4, 9}));
    movables.holdings.append(onRange<Holding>(1, "302", {1, 1}));
    movables.reductions.append(onRange<Reduction>(1, "301", {1, 3}));
    movables.reductions.append(onRange<Reduction>(12, "301", {1, 3}));
    // The range 5 to 9 fits the holding 4 to 9 and passes. The range 1 to 9 is reported, because
    // the holdings 1 to 3 and 4 to 9 cover it together but neither does alone.
    movables.valueChanges.append(onRange<ValueChange>(1, "301", {5, 9}));
    movables.valueChanges.append(onRange<ValueChange>(1, "301", {1, 9}));
    movables.valueChanges.append(onRange<ValueChange>(5, "301", {1, 1}));
    for (const char* serial : {"0001", "0002"}) {
        real.land.append({.編號 = "101", .序 = serial});
        real.ledger.append({.編號 = "101", .序 = serial});
    }
    real.land.setMarked(1, true);
    real.ledger.append({.編號 = "11101", .序 = "0001"});

    start(false);
    for (const char* button : {"六都(區)轉換", "瀏覽", "更新"}) EXPECT_FALSE(isEnabled(button)) << button;
    click(check);
    // The second run must replace the first list: six findings, not twelve.
    click(check);
    EXPECT_THAT(
        cells("異常原因"),
        ElementsAre("a9.dbf中 編號:301 inx:5 於a10.dbf未發現", "a2a.dbf中 編號:101 序:0002 於a2.dbf未發現",
                    "a8.dbf中 編號:301 inx:12 於a7.dbf未發現", "a7.dbf中 編號:302 inx:1 於a10.dbf未發現",
                    "a9.dbf中 編號:301 inx:1 序1:00001 序2:00009不在a7.dbf包含內",
                    "a9.dbf中 編號:301 inx:5 序1:00001 序2:00001不在a7.dbf包含內"));
}

TEST_F(Checks, TownsOfTheFiveCountiesBecomeDistrictsWithTheirCodes) {
    districts.write(
        root, {{"新北市", "F", "板橋區", 14}, {"臺南市", "D", "東區", 1}, {"南投縣", "M", "埔里鎮", 3}});
    // The first entry names std::pair because nested braces alone give the loop no element type.
    // 板橋巿 ends in a look-alike of 市 and still converts; 南投縣 keeps its name but gets its codes.
    for (const auto& [county, town] : {std::pair{"臺北縣", "板橋市"},
                                       {"臺北縣", "板橋巿"},
                                       {"臺南縣", "東區"},
                                       {"南投縣", "埔里鎮"},
                                       {"新北市", "板橋市"},
                                       {"台北縣", "板橋市"},
                                       {"桃園縣", ""}}) {
        real.land.append({.a02 = county, .a03 = town});
    }
    // No district row written above has 和平區, so a4 is renamed without a match in that table.
    real.improvements.append({.縣市 = "臺中縣", .鄉鎮 = "和平鄉"});
    landTable(root, WorkArea::Precious).append({.a02 = "臺北縣"});

    convert();
    EXPECT_THAT(linesOf(root, "d1/a2", {"a02", "a03", "a02a", "a03a"}),
                ElementsAre("新北市|板橋區|F|14", "新北市|板橋區|F|14", "臺南市|東區|D|01",
                            "南投縣|埔里鎮|M|03", "新北市|板橋市||", "台北縣|板橋市||", "桃園市|||"));
    EXPECT_THAT(linesOf(root, "d1/a4", {"縣市", "鄉鎮"}), ElementsAre("臺中市|和平區"));
    EXPECT_THAT(linesOf(root, "d3/a2", {"a02"}), ElementsAre("臺北縣"));
}

TEST_F(Checks, AnAddressIsRewrittenOnlyWhereATownStands) {
    real.buildings.append({.F012 = "高雄縣", .F013 = "大樹鄉", .F01 = "高雄縣大樹鄉中正路1號"});
    // In the second address 東區 already ends the town, so the 鎮 of 鎮北路 must stay.
    for (const char* address : {"臺北市中山北路2號", "臺南縣東區鎮北路", "高雄市鳳山市光遠路", "高雄縣"})
        real.buildings.append({.F01 = address});

    convert();
    EXPECT_THAT(linesOf(root, "d1/a5", {"F012", "F013", "F01"}),
                ElementsAre("高雄市|大樹區|高雄市大樹區中正路1號", "||臺北市中山北路2號",
                            "||臺南市東區鎮北路", "||高雄市鳳山區光遠路", "||高雄市"));
}

TEST_F(Checks, WithoutTheDistrictTableNothingIsConverted) {
    real.improvements.append({.縣市 = "臺中縣"});
    disk().remove(root.pathOf("區域代碼.dbf"));
    start();
    expect("找不到「區域代碼.dbf」");
    click("六都(區)轉換");
    EXPECT_EQ(real.improvements[0].縣市, "臺中縣");
}

TEST_F(Checks, ASuppliedCatalogueRenamesAddsAndSorts) {
    catalogueTable.write(root, WorkArea::General, {{"302", "留名", 2, "個"}, {"201", "舊名", 50, "棟"}});
    catalogueTable.write(root, WorkArea::NonConsumables, {});
    buildingTable(root, WorkArea::Precious).append({.編號 = "201", .品名 = "舊名"});
    real.land.append({.編號 = "101", .品名 = "舊名"});
    real.improvements.append({.編號 = "101", .品名 = "舊名"});
    // The existing 201 takes the new name but keeps its 50 years and its unit. 302 has no new name
    // and stays, the row without a code is skipped, and 101 is added.
    const RowSet supplied = std::vector<CatalogueItem>{
        {"201", "新名", 55, "間"}, {"302", "", 9, ""}, {"", "無號"}, {"101", "基地", 0, "筆"}};

    start();
    const auto before = linesOf(root, "d1/pm", {"品名"});
    update(supplied.select({"編號", "品名", "年限"}), "所選dbf有誤");
    // One field too few and one too many are both refused, while a different field order is
    // accepted below.
    update(supplied.with(FieldSpec::text("備註", 1), [](std::size_t) { return ""; }), "所選dbf有誤");
    EXPECT_EQ(linesOf(root, "d1/pm", {"品名"}), before);

    const std::vector<std::string> fields{"編號", "品名", "年限", "單位"};
    for (int run = 0; run < 2; ++run) {
        update(supplied.select({"單位", "年限", "品名", "編號"}), "更新完畢");
        EXPECT_THAT(linesOf(root, "d1/pm", fields),
                    ElementsAre("101|基地|0|筆", "201|新名|50|棟", "302|留名|2|個"));
        for (const char* catalogue : {"d2/pm", "dbf/pm"})
            EXPECT_THAT(linesOf(root, catalogue, fields), ElementsAre("101|基地|0|筆", "201|新名|55|間"));
    }
    EXPECT_EQ(buildingTable(root, WorkArea::Precious)[0].品名, "新名");
    EXPECT_EQ(real.land[0].品名, "基地");
    EXPECT_EQ(real.improvements[0].品名, "舊名");

    // A cancelled picker clears the earlier choice and locks 更新.
    desktop.expectPicker(std::nullopt);
    click("瀏覽");
    EXPECT_EQ(text("supplied"), "");
    EXPECT_FALSE(isEnabled("更新"));
}

}  // namespace
}  // namespace vurevidi::test
