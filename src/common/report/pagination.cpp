#include "common/report/pagination.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "common/value/threads.h"

namespace vurevidi::paper {
namespace {

/// Between the page head and what follows it.
constexpr double gapBelowHead = 1.5;
constexpr double slack = 1e-6;
/// The height of a piece that is noted but not yet measured.
constexpr double unmeasured = -1;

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

/// The group at each level that holds the rows in hand, outermost first.
struct Frame {
    Range rows, members;
};

/// Where a chapter begins, so that the pages can be laid out again from there.
struct Resumption {
    std::vector<Frame> frames;
    std::size_t chapterStart = 0;
    int firstPage = 0;
};

/// The measured pieces of a chapter and where each of its pages begins among them.
struct Chapter {
    Place place;
    Pieces pieces;
    std::vector<std::size_t> pageStarts;
    int firstPage = 0;

    int pageCount() const { return int(pageStarts.size()); }
};

/// How often the rows of one long group are counted aloud.
constexpr std::size_t rowsPerStep = 1024;

/// Thrown, and caught in `Paginator::chaptersFrom`, once the chapters asked for are laid out.
struct Enough {};

/// The heights of a list of bands, or nothing for a band that is still to be measured.
using Heights = std::vector<std::optional<double>>;

/// The bands around a page's pieces: its head, its foot and the column heads that it repeats.
struct Surround {
    Heights head, foot, repeated;
};

/// A chapter whose pieces are noted but not yet measured, with what is needed to resume after it.
struct Waiting {
    Chapter chapter;
    std::size_t endRow;
    std::vector<Frame> frames;
    std::exception_ptr failure;
    /// Those of its first page, measured before its number was known: all but the bands that read it.
    Surround firstPage;
};

/// While counting, the pieces are measured in batches of about this many.
constexpr std::size_t piecesPerBatch = std::size_t(1) << 17;
/// Fewer than this many pieces a thread are not worth the thread.
constexpr std::size_t piecesPerThread = 512;
/// A thread measures at most this many pieces of one chapter at a time, and takes stretches of about twice
/// as many pieces in all, or this many of the other chapters, at a time: a batch's stretches are few enough
/// for the threads to want small takes to end together.
constexpr std::size_t piecesPerStretch = 256;
constexpr std::size_t piecesPerTake = 2 * piecesPerStretch, chaptersPerTake = 16;

class Paginator {
public:
    explicit Paginator(const Layout& layout) : layout_(layout), source_(*layout.source) {
        frames_.reserve(layout.groups.size());
    }

    /// Counts the pages, noting a resumption at the first chapter that begins after each `stretch` pages. A
    /// chapter of more pages than that is kept in `longChapters`.
    std::vector<Resumption> count(int stretch, int& pages, std::vector<Chapter>& longChapters,
                                  const StepsDone& rowsDone) && {
        stretch_ = stretch;
        rowsDone_ = rowsDone;
        resumptions_.push_back({});
        defers_ = true;
        run();
        pageWaiting();
        pageMeasured();
        pages = pageCount_;
        longChapters = std::move(kept_);
        return std::move(resumptions_);
    }

    /// The chapters from `from` on that begin before page `end` (counted from 0).
    std::vector<Chapter> chaptersFrom(const Resumption& from, int end) && {
        keptEnd_ = end;
        frames_ = from.frames;
        chapterStart_ = from.chapterStart;
        pageCount_ = from.firstPage;
        try {
            if (frames_.empty()) {
                run();
                return std::move(kept_);
            }
            // Right after the chapter's start the innermost group goes on with its head; those around it are
            // between two of their members.
            const std::size_t innermost = frames_.size() - 1;
            for (std::size_t level = innermost + 1; level-- > 0;) {
                addMembers(level, level == innermost ? Step::Head : Step::Total);
                frames_.pop_back();
            }
            finish();
        } catch (const Enough&) {
        }
        return std::move(kept_);
    }

    /// Lays out one page of a chapter that this layout measured.
    Page compose(const Chapter& chapter, int page, int pages) const {
        Place place = chapter.place;
        const int inChapter = page - chapter.firstPage;
        place.numbers.page = page + 1;
        place.numbers.groupPage += inChapter + 1;
        const std::size_t start = chapter.pageStarts.at(std::size_t(inChapter));
        Page composed;
        addPage(PieceSpan(chapter.pieces).subspan(start), place, &composed);
        composed.numbers = {
            .page = page + 1, .pages = pages, .groupPage = inChapter + 1, .groupPages = chapter.pageCount()};
        return composed;
    }

private:
    enum class Step { Advance, Head, Total };

