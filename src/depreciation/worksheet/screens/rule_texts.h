#pragma once

#include <span>

#include "common/forms/forms.h"

namespace vurevidi::worksheet {

/// A line of the rules that a depreciation screen states beside its computation.
struct RuleLine {
    const char* text;
    /// An unnumbered line that goes on with the rule above, indented.
    bool continues = false;
};

/// The lines as notes, close together.
ui::Item ruleTexts(Panel& panel, std::span<const RuleLine> lines);

}  // namespace vurevidi::worksheet
