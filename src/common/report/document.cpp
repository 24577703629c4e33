#include "common/report/document.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <algorithm>
#include <exception>
#include <numeric>

#include "common/report/layout_file.h"
#include "common/report/painting.h"
#include "common/report/pdf_parts.h"
#include "common/value/embedded.h"
#include "common/value/threads.h"

namespace vurevidi {
namespace {

constexpr double millimetresPerInch = 25.4;
/// A print to PDF hands its painters this many laid out pages at a time.
constexpr std::size_t pagesAtOnce = 4;

/// Blank cells count only between rules, where they keep the others in their columns.
std::string textOfRow(const std::vector<paper::PlacedCell>& cells, std::size_t row, bool ruled) {
    std::string line, separator;
    bool isBlank = true;
    for (const paper::PlacedCell& placed : cells) {
        if (placed.cell->firstRow != row || placed.cell->style.content == paper::Content::Picture) continue;
        std::string text = placed.text;
        std::ranges::replace(text, '\n', ' ');
        text = paper::trimmed(text);
        if (text.empty() && !ruled) continue;
        isBlank = isBlank && text.empty();
        line += separator + text;
        separator = " | ";
    }
    return isBlank ? "" : line + "\n";
}

/// A fault of the layout, found when it is read or when a page is painted, names the layout.
template <class Work>
auto namingLayout(const std::string& name, Work work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error("報表格式「" + name + "」：" + error.what());
    }
}

/// Does `counting` on this thread, which the progress that it tells must be on, while `beside` runs on
/// another where one is at hand. Each is done once, whatever fails: `beside`'s failure is thrown first.
void besideCounting(const std::function<void()>& beside, const std::function<void()>& counting) {
    if (!beside) return counting();
    std::exception_ptr countFailure;
    onThreads(2,
              [&](std::size_t item) {
                  if (item == 1) return beside();
                  try {
                      counting();
                  } catch (...) {
                      countFailure = std::current_exception();
                  }
              },
              {.firstOnCallingThread = true});
    if (countFailure) std::rethrow_exception(countFailure);
}

}  // namespace

struct Document::Pages {
    paper::Layout layout;
    /// Lays out the pages as they are painted; copies of the document share what it holds.
    std::unique_ptr<paper::Pager> pager;
    Path dataFolder;

    const paper::Page& page(int number) const { return pager->page(number); }
};

Document::Document(Report report, const Path& paperFolder, const StepsDone& rowsDone) {
    const std::string name = report.layout;
    const std::function<void()> beside = std::exchange(report.besidePaging, {});
    const auto pages = std::make_shared<Pages>();
    try {
        namingLayout(name, [&] { pages->layout = paper::loadLayout(std::move(report), paperFolder); });
    } catch (const Error&) {
        // What the report leaves to be done beside is done all the same, as though it had been done first.
        if (beside) beside();
        throw;
    }
    besideCounting(beside, [&] {
        namingLayout(name, [&] { pages->pager = std::make_unique<paper::Pager>(pages->layout, rowsDone); });
    });
    pages->dataFolder = paperFolder.parent_path();
    pages_ = pages;
}

const Report& Document::report() const {
    return pages_->layout.source->report();
}

std::string Document::title() const {
    const paper::Source& source = *pages_->layout.source;
    const std::string title = namingLayout(
        report().layout, [&] { return pages_->layout.title.textAt(source.placeOf(source.allRows())); });
    return title.empty() ? report().layout : title;
}

std::string Document::name() const {
    return report().copy.empty() ? title() : title() + "-" + report().copy;
}

int Document::pageCount() const {
    return pages_->pager->pageCount();
}

PageSize Document::pageSize() const {
    return {pages_->layout.sheet.width, pages_->layout.sheet.height};
}

void Document::paint(QPainter& painter, int page, double dotsPerMillimetre) const {
    painter.save();
    const QScopeGuard restore([&] { painter.restore(); });
    painter.scale(dotsPerMillimetre, dotsPerMillimetre);
    namingLayout(report().layout, [&] { paper::paintPage(painter, pages_->page(page), pages_->dataFolder); });
}

double Document::dotsPerMillimetreOn(QPagedPaintDevice& device) const {
    // On smaller paper than the layout's the page is reduced, never cut.
    const QRectF sheet = device.pageLayout().fullRect(QPageLayout::Millimeter);
    const double reduction =
        std::min({1.0, sheet.width() / pageSize().width, sheet.height() / pageSize().height});
    return reduction * device.logicalDpiX() / millimetresPerInch;
}

