#pragma once

#include <string>

#include "common/forms/forms.h"
#include "records/balances.h"

namespace vurevidi::periodic {

/// The remark column of the classification statements. Each box is named after its cell of the balance print
/// record, and stores its text there when it is left.
class RemarkBoxes : public Panel {
public:
    explicit RemarkBoxes(Panel& parent);

    auto remarks() const { return form_.read().remarks; }

private:
    TextBox& boxOf(const std::string& cell);

    RowForm<BalanceCells> form_{*this};
};

}  // namespace vurevidi::periodic
