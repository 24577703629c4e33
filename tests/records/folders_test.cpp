/*
 * Checks that a folder chosen by the user is stored whole or refused, and is given back only if it
 * exists here.
 */
#include "records/folders.h"

#include "records/installed.h"

namespace vurevidi::test {
namespace {

using Folders = Installed;

TEST_F(Folders, ALongPathWidensItsFieldAndSurvivesALogin) {
    const Path picked = root.folder() / "備份" / std::string(150, 'x') / "功";
    std::filesystem::create_directories(picked);
    storeFolder(root, &Settings::back, picked);
    startAndLogIn();
    // The path is stored with a closing slash but handed back without it.
    EXPECT_EQ(settings(root).back, picked.string() + "/");
    EXPECT_EQ(storedFolder(root, &Settings::back), picked);

    storeFolder(root, &Settings::back, std::nullopt);
    EXPECT_EQ(storedFolder(root, &Settings::back), std::nullopt);
}

/// A folder of another computer, such as the drive that a first start stores, is no folder here.
TEST_F(Folders, AFolderThatIsNotHereCountsAsNone) {
    for (const char* stored : {"A:\\", "/nowhere/out/"}) {
        updateSettings(root, [&](Settings& unit) { unit.上傳 = stored; });
        EXPECT_EQ(storedFolder(root, &Settings::上傳), std::nullopt) << stored;
    }
}

TEST_F(Folders, APathThatWouldBeCutOrAlteredIsRefused) {
    storeFolder(root, &Settings::上傳, "/out");
    // With a slash at each end the first path has 255 bytes, one more than a character field
    // holds. The simplified 备 has no code in cp950, and the third path has a backslash in a name.
    for (const std::string& path :
         {"/" + std::string(253, 'x'), std::string("/备份"), std::string("/a\\b")}) {
        EXPECT_THAT([&] { storeFolder(root, &Settings::上傳, path); }, failsWith(path));
        EXPECT_EQ(settings(root).上傳, "/out/");
    }
}

}  // namespace
}  // namespace vurevidi::test
