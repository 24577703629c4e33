/*
 * Works through the pages of the maintenance screen: the catalogue, backup and restore, unit
 * settings, password, batch changes, vendors, funding sources, and the conversion and export of
 * tables. Most tests fill tables, open a page, queue the answers to coming messages, act, and read
 * the files back. The general and precious areas are held side by side to show which changes stay
 * in one area. Some edits reach the files only when the screen is left, so several tests click
 * 回主畫面 before they compare.
 */
#include "shell/screens/maintenance/maintenance_screen.h"

#include "records/combined.h"
#include "records/folders.h"
#include "records/lists.h"
#include "records/password.h"
#include "shell/register_rows.h"
#include "support/driver.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using Icon = Message::Icon;

class Maintenance : public testing::Test, public Driver {
protected:
    void start(const Words& page = "財產檔案維護") {
        open<shell::MaintenanceScreen>();
        click(page);
    }
    // The answer is queued before the click, because the message comes up while the click is being
    // handled.
    void clickAnswering(const Words& button, const std::string& message, Answer answer = Answer::Ok) {
        expect(message, answer);
        click(button);
    }

    MovableTables general{root, WorkArea::General}, precious{root, WorkArea::Precious};
};

TEST_F(Maintenance, ACatalogueCodeIsAddedOverwrittenAndRemovedInTheCurrentAreaOnly) {
    // Area 3 is the precious one, so d3/pm is edited and the general catalogue must keep its own
    // 399B.
    updateSettings(root, [](Settings& stored) { stored.run = 3; });
    catalogueTable.write(root, WorkArea::Precious, {{"399B", "舊品", 3, "台"}});
    general.catalogue.append({.編號 = "399B"});
    start();
    EXPECT_TRUE(isVisible("珍貴財產作業"));
    // With no code entered nothing is saved, so this click adds no notice to the two expected
    // below.
    click("正確存檔");
    // The code is stored in capitals, as 399A.
    type("編號", "399a");
    EXPECT_TRUE(hasFocus("品名"));
    type("品名", "新品");
    type("年限", "8");
    click("正確存檔");
    type("編號", "399B");
    EXPECT_EQ(text("品名") + text("年限") + text("單位"), "舊品3台");
    // Saving a listed code with an empty name removes it. The notice is the same as for a save.
    type("品名", "");
    click("正確存檔");
    EXPECT_THAT(desktop.notices, ElementsAre("本編號存檔完成", "本編號存檔完成"));
    // The removed 399B still counts as a row here. It is gone from the file once the screen has
    // been left.
    EXPECT_EQ(precious.catalogue.size(), 2U);

    click("回主畫面");
    EXPECT_THAT(linesOf(root, "d3/pm", {"編號", "品名", "年限"}), ElementsAre("399A|新品|8"));
    EXPECT_TRUE(CatalogueIndex(general.catalogue).find("399B"));
}

TEST_F(Maintenance, BackupAndRestoreSayWhatCameOfThemAndResetTheScreen) {
    const ScratchFolder target;
    start();
    clickAnswering("確認執行", "請先設定「備份路徑」!!");
    desktop.expectPicker(target.path());
    click("備份路徑設定");
    click("財產檔案還原作業");
    EXPECT_TRUE(hasFocus("確認執行"));
    clickAnswering("確認執行", "指定路徑無「財產備份檔 reg.RAR」請確認!!");
    EXPECT_FALSE(isChecked("財產檔案還原作業"));

    // The value is 1000 at the backup and 2000 before the restore. Seeing 1,000 afterwards shows
    // that the settings came back and that the screen reloaded them.
    type("a1", "1000");
    click("財產檔案備份作業");
    clickAnswering("確認執行", "財產檔案「備份」完成!!");
    type("a1", "2000");
    // A missing archive does not stop the restore; it is named after the success message.
    disk().remove(target / "reg_d2.rar");
    click("財產檔案還原作業");
    clickAnswering("確認執行", "財產檔案「還原」完成!!\n找不到「reg_d2.rar」");
    EXPECT_EQ(text("a1"), "1,000");

    // The backup fails on this file too, since it takes over the contents of an archive that is
    // already there instead of starting afresh.
    disk().write(target / "reg_d1.rar", "damaged");
    for (const char* task : {"財產檔案備份作業", "財產檔案還原作業"}) {
        click(task);
        clickAnswering("確認執行", "reg_d1.rar");
        EXPECT_EQ(desktop.messages.back().icon, Icon::Stop);
        EXPECT_FALSE(isChecked(task));
    }

    // A cancelled picker keeps the folder.
    desktop.expectPicker(std::nullopt);
    click("備份路徑設定");
    EXPECT_EQ(storedFolder(root, &Settings::back), target.path());
}

