/*
 * Prints small reports from layouts written inline and compares the text, the page width or the
 * error message with what the notation should give. The text handed to `print` becomes the layout
 * `trial`, which is why faults are expected to name it and why extending `trial` is extending
 * itself. Bases that a test adds with `writeLayout` have to be written before the `print` that
 * extends them. Most layouts start from `bare`, so the expected text holds only what the test put
 * there.
 */
#include "common/report/printing.h"

namespace vurevidi::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A page that holds nothing but what the test adds.
const std::string bare = "extends = '_page'\nunit = ''\nfooter = ''\n";

using Layouts = Printing;

// A title reads the first row, while aggregates run over all three: quantities 1, 2 and 3 at
// 1,000.5 sum to 6,003. Halves round away from zero, so round(-1250, -2) gives -1,300, and a
// division by zero gives 0.
TEST_F(Layouts, FormulasAndFormats) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{單價} {單價:n} {單價:n2} {單價:plain} {-單價:n}", "1,000.5 1,001 1,000.50 1000.5 -1,001"},
        {"({0:z}{0.004:z2}{0:b}) {0:n}", "() 0"},
        {"{購日} {購日:roc} {購日:dots} {購日:digits}", "114/03/05 0114/03/05 114.03.05 1140305"},
        {"{購日:month} {year(購日)}-{month(購日)}-{day(購日)}", "114年3月 114-3-5"},
        {"{0.1 + 0.2 * 3 - 1} {(1 + 2) * 3} {10 - 3 - 2} {abs(-4)}", "-0.3 9 5 4"},
        {"{div(101, 2, 0)} {div(1, 0, 2)} {round(2.345, 2)}", "51 0 2.35"},
        {"{round(1234, -2)} {round(-1250, -2)} {round(單價, -3)} {div(299, 2, -2)}",
         "1,200 -1,300 1,000 100"},
        {"{數量 = 1 and not(order) or 0} {序2 > 4} {購日 < '114/03/05'} {使用 != '總務處 '}", "1 1 0 0"},
        {"{if(order, 'a', '時:分')} {pick(2, 'a', 'b')} {map(3, 1, 'a', 3, 'c', 'x')} {first('', 使用)}",
         "時:分 b c 總務處"},
        {"{range(序1, 序2)} {range(序1, 序1)} {join('/', 品名, '', 使用)}",
         "00001～00005 00001 個人電腦/總務處"},
        {"{left(品名, 2)} {mid(品名, 3, 1)} {begins(編號, '314')} {compact('1 2')}", "個人 電 1 12"},
        {"{ending('學府', '段')} {ending('學府段 ', '段')} ({ending('', '段')}) {ending('一', '小段')}",
         "學府段 學府段 () 一小段"},
        {"{sum(數量 * 單價)} {count()} {last(數量 * 2)} {replace(品名, '個人', '桌上')}",
         "6,003 3 6 桌上電腦"},
        {"{數量} {var.數量} {GG} {A1.校名} {accountant}", "1 99 第一聯 青山國民小學 主辦會計人員"},
    };
    for (const auto& [written, printed] : cases) {
        // 數量 is both a column and a supplied value: the plain name finds the row's 1, and only
        // `var.` reaches the 99. The key `gg` is found as `GG`, so case does not matter.
        const Report report{"", numberedItems(3), {{"數量", 99}, {"gg", "第一聯"}, {"order", 0}}};
        // The title stands in double quotes because the formulas quote their own texts with single
        // ones.
        EXPECT_EQ(print(bare + "title = \"" + written + "\"", report).text(), printed + "\n");
    }
}

TEST_F(Layouts, AFaultNamesTheLayoutAndItsCauseEvenWithoutRows) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"columns = ['a | {廠牌} | 1']", "廠牌"},
        {"columns = ['a | {品名} | 1', 'b | {廠牌} | 1 | when 0']", "廠牌"},
        {"title = '{if(0, 年, 1)}'", "年"},
        {"title = '{a1.地址}'", "a1.地址"},
        {"page_by = '保管'", "保管"},
        {"link = ['inx']", "inx"},
        {"colums = []", "colums"},
        {"card = { row = [] }", "row"},
        {"size = 'big'", "size"},
        {"paper = 'A9'", "paper"},
        {"title = '{數量:q}'", "q"},
        {"title = '[huge] a'", "huge"},
        {"title = '{數量 +}'", "數量 +"},
        {"title = '{left(品名)}'", "left"},
        {"columns = ['a | {品名} | 1 | sum']", "品名"},
        {"columns = ['a | {品名} | wide']", "wide"},
        {"card = ['^ | a']", "^"},
        {"drop = ['廠牌']", "廠牌"},
        {"title = ", "第 4 行"},
        {"title = '{round(單價, -100000)}'", "-100000"},
        {"title = '{div(單價, 3, 36)}'", "36"},
        {"title = '{" + std::string(5000, '(') + "1" + std::string(5000, ')') + "}'", "100 層"},
        {"title = '{" + std::string(5000, '-') + "1}'", "100 層"},
        {"title = " + std::string(5000, '['), "第 4 行"},
        {"let = { a = 'b', b = 'a' }\ntitle = '{a}'", "a"},
    };
    for (const auto& [toml, cause] : cases) {
        EXPECT_THAT(
            [&] {
                // With no rows no cell is ever filled, so the names in columns, in a branch not
                // taken and in a column hidden by `when 0` must be checked regardless.
                print(bare + toml, {"", numberedItems(0)});
            },
            AllOf(failsWith("trial"), failsWith(cause)));
    }
    EXPECT_THAT([&] { print("extends = 'trial'", {}); }, failsWith("延伸了自己"));
    EXPECT_THAT([&] { Document({"absent"}, folder.path()); }, failsWith("absent"));
    // A name listed as optional may be absent: it prints as nothing, even through a number format.
    EXPECT_EQ(print(bare + "optional = ['年']\ntitle = '({年}{年:n})'", {}).text(), "()\n");
}

