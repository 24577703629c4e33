#pragma once

#include "common/forms/forms.h"
#include "records/sources.h"

namespace vurevidi::schoolfund {

/// The property sources that can be given to the using units. Edits are stored at once; a deleted source is
/// only marked, for the screen to pack when it is left.
class SourceListPanel : public Panel {
public:
    SourceListPanel(Panel& parent, std::function<void(const Text& source)> onSelect);

private:
    void showSources();
    void appendSource();
    void deleteSource(RowId id);

    Table<PropertySource>& sources_ = propertySources(root());
    Grid& grid_ = make<Grid>("", 6).named("Grid2");
};

}  // namespace vurevidi::schoolfund