TEST_F(Maintenance, TheBackupFolderIsTheOneTypedIntoThePickerAndEscKeepsIt) {
    // Two different folders are needed: if both were the same, the result could not show whether
    // the stored or the typed one was taken.
    const ScratchFolder browsed, typed;
    storeFolder(root, &Settings::back, browsed.path());
    start();
    // The picker opens on the stored folder; the typed one wins over it.
    answerFolderPicker(Words(typed.path().string()));
    click("備份路徑設定");
    EXPECT_EQ(storedFolder(root, &Settings::back), typed.path());
    EXPECT_EQ(text("備份路徑設定"), typed.path().string());

    // A folder that does not exist is refused and the clerk stays in the picker; Esc then keeps the setting.
    const std::string missing = (browsed.path() / "沒有這個資料夾").string();
    // The picker's own box may not hold the focus: what is typed is taken all the same.
    answerFolderPicker(Words(missing));
    click("備份路徑設定");
    EXPECT_THAT(refusals, ElementsAre("找不到資料夾「" + missing + "」，請確認路徑後重新輸入。"));
    answerFolderPicker("");
    click("備份路徑設定");
    EXPECT_EQ(storedFolder(root, &Settings::back), typed.path());
    EXPECT_EQ(text("備份路徑設定"), typed.path().string());
}

/// Archives that other archivers wrote, each put where a backup keeps the first work area.
class ForeignArchives : public Maintenance {
protected:
    // A full backup comes first so that every archive exists. Tests then replace just reg_d1.rar,
    // and a restore has no missing archives to add to its message.
    ForeignArchives() {
        start();
        desktop.expectPicker(target.path());
        click("備份路徑設定");
        runTask("財產檔案備份作業", "財產檔案「備份」完成!!");
    }

    // The task is chosen again for every run, because the screen clears the choice when a run
    // ends.
    void runTask(const Words& task, const std::string& message) {
        click(task);
        clickAnswering("確認執行", message);
    }
    void bring(const std::string& fixture) {
        disk().write(target / "reg_d1.rar", disk().read(test::fixture("rar/" + fixture)));
    }
    /// Worked out by an independent reader.
    std::string sizeAndChecksum(const Path& file) {
        return python(
            "import os, sys, zlib\n"
            "print(os.path.getsize(sys.argv[1]), zlib.crc32(open(sys.argv[1], 'rb').read()))",
            {file});
    }

    const ScratchFolder target;
};

TEST_F(ForeignArchives, SoundOnesRestoreByteForByteAndTakeTheNextBackup) {
    // The sizes and checksums that the archives' headers state.
    const struct {
        const char* fixture;
        const char* file;
        const char* expected;
    } sound[] = {
        {"test_read_format_rar_multi_lzss_blocks.rar", "multi_lzss_blocks_test.txt", "20131111 1805784432\n"},
        {"test_read_format_rar_ppmd_lzss_conversion.rar", "ppmd_lzss_conversion_test.txt",
         "241647978 4146807927\n"},
        {"test_read_format_rar3_lowdist_reset.rar", "lowdist-reset.bin", "64 1878538460\n"}};
    for (const auto& [fixture, file, expected] : sound) {
        SCOPED_TRACE(fixture);
        bring(fixture);
        runTask("財產檔案還原作業", "財產檔案「還原」完成!!");
        // The entry has no folder in its name, yet the restore puts it into d1, the folder that
        // reg_d1.rar belongs to.
        EXPECT_EQ(sizeAndChecksum(root.folder() / "d1" / file), expected);
        // With the restored file deleted, the next backup can take it only from the old archive.
        // Finding it in the listing beside d1/a7.dbf shows that the backup keeps entries whose
        // files are no longer on disk.
        disk().remove(root.folder() / "d1" / file);

        runTask("財產檔案備份作業", "財產檔案「備份」完成!!");
        const std::string listing = outputOf("bsdtar", {"-tf", (target / "reg_d1.rar").string()});
        EXPECT_THAT(listing, testing::AllOf(testing::HasSubstr(file), testing::HasSubstr("d1/a7.dbf")));
        disk().makeFolder(root.folder() / "out");
        outputOf("bsdtar", {"-xf", (target / "reg_d1.rar").string(), "-C", (root.folder() / "out").string(),
                            std::string(file)});
        EXPECT_EQ(sizeAndChecksum(root.folder() / "out" / file), expected);
        // Clearing the folder keeps one round's extracted file from being seen in the next.
        disk().removeFolder(root.folder() / "out");
    }
}

