#include "common/table/files.h"
#include "support/failing_files.h"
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

// Whether the file is replaced whole or written piece by piece, as a print writes a PDF, a failure names the
// file that the clerk chose and never the draft beside it, and leaves nothing under either name.
TEST(Files, AFailedDraftNamesTheChosenFileAndLeavesNothing) {
    ScratchFolder scratch;
    const Path file = scratch / "卡片.pdf";
    const auto expectNamesTheFile = [&](const std::function<void()>& write) {
        try {
            write();
            ADD_FAILURE() << "the write went through";
        } catch (const Error& error) {
            const std::string text = error.what();
            EXPECT_THAT(text, testing::HasSubstr("「" + file.string() + "」"));
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(".new~")));
            EXPECT_THAT(text, testing::HasSubstr("再試一次"));
        }
        EXPECT_FALSE(disk().exists(file));
        EXPECT_FALSE(disk().exists(scratch / "卡片.pdf.new~"));
    };
    for (int operations = 0; operations < 3; ++operations) {
        SCOPED_TRACE(operations);
        FailingFiles files;
        files.failAfter(operations, FailingFiles::Fault::Once);
        expectNamesTheFile([&] {
            DraftFile draft(files, file);
            draft.append("%PDF-1.4 ");
            draft.append("%%EOF");
            draft.commit();
        });
        files.failAfter(0, FailingFiles::Fault::Once);
        expectNamesTheFile([&] { files.replace(file, "whole"); });
    }
}

}  // namespace
}  // namespace vurevidi::test
