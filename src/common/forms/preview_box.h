#pragma once

#include "common/forms/buttons.h"
#include "common/forms/panel.h"

namespace vurevidi {

/// Where a report goes on a screen that has a box for the preview.
inline Output outputOf(const CheckBox& preview) {
    return preview.isChecked() ? Output::Preview : Output::Printer;
}

}  // namespace vurevidi
