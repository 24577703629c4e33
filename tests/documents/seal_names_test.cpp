/*
 * Checks how names are spread over a line of seals, and how the name boxes of the list screen feed
 * both that line and a stored list of names.
 */
#include "documents/seal_names.h"

#include <QTest>

#include "documents/document_register.h"
#include "documents/screens/list_screen.h"

namespace vurevidi::documents {
namespace {

// Blank names are skipped and the rest share what 190 bytes leave, rounded down. A Chinese
// character counts as two bytes: three names take 18, and 172 / 3 gives gaps of 57. Names that
// already exceed 190 get no gap.
TEST(SealLine, FillsAbout190BytesWithEvenGaps) {
    const auto blanks = [](std::size_t count) { return Text(std::string(count, ' ')); };
    const Text longName = std::string(100, 'x');
    EXPECT_EQ(sealLine({"", " "}), Text());
    EXPECT_EQ(sealLine({" 校長"}), "校長" + blanks(186));
    EXPECT_EQ(sealLine({"", "王大明", "", "林小華", "陳怡君"}),
              "王大明" + blanks(57) + "林小華" + blanks(57) + "陳怡君" + blanks(57));
    EXPECT_EQ(sealLine({longName, longName}), longName + longName);
}

using SealBoxes = DocumentRegister;

TEST_F(SealBoxes, KeepTheListOfNames) {
    open<ListScreen>();
    type("Text1", "總務主任");
    type("Text3", "總務");
    // The list cuts a name to eight characters and takes it once, while the box and the print keep
    // all ten.
    type("Text4", "一二三四五六七八九十");
    type("Text4", "一二三四五六七八九十");
    EXPECT_THAT(entries("List1"), ElementsAre("總務主任", "一二三四五六七八"));

    pick("List1", "總務主任");
    EXPECT_EQ(text("Text2"), "總務主任");
    clickAll({"明細表", "開始列印"});
    // 40 bytes of names leave four gaps of 37.
    EXPECT_EQ(Text(variable("印")).size(), 188);
    EXPECT_THAT(printed().text(), HasSubstr("一二三四五六七八九十"));

    QTest::mouseDClick(&widget("Text2"), Qt::LeftButton);
    EXPECT_EQ(text("Text2"), "");
    EXPECT_THAT(entries("List1"), ElementsAre("一二三四五六七八"));
    QTest::mouseClick(find<ListBox>("List1").viewport(), Qt::RightButton, {}, {6, 6});
    EXPECT_THAT(listedSealNames(root), IsEmpty());
    EXPECT_EQ(text("Text2"), "");
    click("Command1");
    EXPECT_EQ(text("Text1"), "");
}

}  // namespace
}  // namespace vurevidi::documents
