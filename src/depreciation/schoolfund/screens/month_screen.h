#pragma once

#include "common/forms/forms.h"
#include "depreciation/schoolfund/screens/source_list_panel.h"
#include "depreciation/schoolfund/screens/statement_panel.h"
#include "depreciation/schoolfund/screens/upload_panel.h"
#include "depreciation/worksheet/screens/period_panel.h"
#include "depreciation/worksheet/screens/settings_boxes.h"
#include "depreciation/worksheet/screens/source_map_panel.h"

namespace vurevidi::schoolfund {

/// The school fund's month end: the property sources, the computation, its statements and the upload file.
class MonthScreen : public WorkScreen {
public:
    explicit MonthScreen(Session& session);

private:
    void forgetComputation();
    void compute();
    void printStatement();
    void cleanUp() override;

    /// Of the last computation, and the period it ran for; nothing once another period is chosen or typed.
    std::optional<worksheet::Rows> worksheet_;
    worksheet::ChosenMonth computedMonth_;

    worksheet::SourceMapPanel& sourceMap_ = make<worksheet::SourceMapPanel>(WorkArea::General);
    SourceListPanel& sourceList_ =
        make<SourceListPanel>([this](const Text& source) { sourceMap_.assignAndAdvance(source); });
    worksheet::SettingsBoxes settings_{*this};
    worksheet::PeriodPanel& period_ = make<worksheet::PeriodPanel>(
        "如 110", [this] { forgetComputation(); }, [this] { compute(); });
    StatementPanel& statements_ = make<StatementPanel>([this] { printStatement(); });
    UploadPanel& upload_ = make<UploadPanel>();
};

}  // namespace vurevidi::schoolfund
