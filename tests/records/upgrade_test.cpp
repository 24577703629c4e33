/*
 * Cuts tables back to older layouts, runs the upgrades and checks what became of the rows. Most
 * tests go through startAndLogIn, while a few call a single upgrade directly. UpgradeOfASchool
 * works on a copied sample register and covers loss of values, failures half way and needless
 * writes. The Upgrade tests append a few rows each and follow one conversion, often logging in
 * twice because an upgrade must not act again on its own result.
 */
#include "installed.h"
#include "records/combined.h"
#include "records/settings.h"
#include "sample/sample_register.h"

namespace vurevidi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Upgrade = Installed;

constexpr auto text = FieldSpec::text;

/// A table as the earliest installations have it: its first fields, some of them narrower.
struct OldLayout {
    // Name without the .dbf ending, as DataRoot takes it. The first `fields` fields are kept and
    // the rest dropped; then those in `narrower` get their old definitions.
    std::string table;
    std::size_t fields;
    FieldSpecs narrower = {};
};

// Four shared tables and nine for each of the three areas, 31 in all.
std::vector<OldLayout> oldestLayouts() {
    std::vector<OldLayout> layouts{{"dbf/a1", 65, {text("校名", 30), text("經辦單位", 10), text("b6", 8)}},
                                   {"dbf/d2", 20, {FieldSpec::number("媒數", 2)}},
                                   {"dbf/增減結存", 13},
                                   {"dbf/結存", 183}};
    for (const std::string area : {"d1/", "d2/", "d3/"}) {
        layouts.insert(
            layouts.end(),
            {{area + "a10", 17, {text("新傳字", 4), text("新號", 9), FieldSpec::number("補單", 10)}},
             {area + "a7",
              12,
              {text("使用", 12), text("保管", 8), text("原使", 12), text("地點", 12), text("移號", 7)}},
             {area + "a8", 14, {text("減傳字", 4), text("減號", 7), FieldSpec::number("單價", 12, 2)}},
             {area + "a9", 13, {text("增傳字", 4), text("增號", 7)}},
             {area + "a6", 12},
             {area + "a2", 54, {text("c05", 8), text("b01種", 8), text("a13", 20), text("c01", 6)}},
             {area + "a4", 25, {text("鄉鎮", 6)}},
             {area + "a5", 70, {text("F03_1", 2), text("G013", 20), FieldSpec::number("H03", 8, 2)}},
             {area + "a2a", 8, {FieldSpec::number("s4", 10)}}});
    }
    return layouts;
}

/// The first field and row in which `now` no longer has the value of `old`; empty when it has them all.
std::string firstLoss(const Dbf& old, const Dbf& now) {
    // Comparing the sizes first keeps every later row number valid in both tables. Rows are
    // matched by position, so a changed order counts as a loss too.
    if (now.size() != old.size()) return "the number of rows";
    for (std::size_t record = 0; record < old.size(); ++record) {
        if (now.isMarked(record) != old.isMarked(record)) return "the mark of row " + std::to_string(record);
        // Goes by the old table's fields, so fields that the upgrade adds are no difference.
        for (const FieldSpec& field : old.fields()) {
            if (now.get(record, field.name) != old.get(record, field.name))
                return field.name + " of row " + std::to_string(record);
        }
    }
    return {};
}

class UpgradeOfASchool : public Installed {
protected:
    UpgradeOfASchool() {
        const ScratchFolder school;
        writeSampleRegister(school.path(), 300);
        // The tables are closed before their files are overwritten beneath `root`.
        root.closeAll();
        for (const auto& [file, bytes] : filesBelow(school.path())) disk().write(folder / file, bytes);
    }
};

TEST_F(UpgradeOfASchool, TheOldestLayoutsComeThroughWithEveryValueKept) {
    // Gives firstLoss a marked row to compare; the mark is not a field and could be lost
    // separately.
    root.change("d1/a7", [](Dbf& holdings) { holdings.setMarked(4, true); });
    std::map<std::string, FieldSpecs> current;
    std::map<std::string, Dbf> old;
    for (const OldLayout& layout : oldestLayouts()) {
        // The full layout has to be noted before the cut, but the values after it, because text
        // that the narrower fields cannot hold is no longer there to be kept.
        current[layout.table] = root.read(layout.table).fields();
        keepFirstFields(layout.table, layout.fields);
        alter(layout.table, layout.narrower);
        old.emplace(layout.table, root.read(layout.table));
    }

    startAndLogIn();
    for (const auto& [table, before] : old) {
        EXPECT_EQ(firstLoss(before, root.read(table)), "") << table;
        // Login need not complete the a6 and a2a tables. They are held to their full layout only
        // after every screen has been opened, when the definitions are compared and not just their
        // number.
        if (!table.ends_with("a6") && !table.ends_with("a2a")) {
            EXPECT_EQ(root.read(table).fields().size(), current[table].size()) << table;
        }
    }

    openEveryScreen();
    root.closeAll();
    for (const auto& [table, before] : old) {
        EXPECT_EQ(firstLoss(before, root.read(table)), "") << table;
        EXPECT_TRUE(root.read(table).fields() == current[table]) << table;
    }
}