TEST_F(ForeignArchives, OthersSayWhatIsWrongAndChangeNothing) {
    const struct {
        const char* fixture;
        const char* message;
    } refused[] = {
        {"test_read_format_rar5_bad_tables.rar", "其中的「bad_tables.txt」已損毀"},
        {"test_read_format_rar5_truncated_huff.rar", "檔案不完整或已損毀"},
        {"test_read_format_rar_invalid1.rar", "檔案已損毀"},
        {"truncated_at_entry_boundary.rar", "檔案已損毀"},
        {"test_read_format_rar4_encrypted.rar", "壓縮檔受密碼保護，無法還原"},
        {"test_read_format_rar5_encrypted.rar", "壓縮檔受密碼保護，無法還原"},
        {"test_read_format_rar_encryption_header.rar", "壓縮檔的檔名受密碼保護，無法還原"},
    };
    // Taken once before the loop, so each refusal is measured against the same state. The archives
    // lie in another folder, so bringing in a fixture does not alter it.
    const auto before = filesBelow(root.folder());
    for (const auto& [fixture, message] : refused) {
        SCOPED_TRACE(fixture);
        bring(fixture);
        runTask("財產檔案還原作業", "reg_d1.rar」：" + std::string(message));
        EXPECT_EQ(desktop.messages.back().icon, Icon::Stop);
        // EXPECT_EQ would print both operands in full on a failure; this reports just that they
        // differ.
        EXPECT_TRUE(filesBelow(root.folder()) == before);
    }
}

TEST_F(Maintenance, TheSettingsAreWrittenAsTheirBoxesAreLeft) {
    start();
    type("d31", "1234567");
    type("n111", "12");
    EXPECT_EQ(text("d31"), "1,234,567");
    click("設定單位基本資料");
    type("增減值：", "青值");
    click("單位名稱：");
    // The name box is left by the very click that closes the screen, and its text must still be
    // stored. The commas shown in d31 are not.
    keys("青嵐國小");
    click("回主畫面");
    root.closeAll();
    EXPECT_THAT(linesOf(root, "dbf/a1", {"d31", "n111", "增減值", "校名"}),
                ElementsAre("1234567|12|青值|青嵐國小"));
}

TEST_F(Maintenance, ThePasswordChangesOnlyAfterTheOldOneAndAConfirmation) {
    start();
    // No password is stored yet, so an empty entry passes as the old one.
    type("原系統密碼", "");
    expect("確認修改「系統密碼」??");
    type("更新後密碼", "first");
    EXPECT_FALSE(isEnabled("更新後密碼"));

    // A wrong old password is cleared and leaves the new box locked.
    type("原系統密碼", "first1");
    EXPECT_EQ(text("原系統密碼"), "");
    EXPECT_FALSE(isEnabled("更新後密碼"));
    type("原系統密碼", "first");
    // An empty new password raises no question and changes nothing, and the old one has to be
    // entered again.
    type("更新後密碼", "");
    type("原系統密碼", "first");
    expect("確認修改「系統密碼」??", Answer::Cancel);
    type("更新後密碼", "second");
    EXPECT_EQ(text("原系統密碼") + text("更新後密碼"), "");
    EXPECT_TRUE(acceptsPassword(root, "first"));
    EXPECT_FALSE(acceptsPassword(root, "second"));
}

