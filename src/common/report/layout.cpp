/*
 * Binds a report to its layout: the merged table of the layout file becomes a sheet and bands of
 * cells. `loadLayout` makes the `Source` first, and `Reader` reads the keys against it in one
 * `Scope`, so that the bands share the definitions under "let". Blocks, lines and seals each pass
 * through a `Grid`, the table through `Columns`; a layout with "labels" takes only the sheet, the
 * title and one face. The captions of the page's bands are measured last, once all are in place.
 */
#include "common/report/layout.h"

#include <algorithm>

#include "common/report/columns.h"
#include "common/report/layout_file.h"

namespace vurevidi::paper {
namespace {

constexpr double gapBetweenBlocks = 2;
constexpr double gapAboveSeals = 3;
/// In millimetres.
constexpr double lowestRuledRow = 1;
/// Long titles may use most of the line that they share with the corner text.
const std::vector<double> cornerLineWidths = {1, 4, 1};

// Upright, the width first; `sheetOf` swaps the two for landscape.
const std::map<std::string, std::vector<double>> paperSizes = {
    {"A3", {297, 420}}, {"A4", {210, 297}}, {"B4", {257, 364}}};

// The count is compared before the minimum is taken, because the minimum of an empty list is
// undefined.
std::vector<double> lengths(const Keys& keys, std::string_view key, std::size_t count) {
    std::vector<double> all = keys.numbers(key);
    if (all.size() != count || std::ranges::min(all) < 0) failOnKey(key);
    return all;
}

// An absent key reads as `otherwise`, so with the default of 0 the key must be written.
double positive(const Keys& keys, std::string_view key, double otherwise = 0) {
    const double number = keys.number(key, otherwise);
    if (!(number > 0)) failOnKey(key);
    return number;
}

Sheet sheetOf(const Keys& keys) {
    std::vector<double> size;
    bool turned = false;
    if (keys.find("paper") && keys.find("paper")->is_string()) {
        const Strings words = split(keys.text("paper"), ' ');
        turned = words.back() == "landscape";
        // "A4 landscape" has two words and "A4" one, so "A4 upright" fails on the count and
        // "landscape" alone on the missing size.
        if (!paperSizes.contains(words[0]) || words.size() != (turned ? 2 : 1)) failOnKey("paper");
        size = paperSizes.at(words[0]);
    } else {
        size = lengths(keys, "paper", 2);
    }
    const std::vector<double> margins = lengths(keys, "margins", 4);
    // The flag serves as an index: A4 turned takes size[1], 297, as its width and size[0], 210, as
    // its height. Two written lengths are never turned. Margins are written top, right, bottom,
    // left.
    const Sheet sheet{size[turned], size[!turned], turned, margins[0], margins[1], margins[2], margins[3]};
    if (sheet.textWidth() <= 0 || sheet.top + sheet.bottom >= sheet.height) failOnKey("margins");
    return sheet;
}

void append(Bands& bands, const Bands& more) {
    bands.insert(bands.end(), more.begin(), more.end());
}

/// Turns the keys of a layout file into bands.
class Reader {
public:
    // Keeps references to both arguments, which must outlive the reader. The bands' formulas go on
    // reading from `source` after the reader is gone.
    Reader(const Keys& keys, const Source& source)
        : keys_(keys),
          sheet_(sheetOf(keys)),
          scope_{&source, std::make_shared<Definitions>(keys.namedTexts("let")), keys.texts("optional")} {}

    void readInto(Layout& layout) const {
        layout.sheet = sheet_;
        std::string title = keys_.text("title");
        // Options in front of the title are cut off and dropped, since the title is kept as a
        // phrase without a style.
        takeOptions(title, "[", "]");
        layout.title = Phrase(title, scope_);
        // Returning here leaves the page's bands and the groups empty, and the keys for them, such
        // as "seals_at", need not be written.
        if (keys_.find("labels")) {
            layout.labels = labels();
            return;
        }
        layout.pageHead = heading();
        append(layout.pageHead, blocks("head", false, 0));
        layout.chapterHead = blocks("card", true, 0);
        layout.chapterFoot = blocks("closing", false, gapBetweenBlocks);
        layout.summary = blocks("summary", false, gapBetweenBlocks);
        layout.pageFoot = blocks("foot", false, gapBetweenBlocks);
        // Comes after the blocks, because assigning them would discard seals already appended.
        // With "page" the foot holds its blocks, then the seals, then the footer lines.
        append(homeOfSeals(layout), seals());
        append(layout.pageFoot, lines("footer", "center", "footer_size", gapBetweenBlocks));
        readTable(layout);
    }

private:
    double typeSize(std::string_view key) const { return positive(keys_, key) * millimetresPerPoint; }

    Grid plainGrid() const { return {.typeSize = typeSize("size"), .width = sheet_.textWidth()}; }

