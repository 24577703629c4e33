#include <QImage>
#include <numeric>

#include "common/report/printing.h"

namespace vurevidi::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// What the work's `Error` says, or "none".
template <class Work>
std::string failureOf(Work work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return "none";
}

/// One card a page, titled by its quantity; cards 7 and 40 show a picture.
class PrintingInParts : public Printing {
protected:
    PrintingInParts() {
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::red);
        for (const char* name : {"7.png", "40.png"}) photo.save(QString::fromStdString(folder / name));
    }

    Document cards(int count) {
        return print(R"toml(
            extends = "_card"
            title = "card{數量}"
            card = ["[picture 200mm] {folder}/{數量}.png"]
        )toml",
                     {"", numberedItems(count), {{"folder", folder.path().string()}}});
    }

    /// The folder's names other than the layout's and the pictures'.
    std::vector<std::string> leftInFolder() const {
        std::vector<std::string> names = disk().list(folder.path());
        std::erase_if(
            names, [](const std::string& name) { return name.ends_with(".toml") || name.ends_with(".png"); });
        return names;
    }

    std::string pictureOf(const Path& pdf, int page) const {
        const std::string scan = folder / "scan";
        outputOf("pdftoppm",
                 {"-r", "40", "-gray", "-singlefile", "-f", std::to_string(page), pdf.string(), scan});
        const std::string picture = disk().read(scan + ".pgm");
        disk().remove(scan + ".pgm");
        return picture;
    }
};

TEST_F(PrintingInParts, PagesPaintedOnSeveralThreadsComeInTheOrderAskedAsOnePdf) {
    const Document document = cards(60);
    // Backwards, then three copies that a printer without copies of its own asks for.
    std::vector<int> pages(60);
    std::iota(pages.rbegin(), pages.rend(), 0);
    pages.insert(pages.end(), {6, 6, 39});
    std::vector<std::pair<int, int>> told;
    const Path pdf = folder / "cards.pdf";
    ASSERT_TRUE(document.writePdf(pdf, pages, [&](int done, int total) {
        told.emplace_back(done, total);
        return true;
    }));

    EXPECT_THAT(outputOf("pdfinfo", {pdf.string()}),
                testing::AllOf(testing::ContainsRegex("Pages: +63\n"),
                               testing::ContainsRegex("Title: +" + document.title() + "\n")));
    const std::string text = outputOf("pdftotext", {pdf.string(), "-"});
    std::vector<std::string> pageTexts;
    for (std::size_t start = 0, end; (end = text.find('\f', start)) != text.npos; start = end + 1)
        pageTexts.push_back(text.substr(start, end - start));
    ASSERT_EQ(pageTexts.size(), pages.size());
    for (std::size_t at = 0; at < pages.size(); ++at)
        EXPECT_THAT(pageTexts[at], HasSubstr("card" + std::to_string(pages[at] + 1) + "\n")) << at;

    // A page with a picture and one without look as they do when printed alone.
    for (const std::size_t at : {std::size_t(53), std::size_t(54), std::size_t(62)}) {
        const Path alone = folder / "alone.pdf";
        ASSERT_TRUE(document.writePdf(alone, {pages[at]}, {}));
        EXPECT_EQ(pictureOf(pdf, int(at) + 1), pictureOf(alone, 1)) << at;
        const std::string number = std::to_string(at + 1);
        const std::string images = outputOf("pdfimages", {"-list", "-f", number, "-l", number, pdf.string()});
        EXPECT_EQ(images.find("image") != images.npos, at != 54) << at;
    }

    // The bar never goes back, and comes to the end only once the file is whole.
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::ranges::is_sorted(told));
    EXPECT_EQ(told.back(), std::pair(63, 63));
    EXPECT_EQ(std::ranges::count(told, std::pair(63, 63)), 1);
}

TEST_F(PrintingInParts, ACancelledOrFailedPrintLeavesNeitherTheFileNorAPart) {
    const Document document = cards(200);
    const Path pdf = folder / "cards.pdf";
    EXPECT_FALSE(document.writePdf(pdf, [](int done, int) { return done < 20; }));
    EXPECT_THAT(leftInFolder(), testing::IsEmpty());

    // The parts vanish from under the painters: the failure names the chosen file.
    const auto clearFolder = [&](int done, int) {
        if (done > 20) {
            for (const std::string& name : leftInFolder()) disk().remove(folder / name);
        }
        return true;
    };
    EXPECT_THAT(failureOf([&] { document.writePdf(pdf, clearFolder); }),
                testing::AllOf(HasSubstr(pdf.string() + "」"), Not(HasSubstr("part"))));
    EXPECT_THAT(leftInFolder(), testing::IsEmpty());

    const Path nowhere = folder / "absent" / "cards.pdf";
    EXPECT_THAT(failureOf([&] { document.writePdf(nowhere); }), HasSubstr(nowhere.string() + "」"));
    EXPECT_THAT(leftInFolder(), testing::IsEmpty());
}

TEST_F(PrintingInParts, APageThatCannotBePaintedNamesTheLayout) {
    // No bar code holds a thousand letters.
    const Document document = print(
        "extends = '_labels_roll'\nlabel.rows = ['[barcode 12mm] " + std::string(1'000, 'A') + "{數量}']",
        {"", numberedItems(30)});
    ASSERT_EQ(document.pageCount(), 30);
    EXPECT_THAT(failureOf([&] { document.writePdf(folder / "labels.pdf"); }),
                testing::AllOf(HasSubstr("報表格式「trial」"), HasSubstr("條碼")));
    EXPECT_THAT(leftInFolder(), testing::IsEmpty());
}

}  // namespace
}  // namespace vurevidi::test
