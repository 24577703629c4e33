/*
 * Turns layouts written in TOML and numbered rows into documents and checks them as page text, as
 * pixels, and as PDFs read back by text, font and bar code tools. Page text joins cells with a bar
 * and ends each line with a line break, so whole pages can be compared as strings. The later tests
 * turn to how pages are found: heights measured ahead, chapters laid out again in any order, pages
 * counted on several threads, and work that a report runs beside the count. 數量 runs from 1, which
 * lets the tests tell the rows apart and foresee the sums.
 */
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cmath>
#include <ctime>
#include <regex>
#include <sstream>
#include <thread>

#include "common/report/layout.h"
#include "common/report/printing.h"
#include "common/value/threads.h"

namespace vurevidi::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Tests append keys to this text, so it has to end in a line break and hold no table header, under
// which those keys would fall.
const std::string list = R"toml(
    extends = "_list"
    title = "財產明細表"
    columns = [
      "編號 | {編號} | 3", "名稱 | {品名} | 5", "日期 | {購日} | 2",
      "數量 | {數量} | 2 | sum", "金額 | {單價 * 數量:n} | 3 | sum",
    ]
    seals = ["製表", "保管人"]
)toml";

QImage pictureOf(const Document& document, int page) {
    constexpr int dots = 4;
    // Four dots to the millimetre, so pixel (420, 480) lies 105 mm from the left and 120 mm from
    // the top.
    QImage image(int(document.pageSize().width) * dots, int(document.pageSize().height) * dots,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.paint(painter, page, dots);
    return image;
}

std::int64_t figure(std::string grouped) {
    std::erase(grouped, ',');
    return std::stoll(grouped);
}

using Documents = Printing;

TEST_F(Documents, GroupsHaveHeadsSubtotalsAndPagesOfTheirOwn) {
    // Rows 1 and 2 stay in class 3, row 3 moves to class 5, and row 4 to class 5 of another unit.
    // So the first page has subtotals 3 and 3 and a unit total of 6, the second has 4, and the
    // total of 10 waits for the last page. Item numbers and running sums start again with each
    // class.
    std::vector<Item> items = numberedItems(4);
    items[2].編號 = items[3].編號 = "5010105";
    items[3].使用 = "教務處";
    const Document document = print(R"toml(
        extends = "_list"
        unit = ""
        page_by = "使用"
        info = "{使用} | {count()} 筆"
        head = ["首頁 | when page = 1"]
        groups = [{ by = "left(編號, 1)", head = "第{left(編號, 1)}類", total = "類計" }]
        columns = ["項次 | {item} | 1", "數量 | {數量} | 1 | sum", "累計 | {running(數量)} | 1"]
        seals = ["製表", "{if(0, '首長', '')}"]
    )toml",
                                    {"", items});
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(document.pageText(0),
              "總務處 | 3 筆\n首頁\n項次 | 數量 | 累計\n第3類\n1 | 1 | 1\n2 | 2 | 3\n類計 | 3 | \n"
              "第5類\n1 | 3 | 3\n類計 | 3 | \n小　計 | 6 | \n第 1 頁，共 2 頁\n");
    EXPECT_EQ(
        document.pageText(1),
        "教務處 | 1 筆\n項次 | 數量 | 累計\n第5類\n1 | 4 | 4\n類計 | 4 | \n小　計 | 4 | \n合　計 | 10 | \n"
        "製表\n第 2 頁，共 2 頁\n");
}

// With no rows there is no unit to break on, yet the heads, a total of zero and the seals come out
// on one page.
TEST_F(Documents, AnEmptyTableStillPrintsItsPage) {
    EXPECT_EQ(print(list + "page_by = '使用'", {"", numberedItems(0)}).text(),
              "青山國民小學\n財產明細表\n編號 | 名稱 | 日期 | 數量 | 金額\n合　計 | 0 | 0\n製表 | 保管人\n第 "
              "1 頁，共 1 頁\n");
}

