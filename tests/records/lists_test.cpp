/*
 * Checks the lists that grow with use: the next vendor number, and typed texts that are added only
 * if they are new.
 */
#include "records/lists.h"

#include "installed.h"
#include "records/code_lists.h"
#include "records/sources.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using Lists = Installed;

TEST_F(Lists, AVendorNumberThatABatchStillNamesIsNotGivenOutAgain) {
    EXPECT_EQ(nextVendorNumber(root), "0001");
    // The highest number counts, not the last row: 12 + 1 gives 0013.
    appendRows("dbf/b2", {"inx"}, {{"0012"}, {"0003"}});
    EXPECT_EQ(nextVendorNumber(root), "0013");
    appendRows("d3/a10", {"廠商"}, {{"0020"}});
    EXPECT_EQ(nextVendorNumber(root), "0021");
    appendRows("dbf/b2", {"inx"}, {{"9999"}});
    // The number after 9999 would need a fifth digit.
    EXPECT_THAT([&] { nextVendorNumber(root); }, failsWith("9999"));
}

TEST_F(Lists, ATypedTextIsAddedOnceEvenWhenItIsCut) {
    // Texts are compared as they would be stored, trimmed and cut: the long one keeps five
    // characters, and typed again it must match that short form.
    for (const char* typed : {" 撥入", "撥入 ", "", "購置", "他機關無償撥入", "他機關無償撥入"})
        addAcquisitionMethod(root, typed);
    EXPECT_THAT(column("dbf/f2", "新因"), ElementsAre("購置", "撥入", "他機關無償"));

    EXPECT_FALSE(addToCodeList(root, CodeTable::Land, "C01", "國有"));
    EXPECT_TRUE(addToCodeList(root, CodeTable::Land, "C01", "教室"));
    EXPECT_FALSE(addToCodeList(root, CodeTable::Land, "C01", " 教室"));
    EXPECT_EQ(codeList(root, CodeTable::Land, "C01").back().text, "教室");
}

TEST_F(Lists, PropertySourcesAreOfferedInOrderAndMayBeAbsent) {
    // Blank and repeated sources are dropped.
    appendRows("old/來源", {"來源"}, {{"校務基金"}, {""}, {"代管資產"}, {"校務基金"}});
    EXPECT_THAT(propertySourceChoices(root), ElementsAre("代管資產", "校務基金"));
    removeFile("old/來源.dbf");
    EXPECT_TRUE(propertySourceChoices(root).empty());
}

}  // namespace
}  // namespace vurevidi::test
