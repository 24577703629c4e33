#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "common/report/pdf_join.h"
#include "common/report/typesetting.h"
#include "support/fuzzing.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

using testing::HasSubstr;

/// A part as a painter thread writes it: each page holds its own text in the paper's font.
void writePart(const Path& file, const std::vector<std::string>& pages, const std::string& title,
               bool withPicture = false) {
    QPdfWriter writer(QString::fromStdString(file.string()));
    writer.setTitle(QString::fromStdString(title));
    writer.setPageSize(QPageSize(QPageSize::A5));
    QPainter painter(&writer);
    QFont font = paper::paperFont();
    painter.setFont(font);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) writer.newPage();
        painter.drawText(QPointF(600, 800), QString::fromStdString(pages[page]));
        if (withPicture && page == 0) {
            QImage picture(40, 20, QImage::Format_RGB32);
            picture.fill(Qt::red);
            painter.drawImage(QRectF(600, 1200, 2000, 1000), picture);
        }
    }
}

class Joining : public testing::Test {
protected:
    Joining() {
        // Each part has glyphs of its own, so each carries its own subset of the font.
        writePart(part(1), {"第一頁 財產", "第二頁 土地"}, "財產卡", true);
        writePart(part(2), {"第三頁 建物", "第四頁 設備", "第五頁 圖書"}, "另一個標題");
        writePart(part(3), {"第六頁 車輛"}, "又一個標題");
    }

    Path part(int number) const { return folder / ("part" + std::to_string(number) + ".pdf"); }

    /// Joins the three parts into joined.pdf; false when cancelled.
    bool join(const std::vector<pdf::Run>& runs, const std::function<bool()>& goOn = {}) {
        std::string joined;
        const bool isWhole = pdf::joinParts(
            {part(1), part(2), part(3)}, runs, [&](std::string_view bytes) { joined += bytes; }, goOn);
        disk().write(output(), joined);
        return isWhole;
    }

    Path output() const { return folder / "joined.pdf"; }

    std::string pageText(int page) const {
        const std::string number = std::to_string(page);
        return outputOf("pdftotext", {"-f", number, "-l", number, output().string(), "-"});
    }

    ScratchFolder folder;
};

TEST_F(Joining, PagesOfSeveralPartsComeInTheOrderOfTheRunsWithTheFirstTitle) {
    // Pages 1 and 2 of the first part, then 3 and 4 of the second, 6 of the third, 5 of the second.
    ASSERT_TRUE(join({{0, 2}, {1, 2}, {2, 1}, {1, 1}}));
    const std::string info = outputOf("pdfinfo", {output().string()});
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +6\n"));
    EXPECT_THAT(info, testing::ContainsRegex("Title: +財產卡"));
    EXPECT_THAT(info, testing::ContainsRegex("Page size: +420 x 595"));
    const std::vector<std::string> expected{"第一頁 財產", "第二頁 土地", "第三頁 建物",
                                            "第四頁 設備", "第六頁 車輛", "第五頁 圖書"};
    for (int page = 1; page <= 6; ++page) EXPECT_THAT(pageText(page), HasSubstr(expected[page - 1]));

    // Every part's font comes along, each as its own object, and the picture stays on the first page.
    const std::string fonts = outputOf("pdffonts", {output().string()});
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), '\n'), 2 + 3) << fonts;
    EXPECT_THAT(outputOf("pdfimages", {"-list", "-f", "1", "-l", "1", output().string()}),
                HasSubstr("40    20"));
    EXPECT_THAT(outputOf("pdfimages", {"-list", "-f", "2", "-l", "6", output().string()}),
                testing::Not(HasSubstr("40    20")));
    // A reader that checks the file finds nothing to mend.
    EXPECT_THAT(outputOf("qpdf", {"--check", output().string()}),
                HasSubstr("No syntax or stream encoding errors"));
}

TEST_F(Joining, StopsWhenAskedToAndRefusesRunsThatDoNotMatchTheParts) {
    int asked = 0;
    EXPECT_FALSE(join({{0, 2}, {1, 3}, {2, 1}}, [&] { return ++asked < 2; }));
    EXPECT_EQ(asked, 2);

    EXPECT_THROW(join({{0, 2}, {1, 3}}), Error);
    EXPECT_THROW(join({{0, 3}, {1, 2}, {2, 1}}), Error);
}

TEST_F(Joining, ADamagedPartIsRefusedWithItsName) {
    const std::string whole = disk().read(part(2));
    const auto damage = [&](std::string bytes) {
        disk().write(part(2), bytes);
        try {
            join({{0, 2}, {1, 3}, {2, 1}});
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("joined");
    };
    const std::size_t table = whole.rfind("\nxref") + 1;
    const std::size_t object = whole.find("3 0 obj");
    const std::vector<std::pair<std::string, std::string>> damages{
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"a table entry moved", std::string(whole).replace(table + 30, 1, "9")},
        {"an object renamed", std::string(whole).replace(object, 1, "4")},
        {"a reference to nothing", std::string(whole).replace(whole.find("/Parent ") + 8, 1, "999")},
        {"a stream without its end", std::string(whole).replace(whole.find("endstream"), 9, "endstreak")},
        {"compressed objects", std::string(whole).replace(table, 4, "xrex")},
    };
    for (const auto& [damaged, bytes] : damages) {
        const std::string said = damage(bytes);
        EXPECT_THAT(said, HasSubstr("「" + part(2).string() + "」無法合併")) << damaged;
    }
}

// Damaged parts are joined or refused by name, and never crash or hold up the join.
TEST_F(Joining, DamagedPartsAreJoinedOrRefused) {
    const FuzzInput parts{disk().read(part(1)), disk().read(part(2)), disk().read(part(3))};
    const auto read = [&](const FuzzInput& input) {
        for (std::size_t at = 0; at < input.size(); ++at) disk().write(part(int(at) + 1), input[at]);
        join({{0, 2}, {1, 3}, {2, 1}});
    };
    const FuzzOutcome outcome = fuzz("pdf_parts", {parts}, (folder / "part").string(), read);
    EXPECT_GT(outcome.refused, 0);
}

}  // namespace
}  // namespace vurevidi::test