    // One row for each text, and no bands to fill if the key is absent; the size under `sizeKey`
    // is required even then.
    Bands lines(std::string_view key, const std::string& options, std::string_view sizeKey,
                double gap = 0) const {
        const Strings written = keys_.texts(key);
        const Grid grid{.rows = {written.begin(), written.end()},
                        .options = options,
                        .typeSize = typeSize(sizeKey),
                        .gapAbove = gap,
                        .width = sheet_.textWidth()};
        return grid.bands(scope_);
    }

    Bands heading() const {
        Grid unitLine = plainGrid();
        unitLine.widths = cornerLineWidths;
        // Built from cells and not from one written row, so a `|` in the unit or corner text does
        // not divide the line. The blank first cell is as wide as the corner, which keeps the unit
        // in the middle of the page: of 180 mm they take 30, 120 and 30.
        unitLine.rows = {Strings{"", keys_.text("unit"), "[right top shrink]" + keys_.text("corner")}};
        Band top = unitLine.whole(scope_);
        Style& unit = top.cells[1].style;
        // Replaces the whole style, so whatever the grid gave this cell is lost and members not
        // named here return to their defaults.
        unit = {.typeSize = typeSize("unit_size"), .align = Align::Centre, .fit = Fit::Shrink};

        Bands bands{top};
        append(bands, lines("title", "center bold shrink", "title_size"));
        append(bands, lines("subtitle", "center", "subtitle_size"));
        append(bands, lines("info", "", "size"));
        return bands;
    }

    // Reads one block. What it leaves out comes from the caller (`ruled`, `gap`) or from the
    // layout's own "size" and "row_height".
    Grid gridOf(const toml::table& table, bool ruled, double gap, double width) const {
        const Keys block(table, {"widths", "rows", "ruled", "size", "row_height", "gap", "style", "when"});
        const Strings rows = block.texts("rows");
        Grid grid{.widths = block.numbers("widths"), .rows = {rows.begin(), rows.end()}};
        if (std::ranges::any_of(grid.widths, [](double width) { return width <= 0; })) failOnKey("widths");
        grid.ruled = block.flag("ruled", ruled);
        grid.options = block.text("style");
        grid.captionOptions = grid.ruled ? "center shade" : "";
        grid.typeSize = positive(block, "size", keys_.number("size")) * millimetresPerPoint;
        // Only ruled blocks inherit the layout's row height; others get 0 unless they write one.
        grid.rowHeight = block.number("row_height", grid.ruled ? keys_.number("row_height") : 0);
        grid.gapAbove = block.number("gap", gap);
        grid.condition = block.text("when");
        grid.width = width;
        return grid;
    }

    /// A key holds a block, a list of blocks, or just the rows of one.
    Bands blocks(std::string_view key, bool ruled, double gap) const {
        const toml::node* node = keys_.find(key);
        // A bare text or list of texts is wrapped as the "rows" of a new block, so `foot = "a |
        // b"` reads like a block with that single row. A list that mixes texts and tables also
        // comes here and fails on "rows".
        if (node && !node->is_table() && !node->is_array_of_tables()) {
            toml::table block;
            node->visit([&](const auto& rows) { block.insert("rows", rows); });
            return gridOf(block, ruled, gap, sheet_.textWidth()).bands(scope_);
        }
        Bands bands;
        for (const toml::table* block : keys_.tables(key))
            append(bands, gridOf(*block, ruled, gap, sheet_.textWidth()).bands(scope_));
        return bands;
    }

    Bands& homeOfSeals(Layout& layout) const {
        const std::string at = keys_.text("seals_at");
        // Checked even if there are no seals, and a blank is refused too, so each layout without
        // labels must write this key.
        if (at != "end" && at != "group" && at != "page") failOnKey("seals_at");
        return at == "end" ? layout.summary : at == "group" ? layout.chapterFoot : layout.pageFoot;
    }

    Bands seals() const {
        Strings captions = keys_.texts("seals");
        // A caption that comes out empty at this place is dropped before the grid is made, and the
        // others share the width: of four captions with one empty, each remaining one gets a
        // third.
        const Place start = scope_.source->placeOf(scope_.source->allRows());
        std::erase_if(captions,
                      [&](const std::string& seal) { return Phrase(seal, scope_).textAt(start).empty(); });
        if (captions.empty()) return {};

        Grid grid = plainGrid();
        grid.ruled = keys_.flag("seals_boxed");
        grid.condition = keys_.text("seals_when");
        grid.gapAbove = grid.ruled ? 0 : gapAboveSeals;
        // The captions above, and below them as many blank cells.
        grid.rows = {captions, Strings(captions.size())};
        grid.rows[0].options = grid.ruled ? "center shade" : "left top";
        Band band = grid.whole(scope_);
        band.setOff = grid.ruled;
        // Relies on `whole` keeping both rows in one band. The height is required only if a
        // caption is left.
        band.rows[1].leastHeight = positive(keys_, "seals_height");
        return {band};
    }

