#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small pieces of the notation in which layouts write rows and cells.
namespace vurevidi::paper {

using Strings = std::vector<std::string>;

/// A cell that joins its neighbour on the left, or the one above.
inline constexpr std::string_view joinsLeft = "<", joinsAbove = "^";

std::string trimmed(std::string_view text);
/// The trimmed parts between separators that stand outside braces.
Strings split(std::string_view text, char separator);
bool isNameCharacter(char character);
/// Removes the options between `open` and `close` from the start of a text and returns them.
std::string takeOptions(std::string& text, std::string_view open, std::string_view close);
/// Removes a last part "when ..." and returns its condition.
std::string takeCondition(Strings& parts);
/// Beyond any paper and any type, in millimetres or points.
inline constexpr double largestMeasure = 10000;
/// A positive length or size up to `largestMeasure`; throws `Error` on anything else.
double measureOf(std::string_view text);

}  // namespace vurevidi::paper
