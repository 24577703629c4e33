/*
 * Backs up an installation, changes it, restores it and compares the files below its folder byte
 * for byte. The usual course is backUp, then changeEveryArea so that there is something to undo,
 * then restore, with a snapshot taken before the step under test. A restore that is refused or
 * breaks off has to leave the installation as that snapshot shows it; one that succeeds brings
 * back the backed-up rows and upgrades older tables. Further tests cover the monthly archives
 * written on exit and the steps counted for the progress bar.
 */
#include "shell/backup.h"

#include <chrono>

#include "common/archive/archive.h"
#include "common/archive/rar.h"
#include "records/installed.h"
#include "records/movable.h"
#include "records/settings.h"
#include "support/unpacked.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Backup : public Installed {
protected:
    Backup() {
        // The remark gives the table a memo file with content, so that both files of the pair are
        // put to the test.
        holdingTable(root, WorkArea::General).append({.inx = 1, .編號 = "314010103", .memo = "原備註"});
    }

    void backUp() { shell::backUp(root, target.path(), {Date::roc(114, 7, 1)}); }
    shell::RestoreOutcome restore() { return shell::restore(root, target.path()); }
    // Reads the archives with a separate program, not with the code that wrote them.
    std::string listing(const Path& archive) { return outputOf("bsdtar", {"-tf", archive.string()}); }

    // Touches the settings and each work area, so that a restore which passes over one of their
    // folders shows up.
    void changeEveryArea() {
        updateSettings(root, [](Settings& stored) { stored.校名 = "改名"; });
        for (const WorkArea area : workAreas) holdingTable(root, area).append({.inx = 2, .memo = "新備註"});
    }

    ScratchFolder target;
};

TEST_F(Backup, RestoreGivesBackTheSameBytes) {
    const auto before = filesBelow(folder.path());
    backUp();
    changeEveryArea();
    // Deleted files have to come back as well, not just changed ones.
    removeFile("d4/a20.dbf");
    removeFile("old/對照.dbf");

    EXPECT_THAT(restore().missing, IsEmpty());
    EXPECT_TRUE(filesBelow(folder.path()) == before);
    EXPECT_THAT(column("d1/a7", "memo"), ElementsAre("原備註"));
}

TEST_F(Backup, ADamagedArchiveChangesNothing) {
    backUp();
    changeEveryArea();
    const auto before = filesBelow(folder.path());
    std::string bytes = disk().read(target / "reg_d4.rar");
    // A single flipped bit in one archive: the others are intact, yet none of them may be restored
    // either.
    bytes[bytes.size() / 2] ^= 1;
    disk().write(target / "reg_d4.rar", bytes);

    EXPECT_THAT([&] { restore(); }, failsWith("reg_d4.rar"));
    EXPECT_TRUE(filesBelow(folder.path()) == before);
    EXPECT_EQ(settings(root).校名, "改名");
}

TEST_F(Backup, ARestoreThatFailsHalfwayChangesNothing) {
    backUp();
    changeEveryArea();
    const auto before = filesBelow(folder.path());
    int operations = 0;
    // Each round lets one more file operation succeed before the fault, so the restore is broken
    // off at one point after another until a round gets through. One snapshot serves all rounds,
    // because each failure has to put everything back.
    for (;; ++operations) {
        // The fault strikes a single operation, which leaves those that undo the restore working.
        files.failAfter(operations, FailingFiles::Fault::Once);
        try {
            // A fault in the upgrades after the commit is reported, and leaves the files restored.
            restore();
            break;
        } catch (const Error&) {
            ASSERT_TRUE(filesBelow(folder.path()) == before) << operations;
        }
    }
    // Makes sure that the loop met many faults and did not end in its first rounds.
    EXPECT_GT(operations, 100);
    EXPECT_THAT(column("d1/a7", "memo"), ElementsAre("原備註"));
}

TEST_F(Backup, ARestoreThatWouldNotFitIsRefusedBeforeAnythingIsUnpacked) {
    backUp();
    changeEveryArea();
    const auto before = filesBelow(folder.path());
    std::uint64_t archived = 0;
    for (const char* archive : {"reg_dbf.rar", "reg_d1.rar", "reg_d2.rar", "reg_d3.rar", "reg_d4.rar"})
        archived += disk().size(target / archive);
    // The archives hold their files uncompressed, so what they unpack to is a little less than their size,
    // and the copy of the largest comes on top.
    files.freeBytes = archived;
    const std::size_t written = files.bytesWritten();
    EXPECT_THAT([&] { restore(); }, failsWith("磁碟空間不足"));
    EXPECT_TRUE(filesBelow(folder.path()) == before);
    // The count must stand still: the room is checked before the first byte is unpacked.
    EXPECT_EQ(files.bytesWritten(), written);
}