    void run() {
        addGroups(0, source_.allRows());
        finish();
    }

    void finish() {
        const Range rows = source_.allRows();
        note(body_, layout_.total, source_.placeOf(rows), Role::Total);
        endChapter(rows.end);
    }

    void measure(Pieces& pieces, const Bands& bands, const Place& place, Role role) const {
        for (const Band& band : bands) {
            const double height = band.height(place, layout_.sheet.textWidth());
            if (height > 0) pieces.push_back({&band, place, height, role});
        }
    }

    /// Measures the bands now, or, while counting, notes them to be measured with the chapters that wait.
    void note(Pieces& pieces, const Bands& bands, const Place& place, Role role) const {
        if (!defers_) return measure(pieces, bands, place, role);
        for (const Band& band : bands) pieces.push_back({&band, place, unmeasured, role});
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
        frames_.push_back({rows, {rows.first, rows.first}});
        addMembers(level, Step::Advance);
        frames_.pop_back();
    }

    /// Each member of the group at `level` in turn, starting at `step` of the one in hand.
    void addMembers(std::size_t level, Step step) {
        const Group& group = layout_.groups[level];
        for (;; step = Step::Advance) {
            const Range rows = frames_[level].rows;
            if (step == Step::Advance) {
                const Range previous = frames_[level].members;
                frames_[level].members = {previous.end, endOfGroup(group, {previous.end, rows.end})};
                if (group.breaksPage && frames_[level].members.first > rows.first)
                    endChapter(frames_[level].members.first);
            }
            const Range members = frames_[level].members;
            const Place place = source_.placeOf(members);
            if (step != Step::Total) {
                if (members.size()) note(body_, group.head, place, Role::Heading);
                addGroups(level + 1, members);
            }
            const bool repeatsTotal = members.size() == source_.allRows().size() && !layout_.total.empty() &&
                                      (group.breaksPage || members.size() == 0);
            if (!repeatsTotal)
                note(body_, group.total, place, group.breaksPage ? Role::Total : Role::Subtotal);
            if (members.end >= rows.end) return;
        }
    }

    void addEntries(Range rows) {
        if (rowsDone_) rowsDone_(rows.first, source_.allRows().size());
        const Range entries = source_.entriesOf(rows);
        for (std::size_t entry = entries.first; entry < entries.end; ++entry) {
            if (rowsDone_ && entry % rowsPerStep == 0)
                rowsDone_(source_.placeOfEntry(entry, entries).row, source_.allRows().size());
            note(body_, layout_.detail, source_.placeOfEntry(entry, entries), Role::Entry);
        }
        if (entries.size() == 0) {
            note(body_, layout_.isStatement ? layout_.detail : layout_.blankRow, source_.placeOf(rows),
                 Role::Entry);
        }
    }

    void endChapter(std::size_t endRow) {
        Chapter chapter{.place = source_.placeOf({std::exchange(chapterStart_, endRow), endRow})};
        Pieces& pieces = chapter.pieces;
        const bool isLast = endRow == source_.allRows().end;
        pieces.reserve(layout_.chapterHead.size() + layout_.columnHeads.size() + body_.size() +
                       layout_.chapterFoot.size() + (isLast ? layout_.summary.size() : 0));
        note(pieces, layout_.chapterHead, chapter.place, Role::Free);
        note(pieces, layout_.columnHeads, chapter.place, Role::ColumnHeads);
        pieces.insert(pieces.end(), body_.begin(), body_.end());
        body_.clear();
        note(pieces, layout_.chapterFoot, chapter.place, Role::Closing);
        if (isLast) {
            note(pieces, layout_.summary, source_.placeOf(source_.allRows()), Role::Closing);
        }
        if (!defers_) return pageChapter(std::move(chapter), endRow, frames_);
        waitingPieces_ += pieces.size();
        waiting_.push_back({std::move(chapter), endRow, frames_});
        if (waitingPieces_ >= piecesPerBatch) pageWaiting();
    }

    /// Measures the waiting chapters on several threads, while this one breaks those measured before into
    /// pages in their order.
    void pageWaiting() {
        measureOnThreads(waiting_, [this] { pageMeasured(); });
        measured_ = std::exchange(waiting_, {});
        waitingPieces_ = 0;
    }

