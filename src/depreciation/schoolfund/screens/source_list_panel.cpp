/*
 * Shows the property sources in a grid that edits the stored table directly. Selecting a row hands
 * its source to the callback, deleting marks it, and moving past the last row appends a blank one.
 * Whatever changes the number of rows goes through showSources, which keeps at least one row in
 * the grid.
 */
#include "depreciation/schoolfund/screens/source_list_panel.h"

#include <algorithm>

namespace vurevidi::schoolfund {

SourceListPanel::SourceListPanel(Panel& parent, std::function<void(const Text& source)> onSelect)
    : Panel(parent) {
    constexpr int sourceWidth = 20, buttonWidth = 3;
    grid_.column("財產來源", sourceWidth, [this](RowId id) { return sources_[id].來源; })
        .editable([] { return new TextBox("", sourceWidth); },
                  [this](RowId id, const Value& source) { sources_.replace(id, {source.text()}); });
    grid_.column("選", buttonWidth, [](RowId) { return "選"; }).centred().onClick([this, onSelect](RowId id) {
        onSelect(sources_[id].來源);
    });
    grid_.column("刪", buttonWidth, [](RowId) { return "刪"; }).centred().onClick([this](RowId id) {
        deleteSource(id);
    });
    grid_.onPastLastRow([this] { appendSource(); });
    setContent(ui::Grow{grid_});

    // Creates an empty table where there is none; an existing one is left as it is.
    if (!propertySources.exists(root())) propertySources.write(root(), {});
    showSources();
}

void SourceListPanel::showSources() {
    // Without a row there would be no last row to move down from.
    if (sources_.empty()) sources_.append({});
    grid_.setRowCount(sources_.size());
}

void SourceListPanel::appendSource() {
    sources_.append({});
    showSources();
}

void SourceListPanel::deleteSource(RowId id) {
    if (!confirm("確認刪除「" + sources_[id].來源.trimmed() + "」??")) return;
    sources_.setMarked(id, true);
    showSources();
    // Keeps the selection inside the list: if the deleted row was the last, the new last row is
    // chosen. The subtraction stays at 0 or above, because showSources has just made sure of one
    // row.
    grid_.setCurrentRow(std::min(id, sources_.size() - 1));
}

}  // namespace vurevidi::schoolfund
