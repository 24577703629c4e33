#pragma once

#include <QIODevice>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/report/painting.h"

class QPdfWriter;

namespace vurevidi::paper {

/// Hands what a PDF writer makes to `sink` in pieces of a mebibyte. The writer takes no exceptions, so the
/// first failure is kept for `finish` and everything after it is dropped.
class PieceDevice : public QIODevice {
public:
    explicit PieceDevice(std::function<void(std::string_view)> sink);
    /// Hands on what is left; throws what failed on the way.
    void finish();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void flush();

    std::function<void(std::string_view)> sink_;
    std::string waiting_;
    std::exception_ptr failure_;
};

/// How a part is painted; both are called on the painters' threads.
struct PartPainting {
    /// Sets up the writer of a part before its first page, and gives how many of its dots make a millimetre.
    std::function<double(QPdfWriter&)> setUp;
    std::function<void(QPainter&, const Drawing&, double dotsPerMillimetre)> paint;
    /// What a writer that cannot begin or turn a page says.
    std::string failure;
};

/// Paints the pages that it is handed on threads of its own, each into a part file beside `file`, and once
/// the last page is painted joins the parts, in the order the pages were handed on, into a draft that takes
/// the file's name when it is whole. The caller lays out the pages meanwhile. Whatever happens, no part and
/// no draft is left once it is gone; a failure names `file`.
class PdfPainters {
public:
    PdfPainters(const Path& file, int threads, PartPainting painting);
    ~PdfPainters();
    PdfPainters(const PdfPainters&) = delete;
    PdfPainters& operator=(const PdfPainters&) = delete;

    /// Hands on the next pages in turn. While the painters are a few dozen pages behind, it waits, asking
    /// `goOn` every few dozen milliseconds; false when that said no, and the painters then stop. Throws the
    /// first failure of a painter.
    bool hand(std::vector<Drawing> pages, const std::function<bool()>& goOn);
    /// How many of the pages handed on are painted. Any thread may ask.
    int painted() const;
    /// Waits for the last page and joins the parts into the file, asking `goOn` on the way as `hand` does.
    bool finish(const std::function<bool()>& goOn);

    /// As many painters as there are cores but one, and at most a few.
    static int threadsAtHand();

private:
    struct State;
    void paintPart(std::size_t part);
    /// Asks `goOn` every few dozen milliseconds while `isBusy`, which is asked under the lock; false, with
    /// the painters stopped, when it said no.
    bool waitWhile(const std::function<bool()>& isBusy, const std::function<bool()>& goOn);
    void stop();
    /// Stops the painters and removes the parts.
    void end();

    std::unique_ptr<State> state_;
};

}  // namespace vurevidi::paper
