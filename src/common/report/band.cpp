/*
 * Works out how high a band's rows must be at one place of the report. Rows start from their least
 * heights, and cells whose text needs more then stretch the rows they cover. `measureCaptions`
 * runs ahead to note heights, or upper limits of them, that do not depend on the place, so that
 * later measuring can skip setting the text. Those notes hold only for the width they were made
 * for.
 */
#include "common/report/band.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

namespace vurevidi::paper {
namespace {

double heightNeeded(const Band& band, const Cell& cell, const Place& place, double bandWidth) {
    const Style& style = cell.style;
    if (style.content != Content::Text) return style.leastHeight;
    const std::string text = cell.phrase.textAt(place);
    if (text.empty()) return style.leastHeight;
    // The room is counted in type sizes: half of a ruled band 100 mm wide leaves 50 - 2.2 = 47.8
    // mm, which at a type size of 4 mm is 11.95.
    const double room = ((cell.right - cell.left) * bandWidth - 2 * band.sidePadding()) / style.typeSize;
    const double lines = double(lineCount(text, room, style.fit));
    return std::max(style.leastHeight, lines * style.typeSize * lineSpacing + 2 * band.endPadding());
}

}  // namespace

std::vector<double> Band::rowHeights(const Place& place, double width) const {
    std::vector<double> heights(rows.size());
    fillRowHeights(place, width, heights);
    return heights;
}

void Band::fillRowHeights(const Place& place, double width, std::span<double> heights) const {
    // The zeros handed in stay as they are, so a band whose condition fails has no height.
    if (!condition.holdsAt(place)) return;
    const auto isShown = [&](std::size_t row) { return rows[row].condition.holdsAt(place); };
    for (std::size_t row = 0; row < rows.size(); ++row)
        heights[row] = isShown(row) ? rows[row].leastHeight : 0;

    // Cells of one row first; a cell over several rows then shares out among them what it still lacks.
    for (const bool tall : {false, true}) {
        for (const Cell& cell : cells) {
            if ((cell.lastRow > cell.firstRow) != tall || !isShown(cell.firstRow)) continue;
            const auto covered = std::span(heights).subspan(cell.firstRow, cell.lastRow - cell.firstRow + 1);
            const double present = std::accumulate(covered.begin(), covered.end(), 0.0);
            // `mostNeeded` is infinite until `measureCaptions` lowers it, so other cells go on to
            // be measured.
            if (cell.mostNeeded <= present) continue;
            const double needed =
                cell.captionWidth == width ? cell.captionHeight : heightNeeded(*this, cell, place, width);
            if (needed <= present) continue;
            // Rows without any height have no proportions to keep, and scaling them would divide
            // by zero; the first one takes it all.
            if (present == 0) {
                covered[0] = needed;
            } else {
                // Rows of 4 and 6 mm under a cell that needs 15 become 6 and 9, while a hidden row
                // among them stays at 0.
                for (double& height : covered) height *= needed / present;
            }
        }
    }
}

void Band::measureCaptions(double width) {
    for (Cell& cell : cells) {
        if (cell.style.content != Content::Text) continue;
        if (cell.phrase.isFixed()) {
            // A fixed phrase reads nothing from the report, so an empty place will do.
            cell.captionHeight = heightNeeded(*this, cell, {}, width);
            cell.captionWidth = width;
        } else if (cell.style.fit == Fit::Shrink && cell.phrase.isOneLine()) {
            // As `heightNeeded` gives it for one line, or for none.
            cell.mostNeeded =
                std::max(cell.style.leastHeight, cell.style.typeSize * lineSpacing + 2 * endPadding());
        }
    }
}

double Band::height(const Place& place, double width) const {
    // Most bands have a few rows, which are measured without taking memory.
    constexpr std::size_t fewRows = 16;
    if (rows.size() > fewRows) {
        const std::vector<double> heights = rowHeights(place, width);
        return std::accumulate(heights.begin(), heights.end(), 0.0);
    }
    std::array<double, fewRows> heights{};
    const std::span few = std::span(heights).first(rows.size());
    fillRowHeights(place, width, few);
    return std::accumulate(few.begin(), few.end(), 0.0);
}

}  // namespace vurevidi::paper
