#include <QImage>
#include <QPainter>

#include "common/report/printing.h"

namespace vurevidi::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A page that holds nothing but what the test adds.
const std::string bare = "extends = '_page'\nunit = ''\nfooter = ''\n";

/// `[let]` lines from x1 to xn, each built from the one before by `step`, in which `@` stands for it.
std::string chain(int count, const std::string& first, const std::string& step) {
    std::string lets = "[let]\nx0 = \"" + first + "\"\n";
    for (int n = 1; n <= count; ++n) {
        std::string formula = step;
        for (std::size_t at; (at = formula.find('@')) != formula.npos;)
            formula.replace(at, 1, "x" + std::to_string(n - 1));
        lets += "x" + std::to_string(n) + " = \"" + formula + "\"\n";
    }
    return lets;
}

std::string repeated(const std::string& part, int count, const std::string& separator = "") {
    std::string all;
    for (int n = 0; n < count; ++n) all += (n ? separator : "") + part;
    return all;
}

using HostileLayouts = Printing;

// Each of these would build a text of gigabytes, or take minutes, were nothing bounded.
TEST_F(HostileLayouts, AFormulaThatGrowsIsRefusedNamingItsLayout) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        // 2^31 characters by doubling.
        {"title = '{x31}'\n" + chain(31, "'ab'", "@ + @"), "65536"},
        // 4 × 10^12 by twelve nested replacements.
        {"title = \"{" + repeated("replace(", 12) + "'aaaa'" + repeated(", 'a', 'aaaaaaaaaa')", 12) + "}\"",
         "replace"},
        // 98^4 times its start by joins of joins.
        {"title = '{x4}'\n" + chain(4, "'abcdefgh'", "join(' ', " + repeated("@", 98, ", ") + ")"), "join"},
        // A cell that repeats a text of 32 KB: no single formula grows past the bound, the cell does.
        {"title = '" + repeated("{x14}", 400) + "'\n" + chain(14, "'ab'", "@ + @"), "65536"},
        // Work without growth: every cell reads a text of 16 KB many times over.
        {"columns = [" +
             repeated("'a | {" + repeated("number(left(x14, 99999))", 40, " + ") + "} | 1'", 60, ", ") +
             "]\n" + chain(14, "'a'", "@ + @"),
         "計算"},
    };
    for (const auto& [toml, cause] : cases) {
        EXPECT_THAT(
            [&] {
                print(bare + toml, {"", numberedItems(2)});
            },
            AllOf(failsWith("報表格式「trial」"), failsWith(cause)))
            << toml.substr(0, 200);
    }
}

TEST_F(HostileLayouts, ALongTextThatIsOnlyPrintedPassesTheBound) {
    // Well inside the bound: a text of 32,768 characters and a formula of many small steps.
    const Document document = print(
        bare + "title = '{left(x15, 3)} {" + repeated("1", 500, " + ") + "}'\n" + chain(15, "'a'", "@ + @"),
        {"", numberedItems(1)});
    EXPECT_EQ(document.text(), "aaa 500\n");
}

TEST_F(HostileLayouts, EachBaseIsReadAndMergedOnceHoweverOftenItIsNamed) {
    // Eight layouts, each naming the next ten times: 10^8 merges, were each name followed anew.
    for (int n = 1; n < 8; ++n) {
        writeLayout("_f" + std::to_string(n),
                    "extends = [" + repeated("'_f" + std::to_string(n + 1) + "'", 10, ", ") + "]\n" +
                        "let.x" + std::to_string(n) + " = 'x" + std::to_string(n + 1) + " + 1'\n");
    }
    writeLayout("_f8", bare + "let.x8 = '1'\n");
    EXPECT_EQ(print("extends = ['_f1', '_f1']\ntitle = '{x1}'", {}).text(), "8\n");

    // A later base still wins over an earlier one, however often the earlier is named again.
    writeLayout("_甲", bare + "title = '甲'\nsubtitle = '甲'");
    writeLayout("_乙", bare + "title = '乙'");
    EXPECT_EQ(print("extends = ['_甲', '_乙', '_甲']", {}).text(), "甲\n甲\n");
    EXPECT_EQ(print("extends = ['_甲', '_乙']", {}).text(), "乙\n甲\n");

    // A long chain of layouts is a fault of its own, not a stack that overflows.
    for (int n = 0; n < 200; ++n)
        writeLayout("_c" + std::to_string(n), "extends = '_c" + std::to_string(n + 1) + "'");
    EXPECT_THAT([&] { print("extends = '_c0'", {}); }, AllOf(failsWith("trial"), failsWith("層")));
}