/// Writes the work area's archive anew: the tables as backed up, then the hostile entries as they stand,
/// names that differ in letter case or not at all among them.
void rewriteArchive(const Path& archive, const std::vector<ArchiveEntry>& hostile) {
    std::vector<ArchiveEntry> entries;
    // The unpacked names come without their folder, so d1/ is put back in front.
    for (ArchiveEntry entry : unpacked(archive))
        entries.push_back({"d1/" + entry.name, std::move(entry.bytes)});
    entries.insert(entries.end(), hostile.begin(), hostile.end());
    // Writes the entries directly, since addToArchive would replace a namesake where a second one
    // is wanted.
    rar::Writer writer(disk(), archive);
    for (const ArchiveEntry& entry : entries) {
        writer.begin(entry.name, entry.bytes.size(), 0);
        writer.write(entry.bytes);
        writer.end();
    }
    writer.finish();
}

TEST_F(Backup, AnArchiveThatWouldLeaveAFileOutOrPutBackNoTableIsRefusedWhole) {
    backUp();
    changeEveryArea();
    // Closes the open tables before their bytes are read straight from the disk.
    root.closeAll();
    const std::string table = disk().read(folder / "d1/a7.dbf"), memo = disk().read(folder / "d1/a7.fpt");
    struct Case {
        ArchiveEntry entry;
        /// Whether it is added as our own backup adds, replacing its namesake, or beside all the others.
        bool replaces;
        std::string said;
    };
    // An unusable name, a clash of names and a damaged table each cause the whole archive to be
    // refused. Names are compared without folder or letter case, so d1/old/A7.dbf clashes with
    // d1/a7.dbf.
    const std::vector<Case> cases{
        {{"", "x"}, false, "檔案已損毀"},
        {{"d1/", "x"}, false, "其中的「d1/」沒有可用的檔名"},
        {{"d1/..", "x"}, false, "其中的「d1/..」沒有可用的檔名"},
        {{"d1/a7.dbf", table}, false, "有兩個「d1/a7.dbf」"},
        {{"d1/old/A7.dbf", table}, false, "其中的「d1/a7.dbf」與「d1/old/A7.dbf」的檔名相同"},
        // The later and shorter twin would win, and the register would then find the table damaged.
        {{"d1/A7.DBF", table.substr(0, table.size() - 10)},
         false,
         "其中的「d1/a7.dbf」與「d1/A7.DBF」只差在英文大小寫"},
        // A table that is none, or whose memo file is cut short, replaces nothing either.
        {{"d1/a7.dbf", "這不是資料檔"}, true, "其中的「d1/a7.dbf」不是完整可用的資料檔"},
        {{"d1/a7.fpt", memo.substr(0, memo.size() / 2)},
         true,
         "其中的「d1/a7.dbf」不是完整可用的資料檔。\n備註檔「d1/a7.fpt」已損毀。\n所有資料維持原狀。"},
        {{"d1/a8.dbf", ""}, true, "其中的「d1/a8.dbf」不是完整可用的資料檔"},
    };
    const std::string archived = disk().read(target / "reg_d1.rar");
    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.said);
        // Each case starts from the intact archive; otherwise the changes would pile up.
        disk().write(target / "reg_d1.rar", archived);
        if (hostile.replaces) {
            addToArchive(disk(), target / "reg_d1.rar", {hostile.entry}, {Date::roc(114, 7, 1)},
                         folder / "scratch");
        } else {
            rewriteArchive(target / "reg_d1.rar", {hostile.entry});
        }
        // Taken after the archive was prepared, so that a difference can only come from the
        // restore.
        const auto before = filesBelow(folder.path());
        const auto archives = filesBelow(target.path());

        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT([&] { restore(); }, failsWith("reg_d1.rar」：" + hostile.said));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_TRUE(filesBelow(folder.path()) == before);
        EXPECT_TRUE(filesBelow(target.path()) == archives);
        EXPECT_EQ(settings(root).校名, "改名");
    }
}

TEST_F(Backup, AnInstallationThatCannotBeUpgradedStillRestoresItsOwnBackup) {
    // Removed before the backup, so the restored installation lacks the table too and its upgrade
    // fails. The restored data have to stay in place nonetheless.
    removeFile("d1/a10.dbf");
    backUp();
    changeEveryArea();
    const shell::RestoreOutcome outcome = restore();
    ASSERT_TRUE(outcome.failedUpgrade);
    EXPECT_THAT(*outcome.failedUpgrade, HasSubstr("a10.dbf"));
    EXPECT_NE(settings(root).校名, "改名");
    EXPECT_THAT(column("d2/a7", "inx"), IsEmpty());
}

