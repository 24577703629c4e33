/*
 * Checks the value types against fixed answers: exact decimals and their rounding, dates counted
 * in ROC years, text held as Big5 bytes, and the sorting built on them. Expected values are mostly
 * written with the same types, through literals such as 0.3_dec or a Text made from a string, so a
 * comparison also relies on the type's own equality. Where the stored form matters, the tests
 * compare the printed text or the raw bytes instead. The sorting tests carry each row's starting
 * position along, which makes a swap of equal keys visible.
 */
#include "common/value/value.h"

#include "common/value/queries.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

TEST(Decimal, SumsAndProductsAreExact) {
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    EXPECT_EQ(333.33333_dec * 3, 999.99999_dec);
    // The product has 22 digits, more than 64 bits can hold, and must still come out exact and
    // without an exponent.
    EXPECT_EQ((99999999999999.99999_dec * 100000000).toString(), "9999999999999999999000");
    EXPECT_LT(-0.00001_dec, 0);
    EXPECT_GT(99999999999999999999999999999999999_dec, 0.00000000000000000001_dec);
}

TEST(Decimal, DivisionRoundsAsTheCallerSays) {
    // Negative places round to the left of the point, and the sign comes from the quotient, so 5 /
    // -2 gives -3 or -2. The row 299 / 2 guards against rounding twice: 149.5 goes straight to
    // 100, while a first step to 150 would end at 200.
    const struct {
        Decimal dividend, divisor;
        int places;
        Decimal nearest, towardZero;
    } cases[] = {
        {10000, 3, 5, 3333.33333_dec, 3333.33333_dec},
        {29999, 3, 0, 10000, 9999},
        {5, 2, 0, 3, 2},
        {-5, 2, 0, -3, -2},
        {5, -2, 0, -3, -2},
        {1.005_dec, 1, 2, 1.01_dec, 1},
        {1, 0.003_dec, 1, 333.3_dec, 333.3_dec},
        {200000000000000000001_dec, 2, 0, 100000000000000000001_dec, 100000000000000000000_dec},
        {299, 2, -2, 100, 100},
        {-301, 2, -2, -200, -100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(divide(c.dividend, c.divisor, c.places, Rounding::HalfAwayFromZero), c.nearest);
        EXPECT_EQ(divide(c.dividend, c.divisor, c.places, Rounding::TowardZero), c.towardZero);
    }
}

TEST(Decimal, NegativePlacesRoundToTensAndHundreds) {
    EXPECT_EQ((1234_dec).rounded(-2), 1200);
    EXPECT_EQ((1250_dec).rounded(-2), 1300);
    EXPECT_EQ((-1250.5_dec).rounded(-1), -1250);
    EXPECT_EQ((-1255_dec).rounded(-1), -1260);
    EXPECT_EQ((1234.5678_dec).truncated(-3), 1000);
    EXPECT_EQ((1234_dec).rounded(-2).toString(), "1200");
    EXPECT_EQ((499_dec).rounded(-3), 0);
    // Places far beyond the number's own digits give plain zero, not an error.
    EXPECT_EQ((99999999999999999999999999999999999_dec).rounded(-100000), 0);
    EXPECT_EQ((0.00000000000000000000000000000000001_dec).rounded(-38), 0);
    // Rounding up carries all the nines into one more digit, and that result is refused with an
    // Error, not cut short.
    EXPECT_THROW((99999999999999999999999999999999999_dec).rounded(-1), Error);
}

TEST(Decimal, WhatCannotBeComputedIsAnError) {
    const Decimal huge = 100000000000000000000_dec;
    // The product would be 10 to the 40th. The factor alone, 10 to the 20th, is already too large
    // for toInt.
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW(huge.toInt(), Error);
    EXPECT_THROW(divide(1, 0, 0, Rounding::TowardZero), Error);
}

TEST(Decimal, ReadsAndWritesText) {
    EXPECT_EQ(Decimal::parse(" -12.50 "), -12.5_dec);
    // parse wants the whole text to be one number, apart from blanks around it. leading takes the
    // number at the start and ignores the rest, so "00012-00020" gives 12, and it gives 0 where no
    // number begins.
    for (const char* text : {"", "-", "1,000", "12a", "1.2.3"}) EXPECT_FALSE(Decimal::parse(text)) << text;
    EXPECT_EQ(Decimal::leading("00012-00020"), 12);
    EXPECT_EQ(Decimal::leading("****"), 0);
    EXPECT_EQ((-123456.785_dec).grouped(2), "-123,456.79");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ((-0.004_dec).fixed(2), "0.00");
    EXPECT_EQ((0.05_dec).fixed(6), "0.050000");
    EXPECT_EQ((2.5_dec * 4).toString(), "10");
}

TEST(Decimal, ReadsALeadingNumberOfAnyLength) {
    // Up to 18 digits are read in 64 bits, longer ones in the full width: both give the same numbers.
    const std::vector<std::pair<const char*, Decimal>> cases{
        {"   12000.00000", 12000},
        {"-0.50", -0.5_dec},
        {"+7.", 7},
        {"999999999999999999", 999999999999999999},
        {"9999999999999999999", 9999999999999999999_dec},
        {"123456789012345678.9", 123456789012345678.9_dec},
        {"0000000000000000000000042.10", 42.1_dec},
        {"-12345678901234567890123.45", -12345678901234567890123.45_dec},
        {"1.5E+9", 1.5_dec},
        {"   ", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Decimal::leading(text), expected) << text;
        // Equal values could still print differently, so the text is compared too: "12000.00000"
        // has to print as 12000, without its trailing zeros.
        EXPECT_EQ(Decimal::leading(text).toString(), expected.toString()) << text;
    }
}

TEST(Date, ReadsWhatClerksTypeAndNothingImpossible) {
    // ROC year 111 is 1911 years behind 2022. Without separators the last four digits are month
    // and day, and the year may have three or four digits.
    for (const char* text : {"0111/12/01", "111/12/1", "111.12.01", "1111201", "01111201"}) {
        EXPECT_EQ(Date::parseRoc(text), Date::fromGregorian(2022, 12, 1)) << text;
    }
    // ROC 114 is 2025, no leap year, so it has no 29 February.
    for (const char* text : {"0114/02/29", "114/13/01", "2025/12/31", "114/12", "11412", "今天"}) {
        EXPECT_FALSE(Date::parseRoc(text)) << text;
    }
    // Blank text is a successful read of the empty date, distinct from the failures above.
    EXPECT_EQ(Date::parseRoc("  "), Date());
    EXPECT_EQ(Date::roc(99, 1, 5).rocText(), "0099/01/05");
    EXPECT_EQ(Date::roc(99, 1, 5).rocDigits(), "0990105");
}

TEST(Date, MovesByDaysAndWholeMonths) {
    // The day is held to the length of the target month: 31 March less one month is 29 February,
    // as ROC 113 is the leap year 2024.
    EXPECT_EQ(Date::roc(113, 3, 31).plusMonths(-1), Date::roc(113, 2, 29));
    EXPECT_EQ(Date::roc(114, 1, 1).plusDays(-1), Date::roc(113, 12, 31));
    EXPECT_EQ(Date::roc(114, 1, 1).daysSince(Date::roc(113, 1, 1)), 366);
    EXPECT_EQ(Month(Date::roc(114, 2, 1)) - Month::roc(113, 11), 3);
    EXPECT_LT(Date().plusMonths(12), Date::roc(1, 1, 1));
}

TEST(Text, NeverSplitsACharacter) {
    // 功 ends in a backslash, 會 in a bar, and 增 in a W.
    const Text text = "功會增a";
    EXPECT_EQ(text.bytes(), "\xA5\x5C\xB7\x7C\xBC\x57\x61");
    EXPECT_FALSE(text.contains("\\") || text.contains("W") || Text("會").endsWith("|"));
    EXPECT_EQ(text.replaced("|", " "), text);
    EXPECT_EQ(text.count("|") + text.count("W") + Text("功功功").count("\\"), 0u);
    // Occurrences that overlap are counted and exchanged from the left.
    EXPECT_EQ(Text("aaaaa").count("aa"), 2u);
    EXPECT_EQ(Text("a會aa會").replaced("a會", "會a"), "會aa會a");
    EXPECT_EQ(Text("aaaaa").replaced("aa", "b"), "bba");
    // Positions and lengths count bytes from 0, and a character cut in half is dropped. left(3)
    // holds 功 and half of 會, so 功 remains; mid(1, 4) starts inside 功 and ends inside 增, which
    // leaves 會.
    EXPECT_EQ(text.left(3), "功");
    EXPECT_EQ(text.right(4), "增a");
    EXPECT_EQ(text.mid(1, 4), "會");
    // Padding also cuts to the width: the fifth byte would be half of 增, so a blank takes its
    // place.
    EXPECT_EQ(text.paddedRight(5), "功會 ");
    EXPECT_EQ(Text("地a").upper(), "地A");  // 地 ends in an a
    // Here the positions count whole characters, not bytes.
    EXPECT_EQ(text.characters(1, 2), "會增");
}

TEST(Text, KeepsUserDefinedCharactersAndRefusesForeignOnes) {
    const Text own = Text::fromBytes("\xFA\x40\x81\x40\xC8\xFE");
    // User-defined Big5 codes map to Unicode's private use area, and the next check takes them
    // back to the same bytes.
    EXPECT_EQ(own.utf8(), "\uE000\uEEB8\uF848");
    EXPECT_EQ(Text(own.utf8()), own);
    EXPECT_EQ(Text("十碁").bytes(), "\xA4\x51\xF9\xD6");
    EXPECT_FALSE(Text::fromUtf8("简体"));
    EXPECT_FALSE(Text::fromUtf8("😀"));
}

TEST(Text, HasThreeComparisons) {
    EXPECT_TRUE(Text(" 503 ").trimmedEquals("503"));
    // An empty prefix matches, and trailing blanks in the prefix don't count.
    EXPECT_TRUE(Text("50301").beginsWith("503") && Text("503").beginsWith("") &&
                Text("503").beginsWith("503 "));
    EXPECT_FALSE(Text("503").beginsWith("50301"));
    EXPECT_TRUE(Text("503").equalsOverShorter("50301"));
    // Big5 puts 減 before 增, whereas Unicode code points would put them the other way round.
    EXPECT_TRUE(Text("減損") < Text("增加") && Text("增加") < Text("增減"));
}

TEST(Text, SortsByItsOrderAsByItsBytes) {
    // Around the 8 and 16 bytes that are packed, with bytes above 0x7F, blanks, zero bytes and equal texts.
    const std::vector<Text> texts{
        Text::fromBytes(""),
        Text::fromBytes(" "),
        Text::fromBytes("\0"),
        Text::fromBytes("a"),
        Text::fromBytes("a\0"),
        Text::fromBytes("31401010"),
        Text::fromBytes("314010103"),
        Text::fromBytes("3140101030000001"),
        Text::fromBytes("31401010300000010"),
        Text::fromBytes("31401010300000011"),
        Text::fromBytes("3140101030000001\xA4"),
        Text::fromBytes("314010103000000\xFF"),
        Text::fromBytes("\xA4\xA4\xA4\xE5"),
        Text::fromBytes("\xA4\xA4\xA4\xE5 "),
        Text("增加"),
        Text("減損"),
        Text("減損"),
    };
    for (const Text& a : texts) {
        for (const Text& b : texts)
            EXPECT_EQ(TextOrder(a) <=> TextOrder(b), a <=> b) << a.utf8() << " " << b.utf8();
    }
}

TEST(Queries, SortingIsStableAndGoesKeyByKey) {
    using Row = std::tuple<int, Text, int>;
    std::vector<Row> rows{{2, "b", 0}, {1, "b", 1}, {2, "a", 2}, {1, "b", 3}, {1, "a", 4}};
    sortBy(
        rows, [](const Row& row) { return std::get<0>(row); },
        [](const Row& row) { return std::get<1>(row); });
    EXPECT_EQ(rows, (std::vector<Row>{{1, "a", 4}, {1, "b", 1}, {1, "b", 3}, {2, "a", 2}, {2, "b", 0}}));

    // A text read in place from its row sorts as a copy of it would.
    std::vector<Row> long_{{0, "3140101030000001b", 0},
                           {0, "3140101030000001a", 1},
                           {0, "3140101030000001", 2},
                           {0, "3140101030000001a", 3}};
    // The key is returned by reference, so the lambda makes no copy. The longer keys agree in
    // their first 16 bytes and differ at the 17th, and rows 1 and 3 are equal and must stay in
    // that order.
    sortBy(long_, [](const Row& row) -> const Text& { return std::get<1>(row); });
    EXPECT_EQ(long_, (std::vector<Row>{{0, "3140101030000001", 2},
                                       {0, "3140101030000001a", 1},
                                       {0, "3140101030000001a", 3},
                                       {0, "3140101030000001b", 0}}));
}

TEST(Queries, ALongSortInPartsOnThreadsKeepsTheOrderOfEqualKeys) {
    // Sizes about the point where the parts are sorted on several threads, and past it by an odd count; the
    // keys repeat often, so that stability shows at every seam between parts.
    for (const std::size_t size : {std::size_t{1} << 15, (std::size_t{1} << 17) + 7}) {
        std::vector<std::pair<int, std::size_t>> rows;
        // Since 97 is prime and doesn't divide 7919, the keys run through all 97 values before
        // repeating: 0, 62, 27 and so on. Equal keys therefore lie 97 rows apart, spread over the
        // whole length.
        for (std::size_t at = 0; at < size; ++at) rows.push_back({int((at * 7919) % 97), at});
        std::vector<std::pair<int, std::size_t>> expected = rows;
        std::ranges::stable_sort(expected, {}, &std::pair<int, std::size_t>::first);
        sortBy(rows, &std::pair<int, std::size_t>::first);
        EXPECT_EQ(rows, expected) << size;
    }
}

}  // namespace
}  // namespace vurevidi::test
