#pragma once

#include "common/report/layout.h"
#include "common/value/steps_done.h"

namespace vurevidi::paper {

/// In millimetres from the sheet's top left corner.
struct Area {
    double left = 0, top = 0, width = 0, height = 0;
};

struct PlacedBand {
    const Band* band;
    Place place;
    Area area;
};

struct Page {
    std::vector<PlacedBand> bands;
    PageNumbers numbers;
};

/// Breaks a layout's report into pages, and lays out a page only when it is asked for. It holds the chapters
/// of one stretch of a few dozen pages, so that its memory does not grow with the length of the document.
class Pager {
public:
    /// Counts the pages: at least one. `rowsDone` hears how many of the rows are counted.
    explicit Pager(const Layout& layout, const StepsDone& rowsDone = {});
    ~Pager();
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

    int pageCount() const { return pageCount_; }
    /// Counted from 0. The page points into the layout, and is valid until the next call.
    const Page& page(int number);

private:
    struct State;

    const Layout& layout_;
    int pageCount_ = 0;
    std::unique_ptr<State> state_;
};

/// A cell with its text and its area on the page.
struct PlacedCell {
    const Cell* cell;
    std::string text;
    Area area;
};

/// The shown cells of a band, in reading order.
std::vector<PlacedCell> cellsOf(const PlacedBand& placed, const PageNumbers& numbers);

}  // namespace vurevidi::paper
