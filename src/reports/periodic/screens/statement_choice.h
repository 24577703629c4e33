#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "reports/periodic/statement_options.h"

namespace vurevidi::periodic {

/// One choice among all the statements, with a line for each group. The option buttons are named "option1" to
/// "option24".
class StatementChoice : public Panel {
public:
    StatementChoice(Panel& parent, WorkArea area, Action whenChosen);

    /// Null until the clerk chooses.
    const StatementOption* chosen() const { return chosen_; }

private:
    Options& lineOf(StatementGroup group, WorkArea area);
    void choose(const Options& line, const StatementOption& option);

    std::vector<Options*> lines_;
    const StatementOption* chosen_ = nullptr;
    Action whenChosen_;
};

}  // namespace vurevidi::periodic
