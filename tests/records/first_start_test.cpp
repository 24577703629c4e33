/*
 * Checks what an installation leaves on the disk and how later starts treat it. The fixture
 * installs into an empty scratch folder, and the tests then look at the tables through the
 * program's own functions, through a Python reader and as plain files. Other tests break the
 * installation off part of the way, take its settings table away or edit its configuration, and
 * start again: an unfinished folder is completed, while a register without settings is refused and
 * left as it was.
 */
#include <set>

#include "installed.h"
#include "records/balances.h"
#include "records/code_lists.h"
#include "records/configuration.h"
#include "records/password.h"
#include "records/property_number.h"
#include "records/settings.h"
#include "records/software.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using FirstStart = Installed;

TEST_F(FirstStart, AnIndependentReaderFindsEveryTableWithItsNumberOfFields) {
    std::map<std::string, int> expected{
        {"dbf/a1", 106}, {"dbf/b2", 6},   {"dbf/c1", 11},  {"dbf/d1", 8},        {"dbf/d2", 29},
        {"dbf/f1", 1},   {"dbf/f2", 1},   {"dbf/f3", 1},   {"dbf/增減結存", 53}, {"dbf/結存", 188},
        {"d4/pm2", 6},   {"d4/a20", 20},  {"d4/a17", 18},  {"d4/a18", 14},       {"d4/a19", 16},
        {"d4/a16", 13},  {"old/來源", 1}, {"old/對照", 2}, {"sql/異動計畫", 7},  {"b1", 3},
        {"代", 3},       {"px", 2},       {"區域代碼", 4}};
    const std::map<std::string, int> ofEachArea{{"pm", 4},  {"a10", 21}, {"a7", 14}, {"a8", 14},
                                                {"a9", 13}, {"a6", 14},  {"a3", 43}, {"a2", 75},
                                                {"a4", 28}, {"a5", 96},  {"a2a", 9}};
    for (const std::string area : {"d1/", "d2/", "d3/"}) {
        for (const auto& [table, count] : ofEachArea) expected[area + table] = count;
    }
    // The listing must match the script's output as text, so both sides need one order. The map
    // sorts by UTF-8 bytes and Python by code points, which gives the same sequence.
    std::string listing;
    for (const auto& [table, count] : expected) listing += table + " " + std::to_string(count) + "\n";

    // The script lists the tables it finds instead of looking up the expected ones, so an extra
    // table fails as well as a lacking one. Field names go into a set in lower case, so two that
    // differ only in case count once and show up as a wrong number.
    EXPECT_EQ(python(R"(
import dbfread, pathlib, sys
root = pathlib.Path(sys.argv[1])
for name in sorted(str(p.relative_to(root))[:-4] for p in root.rglob('*.dbf')):
    table = dbfread.DBF(root / (name + '.dbf'), encoding='cp950', load=True)
    print(name, len({field.lower() for field in table.field_names}))
)",
                     {folder.path().string()}),
              listing);
}

TEST_F(FirstStart, BeginsWithTheRowsThatTheScreensRelyOn) {
    const Settings first = settings(root);
    EXPECT_FALSE(hasPassword(root));
    EXPECT_EQ(regimeOf(first), Regime::SchoolFund);
    EXPECT_EQ(std::tuple(first.標, first.主會, first.基金, first.上傳),
              std::tuple(1, 1, Text("校務基金"), Text("A:\\")));
    EXPECT_THAT(column("dbf/f2", "新因"), ElementsAre("購置"));
    // The order of the rows is checked too, and it is not that of the numbers: 4 comes after 40201
    // and 4010705, but 2 before 3.
    EXPECT_THAT(column("dbf/增減結存", "inx"),
                ElementsAre("1", "111", "20103", "20106", "2", "3", "314", "40201", "40302", "40107",
                            "4010705", "4", "503", "504", "5", "6", "8", "9"));
    EXPECT_EQ(balanceCells(root).size(), 1u);
    EXPECT_FALSE(softwareCatalogue(root).empty());
}

