#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/configuration.h"
#include "records/settings.h"

/// The rules of the main menu: which button opens what, and what the menu shows.
namespace vurevidi::shell {

enum class MenuGroup {
    RealProperty,
    Movables,
    MovableReports,
    MovableAids,
    Periodic,
    Depreciation,
    OldSoftware,
    NewSoftware,
    PrivateSchool,
    Maintenance,
};

/// What decides which buttons are enabled.
struct MenuState {
    /// Nothing until the clerk has logged in and chosen one.
    std::optional<WorkArea> area;
    Regime regime = Regime::SchoolFund;
    bool hasSourceMap = false;
};

struct MenuButton {
    MenuGroup group;
    const char* name;
    const char* caption;
    /// The numbers of the work areas that it serves: "13".
    std::string_view areas;
    /// Under the school fund, and under the other regimes unless they are named below.
    const char* screen;
    /// For the depreciation buttons; "" is none.
    const char* privateSchoolScreen = nullptr;
    const char* governmentScreen = nullptr;
    const char* governmentCaption = nullptr;

    /// "" while the button is disabled.
    std::string screenFor(const MenuState& state) const;
    std::string captionFor(const MenuState& state) const;
};

const std::vector<MenuButton>& menuButtons();
std::string headingOf(MenuGroup group, std::optional<WorkArea> area);

Text contactLine(const Settings& settings);
/// In points: long names are set smaller.
int unitNameSize(const Text& name);

/// Writes the maker's support contact into the settings, unless their contact bears the marker.
/// Returns whether the maker's contact is the one in force.
bool adoptMakerContact(DataRoot& root, const Configuration& configuration);

bool isExemptFromBackup(const Configuration& configuration, const std::string& account);

}  // namespace vurevidi::shell
