/*
 * Checks the fixed-width figures of the upload file and where it may be written. Refused names and
 * folders are tried before the good one, so the final listing also shows that they left nothing
 * behind.
 */
#include "records/upload_file.h"

#include "support/scratch.h"

namespace vurevidi::periodic {
namespace {

using test::failsWith;

TEST(UploadFile, FillsFiguresWithZerosAndNeverCutsOne) {
    // 1234.5 is rounded to 1235, filled to 13 digits and followed by six zeros. Ten million
    // million has 14 digits and is refused.
    EXPECT_EQ(uploadFigure(1234.5_dec), "0000000001235000000");
    EXPECT_EQ(uploadDigits(50), "0000000000000000050");
    EXPECT_THAT([] { uploadFigure(10'000'000'000'000); }, failsWith("10,000,000,000,000"));
}

TEST(UploadFile, IsWrittenOnlyIntoTheExportFolder) {
    const test::ScratchFolder folder;
    DataRoot root(folder.path());
    disk().makeFolder(folder / "out");
    const RowSet records = RowSet::of(UploadRecord{.a1 = "114", .a4 = "C"}).select({"a1", "a2", "a4"});

    for (const char* name : {"AS01../x.TXT", "AS01..\\x.TXT", "AS01\tx.TXT"}) {
        EXPECT_THAT([&] { writeUploadFile(root, "out\\", name, records); }, failsWith("上傳代號"));
    }
    EXPECT_THAT([&] { writeUploadFile(root, "A:\\", "AS01.TXT", records); }, failsWith("A:\\"));
    // The second byte of 功 is that of a backslash.
    writeUploadFile(root, "out\\", "AS01功.TXT", records);
    // The unset a2 still takes its two blanks.
    EXPECT_THAT(test::filesBelow(folder / "out"),
                testing::ElementsAre(testing::Pair("AS01功.TXT", "114  C\r\n")));
}

}  // namespace
}  // namespace vurevidi::periodic
