/*
 * Checks that rows turn into CSV and fixed-width bytes, and that text files split into lines and
 * join again.
 */
#include "common/sheet/text_file.h"

#include "support/scratch.h"

namespace vurevidi {
namespace {

RowSet postings(Decimal amount) {
    return {{FieldSpec::text("摘要", 7), FieldSpec::number("借", 8, 2), FieldSpec::date("日")},
            {{"功\"\n,會計  ", amount, Date::roc(114, 1, 5)}, {"", 0, Date()}}};
}

TEST(TextFileTest, CsvQuotesTextsAndLeavesNumbersPlain) {
    EXPECT_EQ(csvBytes(postings(-1200)),
              Text("摘要,借,日\r\n\"功 ,會計\",-1200,2025/01/05\r\n\"\",0,\r\n").bytes());
}

TEST(TextFileTest, FixedWidthLinesAreAllAsLong) {
    // The text field is 7 bytes and a Chinese character takes two, so 計 is cut off; each line has
    // 7 + 8 + 8 = 23 bytes.
    EXPECT_EQ(fixedWidthBytes(postings(-12.5_dec)),
              Text("功\" ,會  -12.5020250105\r\n           0.00        \r\n").bytes());
    // 123456.00 needs nine places where the field has eight.
    EXPECT_THAT([] { fixedWidthBytes(postings(123'456)); }, test::failsWith("借"));
}

TEST(TextFileTest, LinesAreReadWhateverEndsThem) {
    using Lines = std::vector<Text>;
    EXPECT_EQ(textFileLines(Text(" 功 \r\n\r\nb\nc\rd").bytes()), (Lines{" 功 ", "", "b", "c", "d"}));
    EXPECT_EQ(textFileLines("a\r\n\x1A"), Lines{"a"});
    EXPECT_EQ(textFileLines(""), Lines{});
    EXPECT_EQ(textFileBytes({"a\nb ", ""}), "a b \r\n\r\n");
}

}  // namespace
}  // namespace vurevidi
