#pragma once

#include "common/forms/forms.h"

namespace vurevidi::schoolfund {

/// The check boxes that say how the reports of a screen are printed.
class PrintChoices : public Panel {
public:
    explicit PrintChoices(Panel& parent) : Panel(parent) {
        setContent(ui::Row{sealed_, preview_});
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    Output output() const { return outputOf(preview_); }
    bool isSealed() const { return sealed_.isChecked(); }

private:
    CheckBox& preview_ = make<CheckBox>("預覽列印");
    CheckBox& sealed_ = make<CheckBox>("報表用印");
};

}  // namespace vurevidi::schoolfund