TEST_F(Documents, TotalAndSealsNeverStandAloneOnAPage) {
    // The counts move the end of the table down the page one row at a time; wherever it falls, the
    // last page must carry a head, a row, the total and the seals.
    for (int count = 12; count < 24; ++count) {
        const Document document = print(list, {"", numberedItems(count)});
        EXPECT_THAT(
            document.pageText(document.pageCount() - 1),
            AllOf(HasSubstr("數量 | 金額"), HasSubstr("3140101"), HasSubstr("合　計"), HasSubstr("製表")));
    }
}

TEST_F(Documents, AVoucherHasSealsOnEveryPageAndCountsItsOwnPages) {
    std::vector<Item> items = numberedItems(21);
    // The first unit keeps 20 rows, which sum to 210 and take two pages; row 21 alone makes the
    // other unit, whose total and page count start afresh.
    items.back().使用 = "教務處";
    const Document document = print(R"toml(
        extends = "_voucher"
        page_by = "使用"
        columns = ["編號 | {編號} | 1", "數量 | {數量} | 1 | sum"]
        seals = ["{使用}"]
    )toml",
                                    {"", items});
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_THAT(document.pageText(0),
                AllOf(Not(HasSubstr("合　計")), EndsWith("總務處\n第 1 頁，共 2 頁\n")));
    EXPECT_THAT(document.pageText(1), EndsWith("合　計 | 210\n總務處\n第 2 頁，共 2 頁\n"));
    EXPECT_THAT(document.pageText(2), EndsWith("合　計 | 21\n教務處\n第 1 頁，共 1 頁\n"));
}

TEST_F(Documents, ACardShowsItsPictureAndItsOwnLines) {
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(QString::fromStdString(folder / "1.png"));
    Report report{"", numberedItems(3), {{"folder", folder.path().string()}}};
    // link matches lines to items by 數量: item 3 gets 70 and -20, in this order, and a balance of
    // 50, while item 2 gets no line and a balance of 0. In columns 單價 means the line's own, row.單價
    // the item's.
    report.lines =
        RowSet({FieldSpec::number("數量", 6), FieldSpec::number("單價", 9)}, {{3, 70}, {1, 50}, {3, -20}});
    const Document document = print(R"toml(
        extends = "_card"
        unit = ""
        footer = ""
        card = ["單價 | {單價} | 餘額 | {sum(單價)}", "[picture 200mm] {folder}/{數量}.png"]
        link = ["數量"]
        columns = ["金額 | {單價} | 1", "原價 | {row.單價} | 1"]
    )toml",
                                    report);
    ASSERT_EQ(document.pageCount(), 3);
    EXPECT_EQ(document.pageText(1), "單價 | 1,000.5 | 餘額 | 0\n金額 | 原價\n");
    EXPECT_EQ(document.pageText(2), "單價 | 1,000.5 | 餘額 | 50\n金額 | 原價\n70 | 1,000.5\n-20 | 1,000.5\n");
    // Of the pictures only 1.png exists, so the first card is red at this point and the second
    // stays blank.
    EXPECT_EQ(pictureOf(document, 0).pixelColor(420, 480), Qt::red);
    EXPECT_EQ(pictureOf(document, 1).pixelColor(420, 480), Qt::white);
}

TEST_F(Documents, TotalsInThePdfEqualTheSumsOfItsRows) {
    const Document document = print(list, {"", numberedItems(200)});
    ASSERT_GT(document.pageCount(), 5);
    const std::string pdf = pdfOf(document);
    const std::string text = outputOf("pdftotext", {"-layout", pdf, "-"});

    const std::regex row(R"(114/03/05 +([\d,]+) +([\d,]+))");
    std::int64_t quantity = 0, amount = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), row), end; match != end; ++match) {
        quantity += figure((*match)[1]);
        amount += figure((*match)[2]);
    }
    // 1 + ... + 200 units at 1,000.5, and half a 元 more for each of the hundred rows that round up.
    EXPECT_EQ(quantity, 20'100);
    // The total adds the rounded rows; rounding the exact sum once would give 20,110,050.
    EXPECT_EQ(amount, 20'110'100);
    EXPECT_THAT(text, testing::ContainsRegex("計 +20,100 +20,110,100\n"));
    EXPECT_THAT(text, AllOf(HasSubstr(" 財產明細表\n"), HasSubstr("保管人")));
    // The columns asked for are embedded, subset and Unicode map; the last is what lets the text
    // be extracted.
    EXPECT_THAT(outputOf("pdffonts", {pdf}), testing::ContainsRegex("Kai.* yes +(yes|no) +yes"));
}