    void pageMeasured() {
        for (Waiting& waiting : measured_) {
            if (waiting.failure) std::rethrow_exception(waiting.failure);
            pageChapter(std::move(waiting.chapter), waiting.endRow, waiting.frames, &waiting.firstPage);
        }
        measured_.clear();
    }

    void pageChapter(Chapter chapter, std::size_t endRow, const std::vector<Frame>& frames,
                     const Surround* firstPage = nullptr) {
        chapter.firstPage = pageCount_;
        const Pieces& pieces = chapter.pieces;
        Place place = chapter.place;
        std::size_t start = 0;
        do {
            place.numbers.page = pageCount_ + 1;
            ++place.numbers.groupPage;
            chapter.pageStarts.push_back(start);
            start +=
                addPage(PieceSpan(pieces).subspan(start), place, nullptr, start == 0 ? firstPage : nullptr);
            ++pageCount_;
        } while (start < pieces.size());

        if (keptEnd_ >= 0) {
            kept_.push_back(std::move(chapter));
            if (pageCount_ >= keptEnd_) throw Enough{};
            return;
        }
        // Laid out again, a long chapter would be measured whole for each stretch of its pages.
        if (chapter.pageCount() >= stretch_) kept_.push_back(std::move(chapter));
        if (endRow < source_.allRows().end && pageCount_ - resumptions_.back().firstPage >= stretch_)
            resumptions_.push_back({frames, endRow, pageCount_});
    }

    /// The pieces are measured a stretch at a time, each on one thread, so that a long chapter is shared out
    /// too; then each chapter gets the bands around its first page, on the thread of its stretch when it has
    /// only one. The calling thread first does `meanwhile`, which reads none of the chapters.
    void measureOnThreads(std::vector<Waiting>& waiting, const std::function<void()>& meanwhile) {
        struct Stretch {
            Waiting* chapter;
            std::size_t first, end;
            std::exception_ptr failure;
        };
        std::vector<Stretch> stretches;
        std::vector<Waiting*> others;
        for (Waiting& chapter : waiting) {
            const std::size_t size = chapter.chapter.pieces.size();
            if (!hasOneStretch(chapter)) others.push_back(&chapter);
            for (std::size_t first = 0; first < size; first += piecesPerStretch)
                stretches.push_back({&chapter, first, std::min(size, first + piecesPerStretch)});
        }
        const double width = layout_.sheet.textWidth();
        const std::size_t stretchesPerTake = std::max<std::size_t>(
            1, piecesPerTake * stretches.size() / std::max<std::size_t>(1, waitingPieces_));
        onThreads(
            stretches.size() + 1, stretchesPerTake,
            [&](std::size_t item) {
                if (item == 0) return meanwhile();
                Stretch& stretch = stretches[item - 1];
                try {
                    for (Piece& piece : std::span(stretch.chapter->chapter.pieces)
                                            .subspan(stretch.first, stretch.end - stretch.first))
                        piece.height = piece.band->height(piece.place, width);
                } catch (...) {
                    stretch.failure = std::current_exception();
                    return;
                }
                if (hasOneStretch(*stretch.chapter)) surroundChapter(*stretch.chapter);
            },
            true);
        for (Stretch& stretch : stretches) {
            if (stretch.failure && !stretch.chapter->failure) stretch.chapter->failure = stretch.failure;
        }
        if (others.empty()) return;
        onThreads(others.size(), chaptersPerTake, [&](std::size_t at) {
            if (!others[at]->failure) surroundChapter(*others[at]);
        });
    }

    static bool hasOneStretch(const Waiting& chapter) {
        const std::size_t size = chapter.chapter.pieces.size();
        return size > 0 && size <= piecesPerStretch;
    }

    /// Leaves out the chapter's pieces that take no room, and measures the bands around its first page.
    void surroundChapter(Waiting& chapter) const {
        try {
            Pieces& pieces = chapter.chapter.pieces;
            std::erase_if(pieces, [](const Piece& piece) { return piece.height <= 0; });
            chapter.firstPage = surroundAhead(pieces, chapter.chapter.place);
        } catch (...) {
            chapter.failure = std::current_exception();
        }
    }

