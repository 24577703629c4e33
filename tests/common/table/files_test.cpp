#include "common/table/files.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

/// The disk, noting what is renamed and synced.
class NotingFiles : public Files {
public:
    std::vector<std::string> steps;

    void rename(const Path& from, const Path& to) override {
        steps.push_back("rename " + to.filename().string());
        Files::rename(from, to);
    }
    void sync(const Path& path) override {
        steps.push_back("sync " + path.filename().string());
        Files::sync(path);
    }
};

TEST(Files, AReplacedFileStaysThroughAPowerCut) {
    ScratchFolder scratch;
    disk().makeFolder(scratch / "exports");
    NotingFiles files;
    files.replace(scratch / "exports/明細帳.xls", "新的");
    // The rename is on the disk only once the folder that holds the name is.
    EXPECT_THAT(files.steps,
                testing::ElementsAre("sync 明細帳.xls.new~", "rename 明細帳.xls", "sync exports"));
    EXPECT_EQ(disk().read(scratch / "exports/明細帳.xls"), "新的");
}

TEST(Files, ADraftIsNeverWrittenThroughALink) {
    for (const bool hastily : {false, true}) {
        SCOPED_TRACE(hastily);
        ScratchFolder scratch;
        const Path file = scratch / "export.csv", outside = scratch / "outside";
        std::filesystem::create_symlink(outside, scratch / "export.csv.new~");
        EXPECT_TRUE(disk().exists(scratch / "export.csv.new~"));
        hastily ? disk().replaceHastily(file, "a,b") : disk().replace(file, "a,b");
        EXPECT_EQ(disk().read(file), "a,b");
        EXPECT_FALSE(std::filesystem::exists(outside));
        EXPECT_THAT([&] { disk().create(file, "c"); }, failsWith("已有同名的檔案"));
        std::filesystem::create_symlink(outside, scratch / "link");
        EXPECT_THAT([&] { disk().create(scratch / "link", "c"); }, failsWith("已有同名的檔案"));
        EXPECT_THAT([&] { disk().readPlainFile(scratch / "link"); }, failsWith("連結"));
        EXPECT_FALSE(std::filesystem::exists(outside));
    }
}

}  // namespace
}  // namespace vurevidi::test