    // Without "columns" the keys of the table are not read, but groups are still added, with their
    // keys and page breaks and no bands.
    void readTable(Layout& layout) const {
        std::optional<Columns> columns;
        if (const Strings written = keys_.texts("columns"); !written.empty()) {
            Grid look = plainGrid();
            // The page is filled with blank rows of this height.
            look.rowHeight = positive(keys_, "row_height");
            // Stricter than `positive`: 0.5 is above zero, yet refused.
            if (look.rowHeight < lowestRuledRow) failOnKey("row_height");
            columns.emplace(written, look, scope_);
            const Strings rows = keys_.texts("rows");
            // Written rows make the table a statement, and they then replace the detail made from
            // the columns.
            layout.isStatement = !rows.empty();
            layout.fillsPage = keys_.flag("fill");
            layout.columnHeads = columns->heads();
            layout.detail = layout.isStatement ? columns->statement(rows) : columns->detail();
            layout.blankRow = columns->blankRow();
            layout.total = columns->total(keys_.text("total"));
        }
        const auto addGroup = [&](const std::string& by, bool page, const std::string& head,
                                  const std::string& total) {
            layout.groups.push_back({compileList(by, scope_), page,
                                     columns ? columns->heading(head) : Bands(),
                                     columns ? columns->total(total) : Bands()});
        };
        // Added before the groups of the list because the outermost group must stand first.
        if (!keys_.text("page_by").empty())
            addGroup(keys_.text("page_by"), true, "", keys_.text("page_total"));
        for (const toml::table* table : keys_.tables("groups")) {
            const Keys group(*table, {"by", "page", "head", "total"});
            addGroup(group.text("by"), group.flag("page"), group.text("head"), group.text("total"));
        }
    }

    // Neither an absent key nor a list of two tables will do; a list of one will.
    const toml::table& onlyTable(std::string_view key) const {
        const auto tables = keys_.tables(key);
        if (tables.size() != 1) failOnKey(key);
        return *tables[0];
    }

    Labels labels() const {
        const Keys stock(onlyTable("labels"), {"across", "down", "size", "gap", "padding"});
        const std::vector<double> size = lengths(stock, "size", 2), gap = lengths(stock, "gap", 2);
        // Counts are read as numbers and cut to whole ones below, so 2.5 across gives 2. Testing
        // for at least 1 keeps the result from being zero or negative.
        if (stock.number("across") < 1 || stock.number("down") < 1) failOnKey("labels");
        const double padding = stock.number("padding");
        // The padding lies on both sides: a label of 60 by 30 refuses 15, as 2 * 15 leaves no
        // height. A label without width or height fails here as well, even with no padding.
        if (padding < 0 || 2 * padding >= std::min(size[0], size[1])) failOnKey("padding");
        // The face is laid out within the padding, so its width is that of the label less both
        // sides.
        Grid face = gridOf(onlyTable("label"), false, 0, size[0] - 2 * padding);
        // Drops any row height that `gridOf` took from the block or the layout.
        face.rowHeight = 0;
        return {std::size_t(stock.number("across")),
                std::size_t(stock.number("down")),
                size[0],
                size[1],
                gap[0],
                gap[1],
                padding,
                face.whole(scope_)};
    }

    const Keys& keys_;
    Sheet sheet_;
    Scope scope_;
};

}  // namespace

Layout loadLayout(Report report, const Path& paperFolder) {
    // `keys` only refers to this table, so it must live until the reader is done. The layout's
    // name is read here, before the report is moved away.
    const toml::table file = readLayoutFile(report.layout, paperFolder);
    const Keys keys(
        file, {"paper",       "margins",    "size",        "unit_size",    "title_size", "subtitle_size",
               "footer_size", "row_height", "let",         "optional",     "unit",       "corner",
               "title",       "subtitle",   "info",        "head",         "card",       "columns",
               "rows",        "link",       "groups",      "page_by",      "page_total", "total",
               "fill",        "closing",    "summary",     "foot",         "footer",     "seals",
               "seals_at",    "seals_when", "seals_boxed", "seals_height", "labels",     "label"});
    // The source lives on the heap and is owned by the layout, so the pointers and references that
    // formulas hold to it stay valid when the layout is moved.
    Layout layout{std::make_unique<const Source>(std::move(report), keys.texts("link"))};
    Reader(keys, *layout.source).readInto(layout);
    const double width = layout.sheet.textWidth();
    // Each list of bands in `Layout` that needs its captions measured has to be named here; those
    // of the groups follow below.
    for (Bands* bands :
         {&layout.pageHead, &layout.pageFoot, &layout.chapterHead, &layout.chapterFoot, &layout.summary,
          &layout.columnHeads, &layout.detail, &layout.blankRow, &layout.total}) {
        for (Band& band : *bands) band.measureCaptions(width);
    }
    for (Group& group : layout.groups) {
        for (Band& band : group.head) band.measureCaptions(width);
        for (Band& band : group.total) band.measureCaptions(width);
    }
    return layout;
}

}  // namespace vurevidi::paper