TEST_F(Documents, NothingIsClippedOrLeavesItsCell) {
    std::string essay;
    // 末 follows 1,500 characters, so finding it shows that the cell was not cut short.
    for (int sentence = 0; sentence < 300; ++sentence) essay += "文字過長，";
    const Document document = print(R"toml(
        extends = "_page"
        unit = ""
        footer = ""
        columns = ["a | {essay}末 | 1", "b | {123456789012345678} | 1", "c | | 8"]
    )toml",
                                    {"", numberedItems(1), {{"essay", essay}}});
    ASSERT_EQ(document.pageCount(), 1);
    const std::string words = outputOf("pdftotext", {"-bbox", pdfOf(document), "-"});
    EXPECT_THAT(words, AllOf(HasSubstr("末"), HasSubstr(">123,456,789,012,345,678<")));

    // Each narrow column is 18.6 mm wide, after a margin of 12; the bottom margin begins at 287.
    constexpr double points = 72 / 25.4;
    const std::regex word(R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^abc]))re");
    for (std::sregex_iterator match(words.begin(), words.end(), word), end; match != end; ++match) {
        // Words that start with 1 are the number in the second column, which ends at 12 + 2 × 18.6
        // = 49.2; the others must end with the first, at 30.6. The pattern leaves out the headings
        // a, b and c.
        EXPECT_LT(std::stod((*match)[1]), ((*match)[3] == "1" ? 49.2 : 30.6) * points);
        EXPECT_LT(std::stod((*match)[2]), 287 * points);
    }
}

TEST_F(Documents, AScannerReadsTheBarCodesOfEveryLabelStock) {
    std::vector<Item> items = numberedItems(37);
    // Blank numbers draw no bar code, so a scanned page yields just the one code placed on it: the
    // first label on page 1, the 37th on the last page.
    for (Item& item : items) item.編號 = "";
    items[0].編號 = "63140101-03 -00012";
    items[36].編號 = "6無形0001-00001";
    // Stocks of 14 and 36 labels a page need 3 and 2 pages for 37 items; the roll has one label to
    // a page.
    for (const auto& [stock, pages] : {std::pair{"2x7", 3}, {"4x9", 2}, {"roll", 37}}) {
        const Document document = print("extends = '_labels_" + std::string(stock) +
                                            "'\nlabel.rows = ['名稱', '[barcode 12mm] {compact(編號)}']",
                                        {"", items});
        ASSERT_EQ(document.pageCount(), pages);
        EXPECT_EQ(document.pageText(0), "名稱\n63140101-03-00012\n");
        const std::string pdf = pdfOf(document), scan = folder / "scan";
        const auto scanned = [&](int page) {
            outputOf("pdftoppm",
                     {"-r", "300", "-gray", "-singlefile", "-f", std::to_string(page), pdf, scan});
            return outputOf("zbarimg", {"-q", "--nodbus", scan + ".pgm"});
        };
        // compact has dropped the space; plain ASCII goes out as Code 128, and a number with
        // Chinese characters as a QR code.
        EXPECT_EQ(scanned(1), "CODE-128:63140101-03-00012\n") << stock;
        EXPECT_EQ(scanned(pages), "QR-Code:6無形0001-00001\n") << stock;
    }
}

