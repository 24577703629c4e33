/*
 * Maps property numbers to kinds and kinds to their texts; the first matching test wins.
 */
#include "register/real/kind.h"

#include "records/property_number.h"

namespace vurevidi::real {

std::optional<Kind> kindOf(const Text& number) {
    if (isLand(number)) return Kind::Land;
    if (isLandImprovement(number)) return Kind::Improvement;
    if (isBuilding(number)) return Kind::Building;
    return {};
}

// The enum value indexes the array, here and in the two functions below, so a new kind needs an
// entry in all three.
Text prefixOf(Kind kind) {
    constexpr std::array prefixes{"1", "111", "2"};
    return prefixes.at(static_cast<std::size_t>(kind));
}

Text nameOf(Kind kind) {
    constexpr std::array names{"土地", "土地改良物", "房屋建築及設備"};
    return names.at(static_cast<std::size_t>(kind));
}

std::string shortNameOf(Kind kind) {
    constexpr std::array names{"土地", "土改", "建物"};
    return names.at(static_cast<std::size_t>(kind));
}

}  // namespace vurevidi::real
