/*
 * Shows the unit source map in a grid and writes assigned sources to the stored map and to the
 * grid together. The stored map is synchronised when the panel is made, before anything is read
 * from it. From then on an assignment goes through `store`, and `showUnits` refills the grid from
 * the map.
 */
#include "depreciation/worksheet/screens/source_map_panel.h"

namespace vurevidi::worksheet {

SourceMapPanel::SourceMapPanel(Panel& parent, WorkArea area, SourceCells cells) : Panel(parent), area_(area) {
    constexpr int unitWidth = 16, sourceWidth = 20;
    units_.column("使用單位", unitWidth, &UnitSource::使用, [] { return new TextBox("", unitWidth); });
    const auto sourceBox = [] { return new TextBox("", sourceWidth); };
    if (cells == SourceCells::Scratch) {
        units_.column("財產來源", sourceWidth, &UnitSource::來源, sourceBox);
    } else {
        units_.column("財產來源", sourceWidth, &UnitSource::來源)
            .onClick([this](std::size_t row) { storeListed(row, steppedSource(units_.rows()[row].來源)); })
            .editable(sourceBox,
                      [this](std::size_t row, const Value& typed) { storeListed(row, typed.text()); });
    }
    setContent(ui::Column{ui::Grow{units_}, ui::Row{onlyUnassigned_, ui::Stretch{}, keepsHeld_}, copy_});

    // The map has to match the holdings first: otherwise the source of a dropped unit could still
    // join the source list, and new units would be missing from the grid.
    synchroniseSourceMap(root(), area_);
    if (cells == SourceCells::Stepped) listMapSources(root());
    showUnits();
}

void SourceMapPanel::assignAndAdvance(const Text& source) {
    const std::optional<std::size_t> row = units_.currentRow();
    if (!row) return;
    store(*row, source);
    if (*row + 1 < units_.rowCount()) {
        units_.setCurrentRow(*row + 1);
    } else {
        units_.selectionModel()->clear();
    }
}

// The unit is found through the grid row, so `row` counts rows as now filtered and sorted. A unit
// that gains a source stays in a filtered grid until `showUnits` runs, which lets
// `assignAndAdvance` simply add one.
void SourceMapPanel::store(std::size_t row, const Text& source) {
    assignSource(root(), units_.rows()[row].使用, source);
    units_.change(row, [&](UnitSource& unit) { unit.來源 = source; });
}

void SourceMapPanel::storeListed(std::size_t row, const Text& source) {
    store(row, source);
    listMapSources(root());
}

void SourceMapPanel::showUnits() {
    units_.setRows(sortedSourceMap(root(), onlyUnassigned_.isChecked()));
    if (units_.rowCount() > 0) units_.setCurrentRow(0);
}

void SourceMapPanel::copyToHoldings() {
    if (!confirmWarily("確認讀入「經費來源」至系統資料??")) return;
    // The filter comes off so that the grid shows the whole map, which is what gets copied. The
    // copy reads the stored map and not the grid cells.
    onlyUnassigned_.setChecked(false);
    showUnits();
    copySourcesToHoldings(root(), area_, keepsHeld_.isChecked() ? HeldSources::Keep : HeldSources::Overwrite);
    inform("「經費來源」資料讀入完畢!!");
}

}  // namespace vurevidi::worksheet