TEST_F(UpgradeOfASchool, AFailureAnywhereInTheUpgradeChangesNoTable) {
    for (const OldLayout& layout : oldestLayouts()) {
        keepFirstFields(layout.table, layout.fields);
        alter(layout.table, layout.narrower);
    }
    root.closeAll();
    const auto tablesBelow = [&] {
        auto files = filesBelow(folder.path());
        // What a failed attempt leaves in the staging folder is no change to a table.
        std::erase_if(files,
                      [](const auto& file) { return file.first.starts_with(DataRoot::stagingFolder); });
        return files;
    };
    const auto before = tablesBelow();
    bool done = false;
    // The fault comes after 0, 9, 18 and so on operations, until an upgrade gets through without
    // an Error. Each failed round must leave the files as they were, so the next one starts from
    // the same old layouts.
    for (int operations = 0; !done; operations += 9) {
        SCOPED_TRACE(operations);
        files.failAfter(operations, FailingFiles::Fault::Once);
        try {
            upgradeAfterLogin(root);
            done = true;
        } catch (const Error&) {
            root.closeAll();
            ASSERT_TRUE(tablesBelow() == before);
        }
    }
    root.closeAll();
    // Shows that the last round really upgraded: d3/a10 had been cut to 17 fields and d2/a7 to 12.
    EXPECT_EQ(root.read("d3/a10").fields().size(), 21u);
    EXPECT_TRUE(root.read("d2/a7").has("來源"));
}

TEST_F(UpgradeOfASchool, CurrentTablesAreNotWrittenAtAll) {
    // With a limit of 0 the first operation counted would strike, so hasStruck stays false only if
    // there was none.
    files.failAfter(0, FailingFiles::Fault::CutOff);
    startAndLogIn();
    openEveryScreen();
    EXPECT_FALSE(files.hasStruck());
}

TEST_F(Upgrade, ASettingGetsItsInitialValueOnlyWhenItsFieldIsAdded) {
    disk().write(folder / "vurevidi.ini", "contact_address=青嵐路一號\n");
    keepFirstFields("dbf/a1", 65);
    // 主會 is in the old table already, so its 2 must survive, while 標 comes with an added field and
    // starts at 1. The address for 通訊 is taken from the ini file.
    alter("dbf/a1", {FieldSpec::number("主會", 1)});
    updateSettings(root, [](Settings& settings) { settings.主會 = 2; });

    prepareInstallation(root);
    const Settings upgraded = settings(root);
    EXPECT_EQ(root.read("dbf/a1").fields().size(), 106u);
    EXPECT_EQ(std::tuple(upgraded.主會, upgraded.標), std::tuple(2, 1));
    EXPECT_THAT((std::vector{upgraded.通訊, upgraded.上傳, upgraded.基金}),
                ElementsAre("青嵐路一號", "A:\\", "校務基金"));
}

TEST_F(Upgrade, VendorNumbersGetAFourthDigitWhereverTheyAreNamed) {
    alter("dbf/b2", {text("inx", 3)});
    // Numbers get a leading zero, 015 becoming 0015. The blank and the *** get the next numbers
    // after the highest, 0016 and 0017, in the order of their rows.
    appendRows("dbf/b2", {"inx"}, {{""}, {"001"}, {"***"}, {"015"}});
    for (const char* table : {"d1/a10", "d3/a10", "d2/a3"}) {
        alter(table, {text("廠商", 3)});
        // In the tables that name a vendor, *** and blank both end up blank, as neither tells
        // which vendor was meant.
        appendRows(table, {"廠商"}, {{"015"}, {"***"}, {""}, {"001"}});
    }
    // The second login must not add a fifth digit or number anything again.
    for (int login = 0; login < 2; ++login) {
        startAndLogIn();
        EXPECT_THAT(column("dbf/b2", "inx"), ElementsAre("0016", "0001", "0017", "0015"));
        for (const char* table : {"d1/a10", "d3/a10", "d2/a3"}) {
            EXPECT_THAT(column(table, "廠商"), ElementsAre("0015", "", "", "0001")) << table;
        }
    }
}

