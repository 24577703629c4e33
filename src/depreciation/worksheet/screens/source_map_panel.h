#pragma once

#include "common/forms/forms.h"
#include "depreciation/worksheet/source_map.h"

namespace vurevidi::worksheet {

/// What the clerk's work in the grid's source cells does.
enum class SourceCells {
    /// What is typed changes only the grid; sources are assigned with `assignAndAdvance`.
    Scratch,
    /// A click steps the source (`steppedSource`), and a typed one is kept: both are stored in the map, and
    /// the map's sources are the source list's choices (`listMapSources`).
    Stepped,
};

/// The unit source map, and the button that copies it into the holdings. Making the panel brings the map in
/// line with the holdings.
class SourceMapPanel : public Panel {
public:
    SourceMapPanel(Panel& parent, WorkArea area, SourceCells cells = SourceCells::Scratch);

    /// Gives the current unit the source and goes on to the next. Past the last unit it does nothing.
    void assignAndAdvance(const Text& source);

private:
    void store(std::size_t row, const Text& source);
    /// `store`, and the source joins the source list.
    void storeListed(std::size_t row, const Text& source);
    void showUnits();
    void copyToHoldings();

    WorkArea area_;
    /// A copy of the map; "檢查" only filters it, and never marks a row of the map.
    RowGrid<UnitSource>& units_ = make<RowGrid<UnitSource>>("", 6).named("Grid1");
    CheckBox& onlyUnassigned_ = make<CheckBox>("檢查").named("Check3").onClick([this] { showUnits(); });
    CheckBox& keepsHeld_ = make<CheckBox>("既有欄位資料不修改", true).named("Check4");
    Button& copy_ =
        make<Button>("讀入「財產來源」至系統資料", [this] { copyToHoldings(); }).named("Command1");
};

}  // namespace vurevidi::worksheet
