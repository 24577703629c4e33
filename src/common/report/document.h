#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/report/report.h"
#include "common/table/files.h"

class QPagedPaintDevice;
class QPainter;

namespace vurevidi {

/// In millimetres, as the page is read.
struct PageSize {
    double width = 0, height = 0;
};

/// A report set in its layout and broken into pages. A page is composed only when it is asked for.
/// Copies share the pages.
class Document {
public:
    /// A layout file in `paperFolder` wins over the carried one. Throws `Error`, naming layout and field,
    /// when the layout is faulty or reads something that the report does not supply.
    Document(Report report, const Path& paperFolder);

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
    /// Paints the pages, counted from 0, in the order given.
    void print(QPagedPaintDevice& device, const std::vector<int>& pages) const;
    void writePdf(const Path& file) const;

    /// Every text on the pages: a line per printed row, its cells separated by " | ".
    std::string text() const;
    std::string pageText(int page) const;

private:
    struct Pages;
    std::shared_ptr<const Pages> pages_;
};

/// The carried layouts that are not bases.
std::vector<std::string> layoutNames();

}  // namespace vurevidi