    /// Does `work` for each of `count` items, on as many threads as the waiting pieces are worth; item 0 on
    /// the calling thread when `firstHere`.
    void onThreads(std::size_t count, std::size_t itemsPerTake, const std::function<void(std::size_t)>& work,
                   bool firstHere = false) const {
        vurevidi::onThreads(
            count, work,
            {.mostOtherThreads = std::min(EvaluationSlot::count - 1, waitingPieces_ / piecesPerThread),
             .itemsPerTake = itemsPerTake,
             .firstOnCallingThread = firstHere,
             .onOtherThread = [](std::size_t thread, const std::function<void()>& share) {
                 const EvaluationSlot mine(thread);
                 share();
             }});
    }

    /// The head and foot of a page show its first row and add up the whole chapter.
    static Place placeOfPage(PieceSpan waiting, Place place) {
        if (!waiting.empty() && waiting[0].role != Role::Total && waiting[0].role != Role::Closing) {
            place.row = waiting[0].place.row;
        }
        return place;
    }

    static bool repeatsColumnHeads(PieceSpan waiting) {
        return !waiting.empty() && waiting[0].isInTable() && waiting[0].role != Role::ColumnHeads;
    }

    /// The bands around the first page of a chapter, but for those that read the page number, which is
    /// not yet known.
    Surround surroundAhead(PieceSpan pieces, Place place) const {
        place.numbers.page = 0;
        ++place.numbers.groupPage;
        place = placeOfPage(pieces, place);
        const auto heights = [&](const Bands& bands) {
            Heights all;
            for (const Band& band : bands) {
                const std::size_t readsBefore = pageNumberReads();
                const double height = band.height(place, layout_.sheet.textWidth());
                all.push_back(pageNumberReads() == readsBefore ? std::optional(height) : std::nullopt);
            }
            return all;
        };
        return {heights(layout_.pageHead), heights(layout_.pageFoot),
                repeatsColumnHeads(pieces) ? heights(layout_.columnHeads) : Heights()};
    }

    /// As `measure`, taking the heights that were measured ahead where they are given.
    void measure(Pieces& pieces, const Bands& bands, const Place& place, Role role,
                 const Heights* ahead) const {
        if (!ahead) return measure(pieces, bands, place, role);
        for (std::size_t band = 0; band < bands.size(); ++band) {
            const std::optional<double> known = (*ahead)[band];
            const double height = known ? *known : bands[band].height(place, layout_.sheet.textWidth());
            if (height > 0) pieces.push_back({&bands[band], place, height, role});
        }
    }

    /// Returns how many of the pieces the page takes, and lays them out on `page` unless it is null. The
    /// bands around it may have been measured ahead.
    std::size_t addPage(PieceSpan waiting, Place place, Page* page, const Surround* ahead = nullptr) const {
        place = placeOfPage(waiting, place);
        Pieces head, repeated, foot;
        measure(head, layout_.pageHead, place, Role::Free, ahead ? &ahead->head : nullptr);
        measure(foot, layout_.pageFoot, place, Role::Free, ahead ? &ahead->foot : nullptr);
        if (repeatsColumnHeads(waiting)) {
            measure(repeated, layout_.columnHeads, place, Role::ColumnHeads,
                    ahead ? &ahead->repeated : nullptr);
        }
        const Sheet& sheet = layout_.sheet;
        const double bodyTop = sheet.top + extentOf(head) + (head.empty() ? 0 : gapBelowHead);
        const double footTop = sheet.height - sheet.bottom - extentOf(foot);
        const double room = footTop - bodyTop - extentOf(repeated);
        if (room <= 0) throw Error("頁首與頁尾已佔滿整頁");

        const std::size_t taken = waiting.empty() ? 0 : countFitting(waiting, room);
        const double spare = room - extentOf(waiting.first(taken));
        if (!page) {
            // Only to learn whether the last piece can be drawn smaller.
            if (spare < 0) {
                Piece last = waiting[taken - 1];
                squeeze(last, -spare);
            }
            return taken;
        }
        Pieces body(waiting.begin(), waiting.begin() + long(taken));
        if (spare < 0) squeeze(body.back(), -spare);
        if (spare > 0 && layout_.fillsPage) fill(body, spare);
        body.insert(body.begin(), repeated.begin(), repeated.end());

        stack(*page, head, sheet.top);
        stack(*page, body, bodyTop);
        stack(*page, foot, footTop);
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

    void stack(Page& page, PieceSpan pieces, double top) const {
        for (const Piece& piece : pieces) {
            const Area area{layout_.sheet.left, top + piece.band->gapAbove, layout_.sheet.textWidth(),
                            piece.height};
            page.bands.push_back({piece.band, piece.place, area});
            top += piece.extent();
        }
    }

    const Layout& layout_;
    const Source& source_;
    Pieces body_;
    std::size_t chapterStart_ = 0;
    int pageCount_ = 0;
    std::vector<Frame> frames_;

    /// While counting: the chapters that wait to be measured and broken into pages.
    bool defers_ = false;
    /// Those noted and those measured, which wait for their pages.
    std::vector<Waiting> waiting_, measured_;
    std::size_t waitingPieces_ = 0;
    int stretch_ = 0;
    StepsDone rowsDone_;
    std::vector<Resumption> resumptions_;
    /// While laying out chapters again, up to which page. The chapters that are laid out again, or the long
    /// ones while counting.
    int keptEnd_ = -1;
    std::vector<Chapter> kept_;
};

Page labelPage(const Layout& layout, int number) {
    const Labels& labels = *layout.labels;
    const Range rows = layout.source->allRows();
    const std::size_t perPage = labels.across * labels.down;
    const std::size_t first = std::size_t(number) * perPage;
    Page page;
    for (std::size_t row = first; row < std::min(rows.end, first + perPage); ++row) {
        const Place place = layout.source->placeOfEntry(row, rows);
        if (!labels.face.condition.holdsAt(place)) continue;
        const double across = double(row % labels.across), down = double(row % perPage / labels.across);
        const Area area{layout.sheet.left + across * (labels.width + labels.gapAcross) + labels.padding,
                        layout.sheet.top + down * (labels.height + labels.gapDown) + labels.padding,
                        labels.width - 2 * labels.padding, labels.height - 2 * labels.padding};
        page.bands.push_back({&labels.face, place, area});
    }
    return page;
}

/// About as many pages as a resumption covers, and so as the pager holds at a time.
constexpr int pagesPerStretch = 64;

}  // namespace

struct Pager::State {
    std::vector<Resumption> resumptions;
    /// Those of `pagesPerStretch` pages or more, which are never laid out again.
    std::vector<Chapter> longChapters;
    /// The short chapters of the stretch in hand, which begins at `resumptions[heldStretch]`.
    std::size_t heldStretch = nowhere;
    std::vector<Chapter> held;
    Page page;

