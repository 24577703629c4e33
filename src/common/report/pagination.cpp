#include "common/report/pagination.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

namespace vurevidi::paper {
namespace {

/// Between the page head and what follows it.
constexpr double gapBelowHead = 1.5;
constexpr double slack = 1e-6;

enum class Role { Free, ColumnHeads, Heading, Entry, Subtotal, Total, Closing };

/// A measured band that waits for its page.
struct Piece {
    const Band* band;
    Place place;
    double height;
    Role role;

    double extent() const { return band->gapAbove + height; }
    bool isInTable() const { return role != Role::Free && role != Role::Closing; }
    /// Blank rows go before these.
    bool endsChapter() const { return role == Role::Total || role == Role::Closing; }
};

using Pieces = std::vector<Piece>;
using PieceSpan = std::span<const Piece>;

double extentOf(PieceSpan pieces) {
    double extent = 0;
    for (const Piece& piece : pieces) extent += piece.extent();
    return extent;
}

/// A head never ends a page, and totals and seals never begin one.
bool mayBreakBetween(const Piece& above, const Piece& below) {
    if (above.role == Role::ColumnHeads || above.role == Role::Heading) return false;
    return below.role != Role::Subtotal && !below.endsChapter();
}

/// How many of the pieces go on a page with so much room: at least one.
std::size_t countFitting(PieceSpan pieces, double room) {
    std::size_t fitting = 0, atLastBreak = 0;
    for (; fitting < pieces.size(); ++fitting) {
        if (fitting > 0 && mayBreakBetween(pieces[fitting - 1], pieces[fitting])) atLastBreak = fitting;
        room -= pieces[fitting].extent();
        if (room < -slack) break;
    }
    if (fitting == pieces.size()) return fitting;
    if (atLastBreak) return atLastBreak;
    const std::size_t least = pieces[0].role == Role::ColumnHeads ? 2 : 1;
    return std::clamp(fitting, std::min(least, pieces.size()), pieces.size());
}

class Paginator {
public:
    explicit Paginator(const Layout& layout) : layout_(layout), source_(*layout.source) {}

    std::vector<Page> pages() && {
        const Range rows = source_.allRows();
        addGroups(0, rows);
        measure(body_, layout_.total, source_.placeOf(rows), Role::Total);
        endChapter(rows.end);
        return std::move(pages_);
    }

private:
    void measure(Pieces& pieces, const Bands& bands, const Place& place, Role role) const {
        for (const Band& band : bands) {
            const double height = band.height(place, layout_.sheet.textWidth());
            if (height > 0) pieces.push_back({&band, place, height, role});
        }
    }

    std::size_t endOfGroup(const Group& group, Range rows) const {
        const auto keyAt = [&](std::size_t row) {
            std::vector<Value> key;
            for (const Expression& part : group.keys)
                key.push_back(part.valueAt(source_.placeOf({row, row + 1})));
            return key;
        };
        if (rows.size() == 0) return rows.end;
        const std::vector<Value> key = keyAt(rows.first);
        std::size_t end = rows.first + 1;
        while (end < rows.end && keyAt(end) == key) ++end;
        return end;
    }

    void addGroups(std::size_t level, Range rows) {
        if (level == layout_.groups.size()) return addEntries(rows);
        const Group& group = layout_.groups[level];
        Range members{rows.first, rows.first};
        do {
            members = {members.end, endOfGroup(group, {members.end, rows.end})};
            if (group.breaksPage && members.first > rows.first) endChapter(members.first);
            const Place place = source_.placeOf(members);
            if (members.size()) measure(body_, group.head, place, Role::Heading);
            addGroups(level + 1, members);
            const bool repeatsTotal = members.size() == source_.allRows().size() && !layout_.total.empty() &&
                                      (group.breaksPage || members.size() == 0);
            if (!repeatsTotal)
                measure(body_, group.total, place, group.breaksPage ? Role::Total : Role::Subtotal);
        } while (members.end < rows.end);
    }

    void addEntries(Range rows) {
        const Range entries = source_.entriesOf(rows);
        for (std::size_t entry = entries.first; entry < entries.end; ++entry) {
            measure(body_, layout_.detail, source_.placeOfEntry(entry, entries), Role::Entry);
        }
        if (entries.size() == 0) {
            measure(body_, layout_.isStatement ? layout_.detail : layout_.blankRow, source_.placeOf(rows),
                    Role::Entry);
        }
    }

    void endChapter(std::size_t endRow) {
        Place chapter = source_.placeOf({std::exchange(chapterStart_, endRow), endRow});
        Pieces pieces;
        measure(pieces, layout_.chapterHead, chapter, Role::Free);
        measure(pieces, layout_.columnHeads, chapter, Role::ColumnHeads);
        pieces.insert(pieces.end(), body_.begin(), body_.end());
        body_.clear();
        measure(pieces, layout_.chapterFoot, chapter, Role::Closing);
        if (endRow == source_.allRows().end) {
            measure(pieces, layout_.summary, source_.placeOf(source_.allRows()), Role::Closing);
        }

        const std::size_t firstPage = pages_.size();
        PieceSpan rest = pieces;
        do {
            chapter.numbers.page = int(pages_.size()) + 1;
            ++chapter.numbers.groupPage;
            rest = rest.subspan(addPage(rest, chapter));
        } while (!rest.empty());
        for (std::size_t page = firstPage; page < pages_.size(); ++page) {
            pages_[page].numbers = {.groupPage = int(page - firstPage) + 1,
                                    .groupPages = int(pages_.size() - firstPage)};
        }
    }

