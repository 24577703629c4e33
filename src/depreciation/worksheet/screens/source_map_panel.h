#pragma once

#include "common/forms/forms.h"
#include "depreciation/worksheet/source_map.h"

namespace vurevidi::worksheet {

/// The unit source map, and the button that copies it into the holdings. Making the panel brings the map in
/// line with the holdings.
class SourceMapPanel : public Panel {
public:
    SourceMapPanel(Panel& parent, WorkArea area);

    /// Gives the current unit the source and goes on to the next. Past the last unit it does nothing.
    void assignAndAdvance(const Text& source);

private:
    void showUnits();
    void copyToHoldings();

    WorkArea area_;
    /// A copy of the map: what is typed into it is not stored.
    RowGrid<UnitSource>& units_ = make<RowGrid<UnitSource>>("", 6).named("Grid1");
    CheckBox& onlyUnassigned_ = make<CheckBox>("檢查").named("Check3").onClick([this] { showUnits(); });
    CheckBox& keepsHeld_ = make<CheckBox>("既有欄位資料不修改", true).named("Check4");
    Button& copy_ =
        make<Button>("讀入「財產來源」至系統資料", [this] { copyToHoldings(); }).named("Command1");
};

}  // namespace vurevidi::worksheet