TEST_F(FirstStart, EveryCatalogueCodeIsThereOnceBelowItsHeadings) {
    const std::map<WorkArea, std::set<int>> categories{{WorkArea::General, {1, 2, 3, 4, 5, 8, 9}},
                                                       {WorkArea::NonConsumables, {3, 4, 5, 6, 8, 9}},
                                                       {WorkArea::Precious, {1, 2, 3, 4, 5, 8, 9}}};
    for (const auto& [area, expected] : categories) {
        const CatalogueIndex index(catalogueTable(root, area));
        std::set<int> found;
        for (const CatalogueItem& item : catalogueTable(root, area)) {
            // Comparing addresses finds duplicates: the index gives one row for a number, so of
            // two rows with the same number at least one would not find itself. Index and loop
            // must therefore see the same table in memory.
            EXPECT_EQ(index.find(item.編號), &item) << item.編號.utf8();
            for (const Level level : {Level::Category, Level::Group, Level::Class, Level::Subclass}) {
                EXPECT_TRUE(index.find(headingOf(item.編號, level))) << item.編號.utf8();
            }
            found.insert(categoryOf(item.編號));
        }
        EXPECT_EQ(found, expected);
    }
}

TEST_F(FirstStart, CodeListsHaveOfficialCodesOrNone) {
    const std::vector<Code> counties = codeList(root, CodeTable::General, "A02");
    EXPECT_EQ(counties.size(), 22u);
    EXPECT_EQ(codeOf(counties, "臺中市"), "B");
    EXPECT_EQ(codeOf(codeList(root, CodeTable::General, "B"), "西屯區"), "06");
    EXPECT_EQ(codeOf(codeList(root, CodeTable::Land, "B01"), "其他"), "99");
    EXPECT_EQ(std::ranges::count(column("b1", "a2"), ""), std::ssize(landCodes(root)) - 1);
}

TEST(FirstStartOnAFailingDisk, LeavesAFolderThatTheNextStartCompletes) {
    // Each count must stay below the number of file operations that a whole installation takes;
    // otherwise nothing fails and EXPECT_THROW does.
    for (const int operations : {0, 3, 40, 120, 200}) {
        const ScratchFolder folder;
        FailingFiles files;
        files.failAfter(operations, FailingFiles::Fault::CutOff);
        EXPECT_THROW(
            {
                DataRoot root(folder.path(), files);
                prepareInstallation(root);
            },
            Error);
        // A new root without the failing files knows only what the broken start left on the disk.
        DataRoot root(folder.path());
        prepareInstallation(root);
        EXPECT_NO_THROW(upgradeAfterLogin(root)) << operations;
    }
}

TEST_F(FirstStart, IsNotRepeatedOverARegisterThatLostItsSettings) {
    removeFile("dbf/a1.dbf");
    // Taken after the removal, so that the comparison shows whether the refused start wrote
    // anything, a new settings table included.
    const auto before = filesBelow(folder.path());
    EXPECT_THAT([&] { prepareInstallation(root); }, failsWith("dbf/a1"));
    EXPECT_TRUE(filesBelow(folder.path()) == before);
}

TEST_F(FirstStart, TheConfigurationFileHasTheDefaultsAndKeepsItsEdits) {
    EXPECT_EQ(loadConfiguration(root).accessCode, "pvo9846");
    EXPECT_EQ(loadConfiguration(root).姓名, "");

    // The file is written past the program, with a comment line and a comma inside a value, and
    // names only two of the settings. The edits must outlast a start and a login, while the host
    // that it leaves out keeps its default.
    disk().write(folder / "vurevidi.ini",
                 "; 說明\ncontact_address=青嵐路 1 號, 3 樓\nexempt_account=audit\n");
    startAndLogIn();
    const Configuration edited = loadConfiguration(root);
    EXPECT_EQ(edited.通訊, "青嵐路 1 號, 3 樓");
    EXPECT_EQ(edited.exemptAccount, "audit");
    EXPECT_EQ(edited.ministryHost, "depart.moe.edu.tw");
}

}  // namespace
}  // namespace vurevidi::test