TEST_F(Layouts, AVariantStatesOnlyItsDifferences) {
    writeLayout("_family", bare + R"toml(
        title = "{kind}{size}"
        let = { kind = "'甲'", size = "'大'" }
        columns = ["名稱 | {品名} | 1", "名稱二 | b | 1", "增加/數量 | {數量} | 1", "增加/金額 | c | 1", "末 | d | 1"]
    )toml");
    // Tables merge key by key: `kind` is replaced while `size` stays 大. Columns inserted beside 名稱
    // and 增加 remain although both anchors are dropped. Dropping 增加 removes both columns under that
    // heading, and dropping 名稱 leaves 名稱二 alone. 隱藏 stays out because the only row has quantity 1.
    const Document variant = print(R"toml(
        extends = "_family"
        let.kind = "'乙'"
        before."名稱" = "首 | {row} | 1"
        after."增加" = ["單位 | {使用} | 1", "隱藏 | e | 1 | when 數量 = 2"]
        replace."末" = "日期 | {購日} | 1"
        drop = ["名稱", "增加"]
    )toml",
                                   {"", numberedItems(1)});
    EXPECT_EQ(variant.text(), "乙大\n首 | 名稱二 | 單位 | 日期\n1 | b | 總務處 | 114/03/05\n");
}

TEST_F(Layouts, EachDefinitionIsWorkedOutOnce) {
    // Were a definition compiled or evaluated anew at each use, the last would take 2^40 steps.
    std::string toml = bare + "title = '{x40:n} {數量}'\n[let]\nx0 = '1'\n";
    for (int n = 1; n <= 40; ++n) {
        toml += "x" + std::to_string(n) + " = 'x" + std::to_string(n - 1) + " + x" + std::to_string(n - 1) +
                "'\n";
    }
    // Inside its own definition a name means what the report supplies.
    toml += "\"數量\" = '數量 * 10'\n";
    // x0 is 1 and each step doubles it, so x40 is 2^40. 數量 gives 1 * 10 rather than referring to
    // itself without end.
    EXPECT_EQ(print(toml, {"", numberedItems(1)}).text(), "1,099,511,627,776 10\n");
    std::string deep = bare + "title = '{y100}'\n[let]\ny0 = '品名'\n";
    for (int n = 1; n <= 100; ++n) deep += "y" + std::to_string(n) + " = 'y" + std::to_string(n - 1) + "'\n";
    // Here each name is used just once, so the refusal comes from the depth of the chain, not from
    // the amount of work.
    EXPECT_THAT([&] { print(deep, {"", numberedItems(1)}); }, AllOf(failsWith("trial"), failsWith("100 層")));
}

TEST_F(Layouts, AFileInThePaperFolderWinsOverTheCarriedOne) {
    writeLayout("_list", "extends = '_page'\npaper = 'B4 landscape'");
    // 364 is the long side of a JIS B4 sheet in millimetres, so the width shows that the folder's
    // `_list` was used.
    EXPECT_EQ(print("extends = '_list'", {}).pageSize().width, 364);
    EXPECT_THAT(layoutNames(), testing::Each(testing::Not(testing::StartsWith("_"))));
}

TEST_F(Layouts, AStatementFillsItsColumnsFromEachWrittenRow) {
    const std::string statement = bare + R"toml(
        columns = ["項目 | | 1", "上期/數量 | {a$2:z} | 1", "上期/價值 | {b$3:n} | 1"]
        rows = [
          "土地 | 11 | 1",
          "^ | 12:n2 | ^",
          "房屋 | | 2",
          "= 證券 | 股 | {b2 * 2}",
          "隱藏 | 11 | 1 | when a11 = 0",
          "[[shade]] 合計 | 11-11 | 1+2",
        ]
    )toml";
    const FieldSpecs fields = {FieldSpec::number("a11", 9), FieldSpec::number("a12", 9, 2),
                               FieldSpec::number("b1", 9), FieldSpec::number("b2", 9)};
    // `$2` and `$3` stand for the row's second and third cells: 11 turns `{a$2:z}` into a11, and
    // `1+2` adds b1 and b2 to 4,700. `^` adds a line to the row above, `12:n2` brings its own
    // format, and `=` takes the cells as written. 11-11 is zero, which `:z` leaves blank.
    EXPECT_EQ(print(statement, {"", RowSet(fields, {{3, 12.5_dec, 4000, 700}})}).text(),
              "項目 | 上期\n數量 | 價值\n土地 | 3 | 4,000\n12.50\n房屋 |  | 700\n證券 | 股 | 1,400\n合計 |  "
              "| 4,700\n");
    // Without any data row the total is still printed, its amounts counting as zero: blank under
    // `:z`, 0 under `:n`.
    EXPECT_THAT(print(statement, {"", RowSet(fields, {})}).text(), HasSubstr("合計 |  | 0\n"));
}

}  // namespace
}  // namespace vurevidi::test