/// Short chapters of five rows, one of 2,000 rows (over 64 pages), then short ones of three; the chapters
/// begin inside groups of their first two letters.
std::vector<Item> itemsInChapters() {
    std::vector<Item> items = numberedItems(2'700);
    for (std::size_t at = 0; at < items.size(); ++at) {
        // Rows 0 to 399 give U0 to U79, the next 2,000 all U1000, and from row 2,400 on 2,000 +
        // 800 gives U2800, up to U2899.
        const std::size_t unit = at < 400 ? at / 5 : at < 2'400 ? 1'000 : 2'000 + at / 3;
        items[at].使用 = "U" + std::to_string(unit);
    }
    return items;
}

TEST_F(Documents, PagesLaidOutAgainInAnyOrderAreThoseOfTheDocumentInTurn) {
    const Document document = print(R"toml(
        extends = "_list"
        info = "{使用} | 第 {group_page} 頁，共 {group_pages} 頁"
        groups = [
          { by = "left(使用, 2)", head = "區 {left(使用, 2)}", total = "區計" },
          { by = "使用", page = true, total = "單位計" },
          { by = "left(品名, 2)", head = "{left(品名, 2)}", total = "小計" },
        ]
        columns = ["數量 | {數量} | 1 | sum", "名稱 | {品名} | 4"]
    )toml",
                                    {"", itemsInChapters()});
    const int pages = document.pageCount();
    std::vector<std::string> inTurn;
    for (int page = 0; page < pages; ++page) inTurn.push_back(document.pageText(page));
    for (int page = pages; page-- > 0;) EXPECT_EQ(document.pageText(page), inTurn[std::size_t(page)]) << page;
    // Steps of 37 jump back and forth between chapters; 37 is prime, so they reach each page once
    // unless it divides their number.
    for (int step = 0; step < pages; ++step) {
        const int page = step * 37 % pages;
        EXPECT_EQ(document.pageText(page), inTurn[std::size_t(page)]) << page;
    }

    // Every row once and in its order, and each chapter's pages counted from 1 to as many as it has. A unit
    // that is the first of its two letters goes on its predecessor's chapter, as a group that breaks the page
    // does at the start of the group around it.
    const std::regex entry(R"(^([\d,]+) \| \S)"), chapterPage(R"(^U\d+ \| 第 (\d+) 頁，共 (\d+) 頁$)");
    int lastEntry = 0, chapterPages = 0, longestChapter = 0, chapters = 0;
    for (const std::string& text : inTurn) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch found;
            if (std::regex_search(line, found, entry)) {
                EXPECT_EQ(figure(found[1]), ++lastEntry) << line;
            }
            if (!std::regex_match(line, found, chapterPage)) continue;
            const int page = std::stoi(found[1]), ofPages = std::stoi(found[2]);
            // chapterPages is 0 between chapters: page 1 must find it so, or the chapter before
            // was cut short, and the last page sets it back.
            if (page == 1) {
                EXPECT_EQ(chapterPages, 0) << line;
                ++chapters;
                chapterPages = ofPages;
                longestChapter = std::max(longestChapter, ofPages);
            }
            EXPECT_EQ(ofPages, chapterPages) << line;
            if (page == ofPages) chapterPages = 0;
        }
    }
    EXPECT_EQ(lastEntry, 2'700);
    EXPECT_EQ(chapterPages, 0);
    EXPECT_GT(longestChapter, 64);
    // The two letters change with each of U0 to U9, then at U10, U20 ... U70 (ten units each), at U1000 and
    // at U2800 (a hundred units): U0 to U9 and U1000 break no page, the others all but their first.
    EXPECT_EQ(chapters, 1 + 7 * 9 + 99);
}

