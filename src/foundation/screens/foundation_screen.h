#pragma once

#include "common/forms/forms.h"
#include "foundation/screens/board_page.h"
#include "foundation/screens/reports_page.h"

namespace vurevidi::foundation {

/// The board of directors of the foundation that runs the school, and its property reports. It always works
/// on the general property.
class FoundationScreen : public WorkScreen {
public:
    explicit FoundationScreen(Session& session);

private:
    Button& back_ = returnButton();
    Pages& pages_ = make<Pages>();
    BoardPage& board_ = make<BoardPage>(back_, [this] { reset(); });
    ReportsPage& reports_ = make<ReportsPage>(back_);
};

}  // namespace vurevidi::foundation