TEST_F(Maintenance, ABatchChangeReachesTheMatchingHoldingsOfThisArea) {
    holdingTable.write(root, WorkArea::General,
                       {{.使用 = "A處", .保管 = "王", .地點 = "1樓"},
                        {.使用 = "B處", .保管 = "王", .地點 = "2樓"},
                        {.使用 = "B處", .保管 = "王"},
                        {.使用 = "B處", .保管 = "李", .地點 = "2樓"}});
    precious.holdings.append({.使用 = "B處"});
    start();
    click("保管人");
    pick("原保管人", "王");
    // The units of 王's holdings are listed once each in descending order, although two of them
    // have B處. The places follow the same order, with the empty one last.
    EXPECT_THAT(entries("narrowing"), ElementsAre("B處", "A處"));
    click("地點");
    EXPECT_THAT(entries("narrowing"), ElementsAre("2樓", "1樓", ""));
    pick("narrowing", "2樓");
    EXPECT_FALSE(isEnabled("確認變更"));
    // A pick from the list unlocks the change; the typed 陳 then replaces the picked 李. Of the four
    // holdings only the second has both 王 and 2樓.
    pick("新保管人", "李");
    type("新保管人", "陳");
    clickAnswering("確認變更", "確認批次變更「保管人」??");
    EXPECT_FALSE(isVisible("原保管人") || isChecked("保管人") || isEnabled("確認變更"));

    // The first round is cancelled, so the check at the start of the second finds B處 unchanged.
    for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
        EXPECT_EQ(general.holdings[1].使用, "B處");
        click("使用單位");
        pick("原單位", "B處");
        pick("變更單位", "A處");
        clickAnswering("確認變更", "確認批次變更「使用單位」??", answer);
    }
    EXPECT_THAT(linesOf(root, "d1/a7", {"使用", "保管", "原保"}),
                ElementsAre("A處|王|", "A處|陳|", "A處|王|", "A處|李|"));
    EXPECT_EQ(precious.holdings[0].使用, "B處");

    // B處 is still listed, although no holding of the general area uses it any more.
    clickAnswering("匯出一覽", "匯出檔案至「一覽.xls」!!");
    EXPECT_EQ(
        python("import sys, xlrd; print(*xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).col_values(0))",
               {root.pathOf("一覽.xls").string()}),
        "使用 A處 B處\n");
}

/// A new custodian or source name that is typed and not yet applied is asked about on leaving; what only
/// chooses the holdings (the old custodian) is not.
TEST_F(Maintenance, LeavingAnUnappliedBatchChangeOrSourceNameAsksFirst) {
    holdingTable.write(root, WorkArea::General,
                       {{.編號 = "314010103", .保管 = "王"}, {.編號 = "314010103", .保管 = "李"}});
    start();
    // Choosing the old custodian alone changes nothing, so the screen closes without a question.
    click("保管人");
    pick("原保管人", "王");
    click("回主畫面");
    EXPECT_FALSE(isOpen());

    start();
    click("保管人");
    pick("原保管人", "王");
    type("新保管人", "陳");
    // Typed without a pick from the list, the change cannot be made yet, so 存檔 says why and stays.
    expect("尚未存檔", Answer::Yes);
    expect("請先從「新保管人」的清單點選");
    click("回主畫面");
    // The steps that follow need the open screen, so the test stops here if it has closed.
    ASSERT_TRUE(isOpen());
    pick("新保管人", "李");
    type("新保管人", "陳");
    expect("尚未存檔", Answer::Yes);
    // Cancelling the confirmation also cancels the leaving, and the typed name stays in its box.
    expect("確認批次變更「保管人」??", Answer::Cancel);
    click("回主畫面");
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(text("新保管人"), "陳");
    expect("尚未存檔", Answer::Yes);
    expect("確認批次變更「保管人」??");
    click("回主畫面");
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(linesOf(root, "d1/a7", {"保管"}), ElementsAre("陳", "李"));

    fundingSources.write(root, {{"A款"}, {"B款"}});
    batchTable.write(root, WorkArea::General,
                     {{.編號 = "314010103", .補助 = "A款"}, {.編號 = "314010103", .補助 = "B款"}});
    // After No the source is still B款, which lets the second round make the same change and
    // confirm it. The batch with A款 stays as it is.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        start("經費來源資料維護");
        // The cell is still being typed in when the screen is left.
        clickCell("欲修改名稱", 1);
        keys("C款");
        expect("尚未存檔", answer);
        if (answer == Answer::Yes) expect("確認修改原「B款」??");
        click("回主畫面");
        EXPECT_FALSE(isOpen());
    }
    EXPECT_THAT(linesOf(root, "d1/a10", {"補助"}), ElementsAre("A款", "C款"));
}

