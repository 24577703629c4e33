#pragma once

#include <vector>

#include "common/sheet/workbook.h"
#include "records/settings.h"
#include "register/real/cards.h"

/// What stands in the cells of the three card workbooks. card_workbook.cpp sets these parts on the sheet.
namespace vurevidi::real {

/// One cell of a card's row, or several merged ones.
struct CardCell {
    int column = 1;
    Value value;
    CellStyle style;
    /// Where the merged cells end; 0 for a single cell.
    int lastColumn = 0;
};

/// A run of cells that belong together, such as a label and its value.
using CardCells = std::vector<CardCell>;
using CardRow = std::vector<CardCells>;
using CardRows = std::vector<CardRow>;

/// What the head of a block shows besides the item.
struct CardHeading {
    const Settings& settings;
    int page = 0, pages = 0;
};

CardRows headerRows(const LandCard& land, const CardHeading& heading);
CardRows headerRows(const ImprovementCard& item, const CardHeading& heading);
CardRows headerRows(const BuildingCard& building, const CardHeading& heading);

CardRows lineRows(const CardLine& line, Kind kind);

CardRows closingRows(const LandCard& land);
CardRows closingRows(const ImprovementCard& item);
CardRows closingRows(const BuildingCard& building);

}  // namespace vurevidi::real