TEST_F(Documents, AHeadOrFootThatReadsThePageNumberIsMeasuredOnItsOwnPage) {
    // Units of 30 rows, each on pages of its own. The chapters are measured ahead of their page numbers,
    // and from page 5 on a tall foot leaves room for fewer rows. The head asks first, so that the foot finds
    // the definition worked out already.
    std::vector<Item> items = numberedItems(3'000);
    for (std::size_t at = 0; at < items.size(); ++at) items[at].使用 = "U" + std::to_string(100 + at / 30);
    const Document document = print(R"toml(
        extends = "_list"
        page_by = "使用"
        let.tall = "page >= 5"
        head = ["頁首{if(tall, '', '')}"]
        foot = ["[[60mm]] 附註 | when tall"]
        columns = ["數量 | {數量} | 1", "名稱 | {品名} | 4"]
    )toml",
                                    {"", items});
    const std::regex entry(R"(^([\d,]+) \| \S)");
    int lastEntry = 0;
    std::size_t mostWithHead = 0, fewestWithout = 1'000;
    for (int page = 0; page < document.pageCount(); ++page) {
        const std::string text = document.pageText(page);
        std::istringstream lines(text);
        std::size_t rows = 0;
        for (std::string line; std::getline(lines, line);) {
            std::smatch found;
            if (!std::regex_search(line, found, entry)) continue;
            EXPECT_EQ(figure(found[1]), ++lastEntry) << line;
            ++rows;
        }
        // page counts from 0 here and from 1 in the layout, so the foot begins at index 4.
        EXPECT_EQ(text.find("附註") != text.npos, page >= 4) << page;
        // The last page of a unit holds what is left of it.
        const bool endsUnit = lastEntry % 30 == 0;
        if (page >= 4 && !endsUnit) mostWithHead = std::max(mostWithHead, rows);
        if (page < 4 && !endsUnit) fewestWithout = std::min(fewestWithout, rows);
    }
    EXPECT_EQ(lastEntry, 3'000);
    // Among pages that do not end a unit, even the fullest with the tall foot must hold fewer rows
    // than the emptiest without it.
    EXPECT_LT(mostWithHead, fewestWithout);
}

TEST_F(Documents, AFigureOrADateOnOneLineIsMeasuredWithoutItsTextAsWithIt) {
    // Rows lower and higher than a line of their type, cells of one row and of two, figures beside texts that
    // wrap, figures above one another, a figure told to wrap and a date of a least height: each band is as
    // high as when the text of every cell is worked out.
    writeLayout("trial", R"toml(
        extends = "_page"
        page_by = "row"
        [[card]]
        row_height = 3
        rows = ["{數量:n} | {單價:n2} | {購日:words}", "{數量:z} | 甲"]
        [[card]]
        size = 14
        rows = [
          "{數量:z} | {單價:n2}\n{數量:n} | [wrap] {數量:n} | [20mm] {購日:roc}",
          "{品名} | {單價:n} | [shrink] {品名}",
          "[[12mm]] {數量:n} | {購日:dots} | 甲",
          "^ | {購日:month} | 乙",
        ]
    )toml");
    Report report{"trial", numberedItems(30)};
    report.records["a1"] = RowSet({FieldSpec::text("校名", 50)}, {{"青山國民小學"}});
    const paper::Layout layout = paper::loadLayout(report, folder.path());
    const double width = layout.sheet.textWidth();
    std::size_t known = 0, raised = 0;
    for (const paper::Band& band : layout.chapterHead) {
        // The copy loses its ready-made heights: with mostNeeded at infinity its texts have to be
        // worked out, and the result must match that of the band that may skip them.
        paper::Band worked = band;
        for (paper::Cell& cell : worked.cells) {
            known += std::isfinite(cell.mostNeeded);
            cell.mostNeeded = std::numeric_limits<double>::infinity();
        }
        double least = 0;
        for (const paper::Band::Row& row : band.rows) least += row.leastHeight;
        for (std::size_t row = 0; row < report.rows.size(); ++row) {
            const paper::Place place = layout.source->placeOf({row, row + 1});
            EXPECT_EQ(band.height(place, width), worked.height(place, width)) << row;
            raised += band.height(place, width) > least;
        }
    }
    // At least six cells must have a height known ahead, or the comparison above would set like
    // against like.
    EXPECT_GE(known, 6U);
    // A band adds at most one per row, so more than the number of rows means that contents raised
    // at least two bands.
    EXPECT_GT(raised, report.rows.size());
}

TEST_F(Documents, AHundredThousandRowsShowTheirFirstPageWithoutTheOthersBeingPainted) {
    const RowSet items = numberedItems(100'000);
    // The pages are counted on several threads, each of which may read the rows.
    std::atomic<std::size_t> lastRowRead = 0;
    const RowSet watched(items.fields(), items.size(), [&](std::size_t row, std::size_t field) {
        // Keeps the highest row under concurrent reads: a failed exchange reloads seen, so the
        // loop ends once the stored value is at least row.
        for (std::size_t seen = lastRowRead; seen < row && !lastRowRead.compare_exchange_weak(seen, row);) {
        }
        return items.at(row, field);
    });

    const std::clock_t start = std::clock();
    const Document document = print(list, {"", watched});
    // Reset after print, so that the reads made for the count are left out and those for painting
    // remain.
    lastRowRead = 0;
    pictureOf(document, 0);
    // Read just in optimised builds, where the limit below applies to processor time and not to
    // time waited.
    [[maybe_unused]] const std::clock_t spent = std::clock() - start;
#ifdef __OPTIMIZE__
    EXPECT_LT(spent, 3 * CLOCKS_PER_SEC);
#endif
    EXPECT_THAT(lastRowRead.load(), AllOf(testing::Gt(10u), testing::Lt(30u)));
    EXPECT_THAT(document.pageText(document.pageCount() - 1), HasSubstr("合　計 | 5,000,050,000 |"));
}

TEST_F(Documents, WhatTheReportLeavesBesideTheCountIsDoneOnceWhateverFails) {
    const auto failureOf = [&](const std::string& toml, const Report& report) -> std::string {
        try {
            print(toml, report);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    };
    Report report{"", numberedItems(3000)};
    // done is atomic since the work may run on another thread; doneOn can be plain, as it is read
    // after print has returned.
    std::atomic<int> done = 0;
    std::thread::id doneOn;
    report.besidePaging = [&] {
        ++done;
        doneOn = std::this_thread::get_id();
    };
    const Document document = print(list, report);
    EXPECT_EQ(done, 1);
    if (otherThreadsAtHand() > 0) {
        EXPECT_NE(doneOn, std::this_thread::get_id());
    }
    // The document keeps the report without the work, so neither a copy nor another count can run
    // it again.
    EXPECT_FALSE(document.report().besidePaging);
    EXPECT_EQ(Document(document).pageCount(), document.pageCount());
    EXPECT_EQ(done, 1);

    // A layout that fails as it is read, or as the pages are counted.
    const std::string unknownField = R"(extends = "_list"
                                         columns = ["名稱 | {別名} | 5"])";
    const std::string noRoom = list + "head = ['[[205mm]] 頁首']\n";
    EXPECT_THAT(failureOf(noRoom, {"", numberedItems(3)}), HasSubstr("頁首與頁尾已佔滿整頁"));
    for (const std::string& faulty : {unknownField, noRoom}) {
        // The count must come to one for both: the work is neither skipped by an early failure nor
        // run again by a late one.
        done = 0;
        EXPECT_THAT(failureOf(faulty, report), HasSubstr("報表格式「trial」"));
        EXPECT_EQ(done, 1);
    }

    // Its own failure is the document's, and comes first.
    report.besidePaging = [] { throw Error("無法寫入「sql/甲卡.dbf」"); };
    EXPECT_EQ(failureOf(list, report), "無法寫入「sql/甲卡.dbf」");
    // Here the layout fails as well, but the failed write is the one reported.
    EXPECT_EQ(failureOf(noRoom, report), "無法寫入「sql/甲卡.dbf」");
}

}  // namespace
}  // namespace vurevidi::test
