#pragma once

#include "shell/screens/main_menu.h"

namespace vurevidi {

/// Wires the menu's buttons to the screens. Only the program's entry point and the tools include this.
shell::MenuScreens menuScreens();

}  // namespace vurevidi
