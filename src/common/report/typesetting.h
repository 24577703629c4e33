#pragma once

#include <string>
#include <string_view>
#include <vector>

class QFont;

/// Measures and breaks text from a table of character widths, which is what lets a long list be paginated
/// at once. Lengths and type sizes are in millimetres.
namespace vurevidi::paper {

inline constexpr double millimetresPerPoint = 25.4 / 72;
/// From one base line to the next, in type sizes.
inline constexpr double lineSpacing = 1.22;
/// All text is measured and drawn in a font of this many pixels, scaled to its size.
inline constexpr int fontPixels = 100;

QFont paperFont();

enum class Fit { Wrap, Shrink };

struct TextLine {
    std::string_view text;
    /// In type sizes. A line wider than its cell is drawn smaller.
    double width;
};

/// In type sizes.
double widthOf(std::string_view utf8);

/// The lines of a text in a cell that is `room` type sizes wide. Wrapped text loses its blank lines; shrunk
/// text keeps them, so that the figures of a two-line cell stay on their lines.
std::vector<TextLine> breakLines(std::string_view utf8, double room, Fit fit);
/// How many lines `breakLines` gives. Shrunk text takes a line for each of its own, whatever their widths.
std::size_t lineCount(std::string_view utf8, double room, Fit fit);

}  // namespace vurevidi::paper
