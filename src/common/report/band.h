#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "common/report/phrase.h"
#include "common/report/typesetting.h"

namespace vurevidi::paper {

enum class Align { Left, Centre, Right, Spread };
enum class Content { Text, Picture, BarCode };

/// Lengths are in millimetres.
struct Style {
    double typeSize = 0, leastHeight = 0;
    Align align = Align::Left;
    Fit fit = Fit::Wrap;
    Content content = Content::Text;
    bool atTop = false, bold = false, shaded = false, underlined = false;
};

struct Cell {
    Phrase phrase;
    Style style;
    /// In shares of the band's width.
    double left = 0, right = 1;
    std::size_t firstRow = 0, lastRow = 0;
    /// A caption's height in a band as wide as `captionWidth`, worked out once when the layout is read.
    double captionWidth = -1, captionHeight = 0;
    /// The most height that its text can need, where that is known without the text, as for a figure or a
    /// date that is shrunk to one line: where its rows have as much, it is not worked out to measure them.
    double mostNeeded = std::numeric_limits<double>::infinity();
};

/// Rows of cells that no page break divides: one row, or several that joined cells tie together. Everything
/// on a page is a band.
struct Band {
    struct Row {
        double leastHeight = 0;
        Expression condition;
    };

    std::vector<Row> rows;
    /// In reading order.
    std::vector<Cell> cells;
    bool ruled = false;
    /// Whether a firmer rule sets it off from the bands around it, as for column heads and totals.
    bool setOff = false;
    double gapAbove = 0;
    Expression condition;

    /// Between a cell's text and its sides, and between the text and its top and bottom.
    double sidePadding() const { return ruled ? 1.1 : 0.3; }
    double endPadding() const { return ruled ? 0.8 : 0.45; }

    /// 0 for a row whose condition fails, and for an unruled row with nothing to show.
    std::vector<double> rowHeights(const Place& place, double width) const;
    double height(const Place& place, double width) const;
    /// Notes the height of each caption in a band of this width, which every row shares.
    void measureCaptions(double width);

private:
    /// Into `heights`, which are zero and as many as the rows.
    void fillRowHeights(const Place& place, double width, std::span<double> heights) const;
};

using Bands = std::vector<Band>;

}  // namespace vurevidi::paper