    /// The chapter of a page: one of the long ones, or else one of its stretch, which is laid out again.
    const Chapter& chapterOf(const Layout& layout, int number, int pageCount) {
        const auto holds = [number](const Chapter& chapter) {
            return number >= chapter.firstPage && number < chapter.firstPage + chapter.pageCount();
        };
        const auto isAfter = [](int page, const Chapter& chapter) { return page < chapter.firstPage; };
        const auto nextLong = std::upper_bound(longChapters.begin(), longChapters.end(), number, isAfter);
        if (nextLong != longChapters.begin() && holds(*std::prev(nextLong))) return *std::prev(nextLong);

        const auto next = std::ranges::upper_bound(resumptions, number, {}, &Resumption::firstPage);
        const std::size_t stretch = std::size_t(next - resumptions.begin()) - 1;
        if (stretch != heldStretch) {
            held.clear();
            heldStretch = nowhere;
            int end = next == resumptions.end() ? pageCount : next->firstPage;
            if (nextLong != longChapters.end()) end = std::min(end, nextLong->firstPage);
            held = Paginator(layout).chaptersFrom(resumptions[stretch], end);
            heldStretch = stretch;
        }
        return *std::ranges::find_if(held, holds);
    }
};

Pager::Pager(const Layout& layout, const StepsDone& rowsDone)
    : layout_(layout), state_(std::make_unique<State>()) {
    if (layout.labels) {
        const std::size_t perPage = layout.labels->across * layout.labels->down;
        pageCount_ = int(std::max<std::size_t>(1, (layout.source->allRows().size() + perPage - 1) / perPage));
    } else {
        state_->resumptions =
            Paginator(layout).count(pagesPerStretch, pageCount_, state_->longChapters, rowsDone);
    }
}

Pager::~Pager() = default;

const Page& Pager::page(int number) {
    if (number < 0 || number >= pageCount_) throw Error("沒有第 " + std::to_string(number + 1) + " 頁");
    Page& page = state_->page;
    if (page.numbers.page == number + 1) return page;
    page = {};
    if (layout_.labels) {
        page = labelPage(layout_, number);
        page.numbers = {.page = number + 1, .pages = pageCount_};
    } else {
        page = Paginator(layout_).compose(state_->chapterOf(layout_, number, pageCount_), number, pageCount_);
    }
    return page;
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
