#pragma once

#include <QPageLayout>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/report/report.h"
#include "common/table/files.h"
#include "common/value/steps_done.h"

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

namespace vurevidi {

/// Told after each page how many of how many pages are done; false stops the work.
using PageProgress = std::function<bool(int done, int total)>;

/// In millimetres, as the page is read.
struct PageSize {
    double width = 0, height = 0;
};

/// A report set in its layout and broken into pages. A page is laid out only when it is painted, and only a
/// few dozen pages are held at a time. Copies share them, and are for the main thread alone.
class Document {
public:
    /// A layout file in `paperFolder` wins over the carried one. Throws `Error`, naming layout and field,
    /// when the layout is faulty or reads something that the report does not supply.
    /// `rowsDone` hears how many of the rows have been broken into pages.
    Document(Report report, const Path& paperFolder, const StepsDone& rowsDone = {});

    const Report& report() const;
    /// The layout's title as the first page shows it, or else the layout's name.
    std::string title() const;
    /// The title and the copy, such as 財產增加單-第一聯: the name of the print job and of the file that a
    /// print to PDF offers, so that each copy gets a file of its own.
    std::string name() const;
    /// At least 1.
    int pageCount() const;
    PageSize pageSize() const;

    /// Paints a page, counted from 0, at `dotsPerMillimetre` of the painter's units. Like every call that
    /// sets a page's texts, it throws `Error`, naming the layout, when a formula fails there, as one on the
    /// page count may.
    void paint(QPainter& painter, int page, double dotsPerMillimetre) const;
    /// Gives a printer or a PDF writer the document's paper.
    void setUpPaper(QPagedPaintDevice& device) const;
    /// Paints the pages, counted from 0, in the order given, laying out one at a time. False when `progress`
    /// stopped it; a printer is then to be aborted by whoever stopped it, or it prints what it was given.
    bool print(QPagedPaintDevice& device, const std::vector<int>& pages,
               const PageProgress& progress = {}) const;
    /// Writes every page, or those given, into a draft beside `file`, which takes the file's name only once
    /// it is whole. False when `progress` stopped it, and then nothing is left behind.
    bool writePdf(const Path& file, const PageProgress& progress = {}) const;
    /// On the paper of `paper` where one is given.
    bool writePdf(const Path& file, const std::vector<int>& pages, const PageProgress& progress,
                  const std::optional<QPageLayout>& paper = {}) const;

    /// Every text on the pages: a line per printed row, its cells separated by " | ".
    std::string text() const;
    std::string pageText(int page) const;

private:
    struct Pages;

    double dotsPerMillimetreOn(QPagedPaintDevice& device) const;
    /// Lays out the pages here while a few threads paint them, each into a part of the file.
    bool writePdfInParts(const Path& file, const std::vector<int>& pages, const PageProgress& progress,
                         const std::function<double(QPdfWriter&)>& setUp) const;

    std::shared_ptr<const Pages> pages_;
};

/// The carried layouts that are not bases.
std::vector<std::string> layoutNames();

}  // namespace vurevidi