void Document::setUpPaper(QPagedPaintDevice& device) const {
    const paper::Sheet& sheet = pages_->layout.sheet;
    const QSizeF size(sheet.width, sheet.height);
    device.setPageSize(QPageSize(sheet.turned ? size.transposed() : size, QPageSize::Millimeter));
    device.setPageOrientation(sheet.turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({});
}

bool Document::print(QPagedPaintDevice& device, const std::vector<int>& pages,
                     const PageProgress& progress) const {
    const Error failure("無法列印「" + title() + "」");
    QPainter painter;
    if (!painter.begin(&device)) throw failure;
    const double dotsPerMillimetre = dotsPerMillimetreOn(device);
    const int total = int(pages.size());
    for (int done = 0; done < total; ++done) {
        if (done > 0 && !device.newPage()) throw failure;
        paint(painter, pages[std::size_t(done)], dotsPerMillimetre);
        if (progress && !progress(done + 1, total)) {
            painter.end();
            return false;
        }
    }
    if (!painter.end()) throw failure;
    return true;
}

bool Document::writePdf(const Path& file, const PageProgress& progress) const {
    std::vector<int> pages(std::size_t(pageCount()), 0);
    std::iota(pages.begin(), pages.end(), 0);
    return writePdf(file, pages, progress);
}

bool Document::writePdf(const Path& file, const std::vector<int>& pages, const PageProgress& progress,
                        const std::optional<QPageLayout>& paper) const {
    // The painters' threads may set up writers, but only this one works out the title.
    const QString heading = QString::fromStdString(title());
    const auto setUp = [this, heading, paper](QPdfWriter& writer) {
        writer.setTitle(heading);
        setUpPaper(writer);
        if (paper) {
            // The page is painted from the sheet's corner, as a printer set to its full page does.
            writer.setPageSize(paper->pageSize());
            writer.setPageOrientation(paper->orientation());
            writer.setPageMargins({});
        }
        return dotsPerMillimetreOn(writer);
    };
    if (pages.size() > pagesAtOnce) return writePdfInParts(file, pages, progress, setUp);

    DraftFile draft(disk(), file);
    paper::PieceDevice device([&](std::string_view bytes) { draft.append(bytes); });
    {
        QPdfWriter writer(&device);
        setUp(writer);
        if (!print(writer, pages, progress)) return false;
    }
    device.finish();
    draft.commit();
    return true;
}

bool Document::writePdfInParts(const Path& file, const std::vector<int>& pages, const PageProgress& progress,
                               const std::function<double(QPdfWriter&)>& setUp) const {
    const std::string name = report().layout;
    const auto paintDrawing = [name](QPainter& painter, const paper::Drawing& drawing,
                                     double dotsPerMillimetre) {
        painter.save();
        const QScopeGuard restore([&] { painter.restore(); });
        painter.scale(dotsPerMillimetre, dotsPerMillimetre);
        namingLayout(name, [&] { paper::paint(painter, drawing); });
    };
    const int threads =
        std::min(paper::PdfPainters::threadsAtHand(), int((pages.size() + pagesAtOnce - 1) / pagesAtOnce));
    paper::PdfPainters painters(file, threads, {setUp, paintDrawing, "無法列印「" + title() + "」"});

    // The bar stops short of the end until the parts are joined.
    const int total = int(pages.size());
    const auto goOn = [&] { return !progress || progress(std::min(painters.painted(), total - 1), total); };
    std::vector<paper::Drawing> batch;
    for (std::size_t done = 0; done < pages.size(); ++done) {
        batch.push_back(namingLayout(
            name, [&] { return paper::drawingOf(pages_->page(pages[done]), pages_->dataFolder); }));
        if (batch.size() == pagesAtOnce || done + 1 == pages.size()) {
            if (!painters.hand(std::move(batch), goOn)) return false;
            batch.clear();
        }
        if (!goOn()) return false;
    }
    if (!painters.finish(goOn)) return false;
    if (progress) progress(total, total);
    return true;
}

std::string Document::text() const {
    std::string all;
    for (int page = 0; page < pageCount(); ++page) all += pageText(page);
    return all;
}

std::string Document::pageText(int number) const {
    return namingLayout(report().layout, [&] {
        const paper::Page& page = pages_->page(number);
        std::string text;
        for (const paper::PlacedBand& placed : page.bands) {
            const std::vector<paper::PlacedCell> cells = paper::cellsOf(placed, page.numbers);
            for (std::size_t row = 0; row < placed.band->rows.size(); ++row) {
                text += textOfRow(cells, row, placed.band->ruled);
            }
        }
        return text;
    });
}

std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    for (const auto& [file, contents] : embedded::paper()) {
        if (file.starts_with('_') || !file.ends_with(paper::layoutExtension)) continue;
        names.emplace_back(file.substr(0, file.size() - paper::layoutExtension.size()));
    }
    return names;
}

}  // namespace vurevidi