TEST_F(Upgrade, PurchasesAreRenamedOnlyWhileTheListStillHasTheFormerName) {
    // The list in dbf/f2 decides. As long as it lacks the former name, 採購 in a batch is left
    // alone.
    appendRows("d2/a10", {"新因"}, {{"採購"}, {"撥入"}, {"採購案"}});
    startAndLogIn();
    EXPECT_THAT(column("d2/a10", "新因"), ElementsAre("採購", "撥入", "採購案"));

    // With the former name back in the list, the list and the batches are renamed together, 採購案
    // included.
    root.change("dbf/f2", [](Dbf& methods) { methods.set(0, "新因", "採購"); });
    startAndLogIn();
    EXPECT_THAT(column("dbf/f2", "新因"), ElementsAre("購置"));
    EXPECT_THAT(column("d2/a10", "新因"), ElementsAre("購置", "撥入", "購置"));
}

TEST_F(Upgrade, BatchesTakeTheirLivesBeforeTheCatalogueIsCorrected) {
    catalogueTable.write(root, WorkArea::Precious,
                         {{"314010103", "個人電腦", 4, "臺"}, {"501010603A", "冷氣機", 5, "架"}});
    keepFirstFields("d3/a10", 19);
    // The second number lacks the letter of its catalogue entry 501010603A and still finds its
    // life of 5. The third is in no entry and gets 0.
    appendRows("d3/a10", {"編號"}, {{"314010103"}, {"501010603"}, {"399999999"}});
    // px corrects the catalogue's life of 314010103 from 4 to 6. The batch must still get 4, which
    // proves that batches are filled first. 388888888 is not in the catalogue and is not added to
    // it.
    appendRows("px", {"編號", "年限"}, {{"314010103", 6}, {"388888888", 9}});

    startAndLogIn();
    EXPECT_THAT(column("d3/a10", "年限"), ElementsAre("4", "5", "0"));
    EXPECT_THAT(column("d3/pm", "編號"),
                ElementsAre("314010103", "501010603A", "401070101A", "401070404A", "401070404B"));
    EXPECT_THAT(column("d3/pm", "年限"), ElementsAre("6", "5", "8", "7", "7"));
    EXPECT_EQ(CatalogueIndex(catalogueTable(root, WorkArea::General))["314010103"].年限, 4);
}

TEST_F(Upgrade, TheFirstVehicleCodeAloneDecides) {
    // With 401070101A present, the other two vehicle codes are not added, though they are missing.
    catalogueTable.write(root, WorkArea::General, {{"401070101A", "大客車", 8, "輛"}});
    startAndLogIn();
    EXPECT_THAT(column("d1/pm", "編號"), ElementsAre("401070101A"));
}

TEST_F(Upgrade, ABatchsRemarkGoesToItsFirstHoldingOnce) {
    keepFirstFields("d2/a7", 12);
    // Batch 1 has two holdings, in rows 1 and 2, and only row 1 gets the remark. Batch 3 has no
    // holding, so its remark goes nowhere.
    appendRows("d2/a10", {"inx", "memo"}, {{1, "保固三年"}, {2, ""}, {3, "已無財產"}});
    appendRows("d2/a7", {"inx"}, {{2}, {1}, {1}});
    startAndLogIn();
    EXPECT_THAT(column("d2/a7", "memo"), ElementsAre("", "保固三年", ""));

    // A later login must not put the batch's remark back over an edited one.
    root.change("d2/a7", [](Dbf& holdings) { holdings.set(1, "memo", "已過保固"); });
    startAndLogIn();
    EXPECT_THAT(column("d2/a7", "memo"), ElementsAre("", "已過保固", ""));
}

TEST_F(Upgrade, FundedSoftwareWasSubsidisedInFull) {
    keepFirstFields("dbf/d2", 28);
    // Where 補助 names a source, 補金 takes the whole price; where it is blank, 0.
    appendRows("dbf/d2", {"總價", "補助"}, {{52'000, "教育部"}, {18'000, ""}});
    startAndLogIn();
    EXPECT_THAT(column("dbf/d2", "補金"), ElementsAre("52000", "0"));
}

