#pragma once

#include <functional>
#include <vector>

#include "common/forms/forms.h"
#include "register/movable/holding_list.h"
#include "register/movable/labels.h"

/// The two pages of the registration screen that list what is registered: the holdings and their labels.
namespace vurevidi::movable {

/// Asks whether to preview, and prints one label for each serial.
void printLabels(Panel& panel, const std::vector<LabelSource>& sources, bool barCodes);

class HoldingsPage : public Panel {
public:
    /// `marked` runs whenever a holding is marked for its labels.
    HoldingsPage(Panel& parent, const Movables& movables, std::function<void(RowId holding)> open,
                 Action marked);

    /// No holding is marked afterwards.
    void list(std::vector<ListedHolding> holdings);
    std::vector<LabelSource> markedHoldings() const;

private:
    RowId idOf(const ListedHolding& listed) const;

    const Movables& movables_;
    Label& count_ = make<Label>().named("既有資料筆數");
    RowGrid<ListedHolding>& grid_ = make<RowGrid<ListedHolding>>("");
    CheckBox& barCodes_ = make<CheckBox>("加印條碼");
};

/// Prints single labels, from any position of a sheet that is partly used.
class LabelPage : public Panel {
public:
    explicit LabelPage(Panel& parent);

    /// No label is chosen afterwards.
    void offer(const std::vector<LabelSource>& sources);

private:
    void toggle(std::size_t row);
    void printChosen();

    RowGrid<PropertyLabel>& grid_ = make<RowGrid<PropertyLabel>>("");
    Label& count_ = make<Label>().named("已選入筆數");
    SpinBox& start_ = make<SpinBox>("起始位置：", 1, 1);
    CheckBox& barCodes_ = make<CheckBox>("加印條碼");
    CheckBox& subsidy_ = make<CheckBox>("補助款標籤");
};

}  // namespace vurevidi::movable
