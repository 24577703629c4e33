#pragma once

#include "common/report/band.h"

namespace vurevidi::paper {

/// A row as a layout writes it: "[[options]] cell | cell | when condition".
struct WrittenRow {
    WrittenRow(std::string written);
    WrittenRow(Strings cells) : cells(std::move(cells)) {}

    std::string options;
    Strings cells;
    std::string condition;
};

/// Rows of cells over common columns, as written.
struct Grid {
    /// Relative. Without them each row is divided evenly among its cells.
    std::vector<double> widths;
    std::vector<WrittenRow> rows;
    /// Cell options that hold for all cells, and further ones for the cells without a formula.
    std::string options, captionOptions;
    double typeSize = 0, rowHeight = 0, gapAbove = 0;
    /// On the paper, in millimetres, so that a row divided finer than any text can be read is refused; 0
    /// leaves it unchecked.
    double width = 0;
    bool ruled = false, setOff = false;
    std::string condition;

    /// All rows as one band.
    Band whole(const Scope& scope) const;
    /// Divided wherever a page may break.
    Bands bands(const Scope& scope) const;
};

}  // namespace vurevidi::paper
