/*
 * Turns a workbook into the bytes of an .xlsx file with a single sheet, through libxlsxwriter. The
 * last function makes a temporary folder, has layout, page setup and cells put into the library's
 * workbook, closes that to write the file, and reads the file back before the folder goes. Rows
 * and columns of cells and merges count from 1 in the book and from 0 in the library, hence the
 * subtractions.
 */
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>

#include "common/sheet/cell_number.h"
#include "common/sheet/workbook.h"
#include "common/table/files.h"

namespace vurevidi {
namespace {

constexpr std::uint8_t paperA4 = 9;
constexpr double sideMarginInches = 0.5, endMarginInches = 0.4;
/// A spreadsheet program refuses a sheet that has more.
constexpr std::size_t mostPageBreaks = LXW_BREAKS_MAX;

void check(lxw_error outcome) {
    if (outcome != LXW_NO_ERROR) throw Error(std::string("無法產生活頁簿：") + lxw_strerror(outcome));
}

/// The library writes only to files, so it gets a folder that no one else can enter.
class PrivateFolder {
public:
    PrivateFolder() {
        namespace fs = std::filesystem;
        std::error_code failure;
        std::random_device random;
        path_ = fs::temp_directory_path(failure) / ("vurevidi-" + std::to_string(random()));
        // For a folder that already exists, create_directory returns false without an error, so a
        // name that is taken is refused rather than shared.
        if (failure || !fs::create_directory(path_, failure)) {
            throw Error("無法建立暫存目錄「" + path_.string() + "」。");
        }
        fs::permissions(path_, fs::perms::owner_all, failure);
    }
    // The overload with an error code is used because an exception out of a destructor would end
    // the program.
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

void describe(lxw_format* format, const CellLook& look) {
    // Both arrays are indexed by the enumerators' own numbers, so their order has to follow that
    // of the enums.
    constexpr std::array alignments{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    constexpr std::array lines{LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM};
    const CellStyle& style = look.style;
    format_set_font_name(format, Workbook::fontName);
    format_set_font_size(format, style.points());
    if (style.bold) format_set_bold(format);
    if (style.wrap) format_set_text_wrap(format);
    if (style.shrink) format_set_shrink(format);
    if (!style.format.empty()) format_set_num_format(format, style.format.c_str());
    format_set_align(format, alignments[int(style.align)]);
    // The library keeps horizontal and vertical alignment apart, so this call leaves the one
    // before it in force.
    format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    format_set_left(format, lines[int(look.left)]);
    format_set_top(format, lines[int(look.top)]);
    format_set_bottom(format, lines[int(look.bottom)]);
    format_set_right(format, lines[int(look.right)]);
}

void writeCells(const Workbook& book, lxw_workbook* file, lxw_worksheet* sheet) {
    // Column widths are measured in the font of the file's first format.
    describe(STAILQ_FIRST(file->formats), {});
    std::vector<lxw_format*> formats;
    for (const CellLook& look : book.looks()) describe(formats.emplace_back(workbook_add_format(file)), look);

    // Merging writes into every cell of the range, so it comes before the cells, whose values and
    // looks it would otherwise overwrite. It takes the first look, so a book with merges needs at
    // least one.
    for (const auto& [top, left, bottom, right] : book.merges()) {
        check(worksheet_merge_range(sheet, top - 1, left - 1, bottom - 1, right - 1, "", formats.front()));
    }
    book.forEachCell([&](int row, int column, const Value& value, std::size_t look) {
        if (value.isText()) {
            check(worksheet_write_string(sheet, row - 1, column - 1, value.text().utf8().c_str(),
                                         formats[look]));
        } else {
            const double number = value.isDate() ? cellNumber(value.date()) : cellNumber(value.number());
            check(worksheet_write_number(sheet, row - 1, column - 1, number, formats[look]));
        }
    });
}

void writeLayout(const Workbook& book, lxw_worksheet* sheet) {
    for (lxw_col_t column = 0; column < book.widths().size(); ++column) {
        check(worksheet_set_column(sheet, column, column, book.widths()[column], nullptr));
    }
    for (const auto& [row, points] : book.heights())
        check(worksheet_set_row(sheet, row - 1, points, nullptr));

    std::vector<lxw_row_t> breaks;
    for (const int row : book.pageBreaks()) {
        // A row here is the first of its page, while the library wants the number of rows above
        // the break: row 21 gives 20. Row 1 would give 0, which ends the list.
        if (row > 1 && breaks.size() < mostPageBreaks) breaks.push_back(row - 1);
    }
    breaks.push_back(0);
    check(worksheet_set_h_pagebreaks(sheet, breaks.data()));
}

/// A fixed scale would push the last column onto a page of its own where a wider font stands in for ours. So
/// every sheet is fitted to the paper's width, and a scale is reached through the margins.
double sideMarginOf(const Workbook& book) {
    constexpr double shortSideInches = 8.27, longSideInches = 11.69, digitInches = 1.0 / 12;
    if (book.setup.printScale == 0) return sideMarginInches;
    const double digits = std::accumulate(book.widths().begin(), book.widths().end(), 0.0);
    // Widths that add up to 48 digits at scale 100 print 4 inches wide; on upright paper that
    // leaves (8.27 - 4) / 2 = 2.135 inches at each side.
    const double printed = digits * digitInches * book.setup.printScale / 100;
    return std::max(sideMarginInches,
                    ((book.setup.landscape ? longSideInches : shortSideInches) - printed) / 2);
}

void writePageSetup(const Workbook& book, lxw_worksheet* sheet) {
    worksheet_set_paper(sheet, paperA4);
    if (book.setup.landscape) worksheet_set_landscape(sheet);
    const double sideMargin = sideMarginOf(book);
    worksheet_set_margins(sheet, sideMargin, sideMargin, endMarginInches, endMarginInches);
    // One page wide, and 0 for as many pages down as the rows need.
    worksheet_fit_to_pages(sheet, 1, 0);
    // Otherwise the blanks that fill a text would count towards the width.
    if (const int lastColumn = book.lastColumnReached(); lastColumn > 0)
        check(worksheet_print_area(sheet, 0, 0, book.lastRow() - 1, lastColumn - 1));
    worksheet_set_zoom(sheet, book.setup.zoom);
}

}  // namespace

std::string xlsxBytes(const Workbook& book) {
    const PrivateFolder folder;
    const Path path = folder.path() / "book.xlsx";
    std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> file(workbook_new(path.string().c_str()),
                                                                lxw_workbook_free);
    lxw_worksheet* sheet = file ? workbook_add_worksheet(file.get(), nullptr) : nullptr;
    if (!sheet) check(LXW_ERROR_MEMORY_MALLOC_FAILED);
    writeLayout(book, sheet);
    writePageSetup(book, sheet);
    writeCells(book, file.get(), sheet);
    // Closing writes the file and frees the workbook even when it fails, so the pointer is
    // released first; otherwise it would be freed twice.
    check(workbook_close(file.release()));
    return disk().read(path);
}

}  // namespace vurevidi