TEST_F(Maintenance, NewVendorsAreNumberedOnLeavingAndNeverReuseANumber) {
    vendors.write(root, {{"0001", "留下"}, {"0002", "標記"}, {"0003", "清空"}});
    // A batch of another area uses 0007, which has no vendor row. The next new number is therefore
    // 0008, not 0004.
    precious.batches.append({.編號 = "301", .廠商 = "0007"});
    start("廠商資料維護");
    // Row 0 is clicked twice, which takes its mark off again, so 0001 stays and 0002 goes.
    for (const int row : {0, 1, 0}) clickCell("刪除", row);
    // A vendor without a name is dropped on leaving, even with a contact person entered.
    typeCell("廠　商　名　稱", 2, "");
    typeCell("連絡人", 2, "王");
    keys("N");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // Row 4 stays blank between the two new vendors and gets no number, so 新二 follows N directly
    // as 0009.
    clickCell("廠　商　名　稱", 5);
    keys("新二");
    EXPECT_THAT(cells("INX"), ElementsAre("0001", "0002", "0003", "", "", ""));
    EXPECT_EQ(cells("刪除")[1], "■");

    click("回主畫面");
    EXPECT_THAT(linesOf(root, "dbf/b2", {"inx", "廠商"}), ElementsAre("0001|留下", "0008|N", "0009|新二"));
    EXPECT_TRUE(fundingSources(root).empty());
}

TEST_F(Maintenance, AFundingSourceIsRenamedOrDeletedInTheListAndThisAreasBatches) {
    // The page shows these sorted, with the empty name in row 0, A款 in row 1 and B款 in row 2.
    fundingSources.write(root, {{"B款"}, {""}, {"A款"}});
    batchTable.write(root, WorkArea::General, {{.補助 = "A款"}, {.補助 = "B款"}, {}, {.補助 = "B款二"}});
    precious.batches.append({.補助 = "B款"});
    start("經費來源資料維護");
    const auto act = [&](const char* column, int row, const char* question, Answer answer = Answer::Ok) {
        expect(question, answer);
        clickCell(column, row);
    };
    typeCell("欲修改名稱", 0, "D款");
    // Renaming the empty source changes the list but not the batches: the one without a source
    // stays empty.
    act("變更", 0, "確認修改原「」??");
    act("刪除", 2, "確認刪除「B款」??", Answer::Cancel);
    clickCell("欲修改名稱", 2);
    keys("C款");
    act("變更", 2, "確認修改原「B款」??");
    // Renamed rows keep their places, and the list is sorted again after the deletion below.
    EXPECT_THAT(cells("原名稱"), ElementsAre("D款", "A款", "C款"));
    EXPECT_THAT(cells("欲修改名稱"), ElementsAre("", "", ""));
    act("刪除", 1, "確認刪除「A款」??");

    EXPECT_THAT(cells("原名稱"), ElementsAre("C款", "D款"));
    // The deleted A款 leaves its batch with an empty source. B款二 is untouched, because the whole
    // name has to match.
    EXPECT_THAT(linesOf(root, "d1/a10", {"補助"}), ElementsAre("", "C款", "", "B款二"));
    EXPECT_EQ(precious.batches[0].補助, "B款");
}