    /// Returns how many of the pieces the page took.
    std::size_t addPage(PieceSpan waiting, Place place) {
        // The page's head and foot show its first row and add up the whole chapter.
        if (!waiting.empty() && waiting[0].role != Role::Total && waiting[0].role != Role::Closing) {
            place.row = waiting[0].place.row;
        }
        Pieces head, repeated, foot;
        measure(head, layout_.pageHead, place, Role::Free);
        measure(foot, layout_.pageFoot, place, Role::Free);
        if (!waiting.empty() && waiting[0].isInTable() && waiting[0].role != Role::ColumnHeads) {
            measure(repeated, layout_.columnHeads, place, Role::ColumnHeads);
        }
        const Sheet& sheet = layout_.sheet;
        const double bodyTop = sheet.top + extentOf(head) + (head.empty() ? 0 : gapBelowHead);
        const double footTop = sheet.height - sheet.bottom - extentOf(foot);
        const double room = footTop - bodyTop - extentOf(repeated);
        if (room <= 0) throw Error("頁首與頁尾已佔滿整頁");

        const std::size_t taken = waiting.empty() ? 0 : countFitting(waiting, room);
        Pieces body(waiting.begin(), waiting.begin() + long(taken));
        const double spare = room - extentOf(body);
        if (spare < 0) squeeze(body.back(), -spare);
        if (spare > 0 && layout_.fillsPage) fill(body, spare);
        body.insert(body.begin(), repeated.begin(), repeated.end());

        pages_.emplace_back();
        stack(head, sheet.top);
        stack(body, bodyTop);
        stack(foot, footTop);
        return taken;
    }

    /// A band taller than a page gets the page, and its text is drawn smaller.
    static void squeeze(Piece& piece, double excess) {
        piece.height -= excess;
        if (piece.height <= 0) throw Error("頁面容不下任何一列");
    }

    void fill(Pieces& body, double spare) const {
        const auto end = std::ranges::find_if(body, &Piece::endsChapter);
        if (end == body.begin() || !std::prev(end)->isInTable()) return;
        const Band& blank = layout_.blankRow[0];
        const double count = std::floor(spare / blank.rows[0].leastHeight);
        if (count == 0) {
            const double share = spare / double(end - body.begin());
            for (Piece& piece : std::span(body.begin(), end)) piece.height += share;
        } else {
            body.insert(end, std::size_t(count), {&blank, {}, spare / count, Role::Entry});
        }
    }

    void stack(PieceSpan pieces, double top) {
        for (const Piece& piece : pieces) {
            const Area area{layout_.sheet.left, top + piece.band->gapAbove, layout_.sheet.textWidth(),
                            piece.height};
            pages_.back().bands.push_back({piece.band, piece.place, area});
            top += piece.extent();
        }
    }

    const Layout& layout_;
    const Source& source_;
    std::vector<Page> pages_;
    Pieces body_;
    std::size_t chapterStart_ = 0;
};

std::vector<Page> labelPages(const Layout& layout) {
    const Labels& labels = *layout.labels;
    const Range rows = layout.source->allRows();
    const std::size_t perPage = labels.across * labels.down;
    std::vector<Page> pages(std::max<std::size_t>(1, (rows.size() + perPage - 1) / perPage));
    for (std::size_t row = 0; row < rows.end; ++row) {
        const Place place = layout.source->placeOfEntry(row, rows);
        if (!labels.face.condition.holdsAt(place)) continue;
        const double across = double(row % labels.across), down = double(row % perPage / labels.across);
        const Area area{layout.sheet.left + across * (labels.width + labels.gapAcross) + labels.padding,
                        layout.sheet.top + down * (labels.height + labels.gapDown) + labels.padding,
                        labels.width - 2 * labels.padding, labels.height - 2 * labels.padding};
        pages[row / perPage].bands.push_back({&labels.face, place, area});
    }
    return pages;
}

}  // namespace

std::vector<Page> paginate(const Layout& layout) {
    std::vector<Page> pages = layout.labels ? labelPages(layout) : Paginator(layout).pages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        pages[page].numbers.page = int(page) + 1;
        pages[page].numbers.pages = int(pages.size());
    }
    return pages;
}

std::vector<PlacedCell> cellsOf(const PlacedBand& placed, const PageNumbers& numbers) {
    Place place = placed.place;
    place.numbers = numbers;
    const Area& area = placed.area;
    const std::vector<double> heights = placed.band->rowHeights(place, area.width);
    std::vector<double> tops(heights.size() + 1);
    std::partial_sum(heights.begin(), heights.end(), tops.begin() + 1);
    const double stretch = area.height / tops.back();

    std::vector<PlacedCell> cells;
    for (const Cell& cell : placed.band->cells) {
        if (heights[cell.firstRow] == 0) continue;
        const double top = tops[cell.firstRow] * stretch, bottom = tops[cell.lastRow + 1] * stretch;
        cells.push_back({&cell,
                         cell.phrase.textAt(place),
                         {area.left + cell.left * area.width, area.top + top,
                          (cell.right - cell.left) * area.width, bottom - top}});
    }
    return cells;
}

}  // namespace vurevidi::paper
