#pragma once

#include <span>

#include "common/forms/forms.h"

namespace vurevidi::worksheet {

/// One line of the rules that a depreciation screen states beside its work.
struct RuleLine {
    enum Kind { rule, continued, heading };

    const char* text;
    Kind kind = rule;
};

/// The lines one below the other, a continued line set in under its rule.
ui::Item ruleTexts(Panel& screen, std::span<const RuleLine> lines);

}  // namespace vurevidi::worksheet