TEST_F(Maintenance, AirConditionersMoveUnlessTheirSerialsAreTaken) {
    const Text standard = "501010603";
    catalogueTable.write(root, WorkArea::General, {{standard, "冷氣", 5, "架"}});
    const auto registerIn = [&](const MovableTables& tables, SerialRange range) {
        tables.batches.append({.編號 = standard, .年限 = 5});
        tables.holdings.append(onRange<Holding>(1, standard, range));
        tables.reductions.append(onRange<Reduction>(1, standard, range));
        tables.valueChanges.append(onRange<ValueChange>(1, standard, range));
    };
    const auto change = [&](const std::string& outcome) {
        start("設定單位基本資料");
        expect("確認「更改冷氣機年限」??");
        clickAnswering("更改冷氣機年限", outcome);
        EXPECT_FALSE(isOpen());
    };
    registerIn(general, {2, 4});
    registerIn(precious, {2, 4});
    change("「更改冷氣機年限」完畢!!");
    registerIn(general, {1, 1});
    // Serials 2 to 4 already stand under 501010603A, so 4 to 6 collides at 4. The general area is
    // then refused as a whole, and serial 1 stays behind although it is free. The precious area,
    // with serial 1 alone, still moves.
    registerIn(general, {4, 6});
    registerIn(precious, {1, 1});
    change("「一般財產」的冷氣機");

    EXPECT_EQ(desktop.messages.back().icon, Icon::Stop);
    // The old code now has 9 years, and the new one carries on with 5.
    EXPECT_THAT(linesOf(root, "d1/pm", {"編號", "品名", "年限"}),
                ElementsAre("501010603|冷氣|9", "501010603A|冷(暖)氣機|5"));
    for (const std::string table : {"a7", "a8", "a9", "a10"}) {
        EXPECT_THAT(linesOf(root, "d1/" + table, {"編號"}),
                    ElementsAre("501010603A", "501010603", "501010603"));
        EXPECT_THAT(linesOf(root, "d3/" + table, {"編號"}), ElementsAre("501010603A", "501010603A"));
    }
}

TEST_F(Maintenance, TheConversionHidesBehindItsCodeAndTheExportNeedsAFolder) {
    combinedTable(root, WorkArea::General).append(onRange<CombinedRow>(0, "301", {1, 2}, {.總價 = 30000}));
    start("設定單位基本資料");
    // There are no holdings yet, so the rebuild would empty a3, the sole copy of this row. It is
    // allowed further down, after the conversion has filled the register.
    clickAnswering("動產資料彙整入 A3", "不予執行");
    // One character too many must leave the conversion button hidden. The right code shows the
    // button and clears the box.
    type("系統維護", "pvo98467");
    EXPECT_FALSE(isVisible("系統轉換"));
    type("系統維護", "pvo9846");
    EXPECT_EQ(text("系統維護"), "");
    clickAnswering("系統轉換", "確認執行 Ver 3.0 系統轉換??", Answer::Cancel);
    EXPECT_FALSE(isVisible("系統轉換"));
    EXPECT_TRUE(general.batches.empty());
    // Cancelling hid the button again, so the code is needed a second time.
    type("系統維護", "pvo9846");
    expect("確認執行 Ver 3.0 系統轉換??");
    clickAnswering("系統轉換", "Ver 3.0 轉檔完畢!!");
    EXPECT_FALSE(isOpen());
    // The total of 30000 is spread over the two pieces of the range 1 to 2.
    EXPECT_EQ(general.batches[0].單價, 15000);

    const ScratchFolder target;
    start("設定單位基本資料");
    clickAnswering("動產資料彙整入 A3", "動產資料彙整完畢!!");
    desktop.expectPicker(target.path());
    click("...");
    clickAnswering("確認執行轉換", "資料檔轉換完畢!!");
    EXPECT_TRUE(disk().exists(target / "a3.xls"));
    // A cancelled picker locks the export again, whereas the backup folder above keeps its
    // setting.
    desktop.expectPicker(std::nullopt);
    click("...");
    EXPECT_FALSE(isEnabled("確認執行轉換"));
}

}  // namespace
}  // namespace vurevidi::test
