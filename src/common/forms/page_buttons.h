#pragma once

#include <functional>

#include "common/forms/panel.h"
#include "common/value/step.h"

namespace vurevidi {

/// The buttons of an entry page. They stand in the screen's bar of buttons, while their page is in view.
class PageButtons : public Panel {
public:
    explicit PageButtons(Panel& page);

    /// The four buttons that step through the records come first, and then `others`.
    void layOut(const std::function<void(Step)>& step, const std::vector<ui::Item>& others);

private:
    bool eventFilter(QObject* page, QEvent* event) override;
};

}  // namespace vurevidi