TEST_F(Backup, AMissingArchiveLeavesItsFolderAlone) {
    backUp();
    changeEveryArea();
    for (const char* archive : {"reg_d3.rar", "reg_d4.rar", "reg_old.rar"}) disk().remove(target / archive);

    // Three archives are gone, but reg_d4.rar and reg_old.rar are not reported. The row 2 that
    // remains in d3 shows that its folder was not touched.
    EXPECT_THAT(restore().missing, ElementsAre("reg_d3.rar"));
    EXPECT_THAT(column("d2/a7", "inx"), IsEmpty());
    EXPECT_THAT(column("d3/a7", "inx"), ElementsAre("2"));
}

TEST_F(Backup, AnEarlierInstallationIsUpgradedAsItIsRestored) {
    keepFirstFields("dbf/a1", 65);
    keepFirstFields("d1/a10", 17);
    backUp();
    startAndLogIn();

    restore();
    root.closeAll();
    // The backup holds 65 and 17 fields, so 106 and 21 show that the upgrade ran after the files
    // were put back.
    EXPECT_EQ(root.read("dbf/a1").fields().size(), 106U);
    EXPECT_EQ(root.read("d1/a10").fields().size(), 21U);
}

TEST_F(Backup, AFailedArchiveIsNamedAndStaysAsItWasWhileTheOthersAreWritten) {
    backUp();
    changeEveryArea();
    const auto before = filesBelow(target.path());

    // The very first operation fails, which hits reg_dbf.rar; the fault is then spent and the
    // other archives can be written.
    files.failAfter(0, FailingFiles::Fault::Once);
    EXPECT_THAT([&] { backUp(); }, failsWith("reg_dbf.rar"));
    const auto after = filesBelow(target.path());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after.at("reg_dbf.rar") == before.at("reg_dbf.rar"));
    EXPECT_FALSE(after.at("reg_d1.rar") == before.at("reg_d1.rar"));
}

TEST_F(Backup, TheExitAddsToTheArchivesOfItsMonth) {
    // A memo file without a table of its name, which must stay out of the archive.
    disk().write(folder / "old/note.fpt", "memo");
    disk().write(folder / "d1/GONE.DBF", "table");
    shell::writeMonthlyArchives(root, {Date::roc(114, 7, 31)});
    // Gone from the folder but not from 07reg_d1.rar: the exit of the next July adds to that
    // archive instead of starting it anew.
    removeFile("d1/gone.dbf");
    shell::writeMonthlyArchives(root, {Date::roc(115, 7, 1)});
    removeFile("old/來源.dbf");
    shell::writeMonthlyArchives(root, {Date::roc(115, 12, 1)});

    // The names hold the month without the year, so both Julys share 07. With 來源.dbf removed,
    // December gets no archive of old.
    EXPECT_THAT(disk().list(folder / "auto"),
                ElementsAre("07reg_d1.rar", "07reg_d2.rar", "07reg_d3.rar", "07reg_d4.rar", "07reg_dbf.rar",
                            "07reg_old.rar", "12reg_d1.rar", "12reg_d2.rar", "12reg_d3.rar", "12reg_d4.rar",
                            "12reg_dbf.rar"));
    EXPECT_THAT(listing(folder / "auto/07reg_d1.rar"),
                testing::AllOf(HasSubstr("d1/a7.dbf"), HasSubstr("d1/a7.fpt"), HasSubstr("d1/GONE.DBF")));
    EXPECT_THAT(listing(folder / "auto/12reg_d1.rar"), Not(HasSubstr("GONE")));
    EXPECT_EQ(unpacked(folder / "auto/07reg_old.rar").size(), 2U) << "the two tables, and no memo file";
}

TEST_F(Backup, ARestoreCountsItsArchivesAndTheUpgradesForTheBar) {
    backUp();
    std::size_t archives = 0;
    for (const std::string& name : disk().list(target.path())) archives += name.ends_with(".rar");
    ASSERT_GT(archives, 1u);
    std::vector<std::pair<std::size_t, std::size_t>> heard;
    shell::restore(root, target.path(),
                   [&](std::size_t done, std::size_t total) { heard.emplace_back(done, total); });
    // One step for each archive and a last one for the upgrades: six archives would count from 1
    // of 7 to 7 of 7. A wrong size has to stop the test here, before the loop compares the steps.
    ASSERT_EQ(heard.size(), archives + 1);
    for (std::size_t step = 0; step < heard.size(); ++step)
        EXPECT_EQ(heard[step], std::pair(step + 1, archives + 1));
}

}  // namespace
}  // namespace vurevidi::test