TEST_F(Upgrade, SoftwareTablesGetExactlyTheirLayouts) {
    const FieldSpecs holdingFields = root.read("d4/a17").fields();
    // These tables are brought to their layout even where that shortens a text: 地點 loses its last
    // two characters. 使用單位 starts blank and does not take over 使用.
    root.replaceTable("d4/a17",
                      RowSet({text("使用", 16), text("地點", 30)}, {{"教務處", "第一教學大樓三樓機房"}}));
    root.replaceTable("d4/a18", RowSet({FieldSpec::number("數量", 8)}, {{1'234'567}}));
    removeFile("d4/a19.dbf");

    upgradeAfterEveryEntry(root);
    EXPECT_TRUE(root.read("d4/a17").fields() == holdingFields);
    EXPECT_THAT(column("d4/a17", "地點"), ElementsAre("第一教學大樓三樓"));
    EXPECT_THAT(column("d4/a17", "使用單位"), ElementsAre(""));
    EXPECT_THAT(column("d4/a18", "數量"), ElementsAre("1234567"));
    EXPECT_EQ(root.read("d4/a19").fields().size(), 16u);
}

TEST_F(Upgrade, TheQueuesNumericMarkBecomesABlankText) {
    alter("d1/a6", {FieldSpec::number("列印", 1)});
    // Both 0 and 1 become blank, but a text mark set afterwards survives the next run.
    appendRows("d1/a6", {"列印"}, {{0}, {1}});
    upgradeScrappingQueue(root, WorkArea::General);
    appendRows("d1/a6", {"列印"}, {{"*"}});
    upgradeScrappingQueue(root, WorkArea::General);
    EXPECT_THAT(column("d1/a6", "列印"), ElementsAre("", "", "*"));
}

TEST_F(Upgrade, TheCombinedTableGetsRoomForRealPricesOnlyWhenAsked) {
    keepFirstFields("d1/a3", 39);
    keepFirstFields("d2/a3", 42);
    // A width of 10 with 5 decimals leaves four digits before the point, too few for a price such
    // as 20,000.
    alter("d2/a3", {FieldSpec::number("單價", 10, 5), FieldSpec::number("增單", 10, 5)});
    startAndLogIn();
    EXPECT_EQ(root.read("d1/a3").fields().size(), 39u);

    // Each function adds its own fields, three here and one for d2/a3, and both leave the price
    // fields wide.
    root.change("d1/a3", addUnitPrices);
    root.change("d2/a3", addServiceLife);
    EXPECT_EQ(root.read("d1/a3").fields().size(), 42u);
    EXPECT_EQ(root.read("d2/a3").fields().size(), 43u);
    for (const char* table : {"d1/a3", "d2/a3"}) {
        EXPECT_THAT(root.read(table).fields(), Contains(FieldSpec::number("單價", 16, 5)));
        EXPECT_THAT(root.read(table).fields(), Contains(FieldSpec::number("增單", 15, 5)));
    }
}

TEST_F(Upgrade, OnlyTheTablesThatTheUpgradesChangeAreRequiredAndNoneIsReplaced) {
    // No upgrade touches the ledger lines, which the non-consumables area never had.
    for (const char* ledger : {"d1/a2a.dbf", "d2/a2a.dbf", "d3/a2a.dbf"}) removeFile(ledger);
    keepFirstFields("d1/a10", 17);
    startAndLogIn();
    EXPECT_EQ(root.read("d1/a10").fields().size(), 21u);
    EXPECT_FALSE(root.hasTable("d2/a2a"));

    // Cutting d1/a10 again leaves an upgrade to be done. Since two other tables are missing, the
    // login must name both at once and leave even d1/a10 as it was.
    keepFirstFields("d1/a10", 17);
    removeFile("d2/a7.dbf");
    removeFile("d3/a5.dbf");
    const auto before = filesBelow(folder.path());
    EXPECT_THAT([&] { startAndLogIn(); }, failsWith("找不到資料檔：d2/a7.dbf、d3/a5.dbf。"));
    EXPECT_TRUE(filesBelow(folder.path()) == before);
}

TEST(Start, AnOldSettingsTableCopiedBesideTheCurrentOneRefusesTheStartAndChangesNothing) {
    const ScratchFolder folder;
    const auto start = [&] {
        DataRoot root(folder.path());
        prepareInstallation(root);
    };
    start();
    disk().makeFolder(folder / "DBF");
    // The copy is a second file only where the file system tells upper from lower case.
    disk().write(folder / "DBF/A1.DBF", disk().read(folder / "dbf/a1.dbf"));
    const auto before = filesBelow(folder.path());
    EXPECT_THAT(start, failsWith("「DBF/A1.DBF」與「dbf/a1.dbf」只差在英文大小寫"));
    EXPECT_TRUE(filesBelow(folder.path()) == before);
}

}  // namespace
}  // namespace vurevidi::test
