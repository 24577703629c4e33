#pragma once

#include "common/forms/forms.h"
#include "records/settings.h"

namespace vurevidi::shell {

/// The maintenance that works on whole tables. Its sections and pages are the panels beside this file.
class MaintenanceScreen : public WorkScreen {
public:
    explicit MaintenanceScreen(Session& session);

private:
    ui::Item filesPage();
    ui::Item unitPage();
    void cleanUp() override;

    WorkArea area_ = currentArea(root());
    Pages& pages_ = make<Pages>();
};

}  // namespace vurevidi::shell
