#pragma once

#include "common/report/layout.h"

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

/// Where every band goes. At least one page; the pages point into the layout.
std::vector<Page> paginate(const Layout& layout);

/// A cell with its text and its area on the page.
struct PlacedCell {
    const Cell* cell;
    std::string text;
    Area area;
};

/// The shown cells of a band, in reading order.
std::vector<PlacedCell> cellsOf(const PlacedBand& placed, const PageNumbers& numbers);

}  // namespace vurevidi::paper