TEST_F(HostileLayouts, ABaseIsALayoutOfThePaperFolderOrACarriedOne) {
    const ScratchFolder root;
    const Path paper = root / "paper";
    disk().makeFolder(paper / "d4");
    disk().write(root / "secret.toml", "title = '機密'");
    disk().write(paper / "d4" / "_own.toml", bare + "title = '自有'");
    const auto printed = [&](const std::string& extends) {
        disk().write(paper / "trial.toml", "extends = '" + extends + "'");
        return Document({"trial"}, paper).text();
    };
    for (const std::string& outside :
         std::vector<std::string>{"../secret", "d4/../../secret", (root / "secret").string(),
                                  "/etc/os-release", "d4//_own", "./d4/_own", "C:secret", ""}) {
        EXPECT_THAT([&] { printed(outside); },
                    AllOf(failsWith("報表格式「trial」"), failsWith("「" + outside + "」")))
            << outside;
    }
    EXPECT_EQ(printed("d4/_own"), "自有\n");
    EXPECT_EQ(printed("D4\\_OWN"), "自有\n");
}

TEST_F(HostileLayouts, AFileTooLargeForALayoutIsRefusedUnread) {
    EXPECT_THAT([&] { print(bare + "title = '" + std::string(300'000, 'a') + "'", {}); },
                AllOf(failsWith("trial"), failsWith("KB")));
}

TEST_F(HostileLayouts, ColumnsThatNoPageCanHoldAreRefused) {
    const std::string many = "columns = [" + repeated("'|{row}|1'", 20000, ",") + "]";
    EXPECT_THAT(
        [&] {
            print(bare + many, {"", numberedItems(3)});
        },
        AllOf(failsWith("trial"), failsWith("公釐")));
}

// Each of these passed once and then froze the painting, or filled a page with a hundred thousand rows.
TEST_F(HostileLayouts, NumbersThatNoPaperHoldsAreRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"margins = [nan, 0, 0, 0]", "margins"},
        {"size = inf", "size"},
        {"title = '[infpt] a'", "inf"},
        {"head = ['[[1e300mm]] a']", "1e300"},
        {"columns = ['a | {品名} | 1']\nrow_height = 0.001\nfill = true", "row_height"},
        {"labels = { across = 1e30, down = 1, size = [50, 20], gap = [0, 0] }\nlabel = ['a']", "across"},
        {"labels = { across = 1, down = 1, size = [50, 20], gap = [0, 0], padding = 10 }\nlabel = ['a']",
         "padding"},
    };
    for (const auto& [toml, cause] : cases) {
        EXPECT_THAT(
            [&] {
                print(bare + toml, {"", numberedItems(2)});
            },
            AllOf(failsWith("報表格式「trial」"), failsWith(cause)))
            << toml;
    }
}

// A fault that only shows when a page is painted, here on the page count known at the end, still names its
// layout, in the preview, the printout and the text alike.
TEST_F(HostileLayouts, AFaultThatShowsOnlyWhenAPageIsPaintedNamesItsLayout) {
    const Document document = print(bare + "title = '{round(1, pages * -100000)}'", {});
    const auto namesTheLayout = AllOf(failsWith("報表格式「trial」"), failsWith("-100000"));
    EXPECT_THAT([&] { document.text(); }, namesTheLayout);
    EXPECT_THAT([&] { pdfOf(document); }, namesTheLayout);
    EXPECT_THAT(
        [&] {
            QImage image(100, 100, QImage::Format_RGB32);
            QPainter painter(&image);
            document.paint(painter, 0, 0.3);
        },
        namesTheLayout);
}

TEST_F(HostileLayouts, ATextTooLongForABarCodeIsNamedByItsStart) {
    const Document document = print(bare + "head = ['[barcode 10mm] {x12}']\n" + chain(12, "'ab'", "@ + @"),
                                    {"", numberedItems(1)});
    try {
        pdfOf(document);
        ADD_FAILURE() << "a bar code of 8,192 characters was printed";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(),
                    AllOf(HasSubstr("報表格式「trial」"), HasSubstr("「" + repeated("ab", 20) + "…」")));
        EXPECT_LT(std::string(error.what()).size(), 200u);
    }
}

}  // namespace
}  // namespace vurevidi::test
