#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "common/forms/forms.h"
#include "register/movable/holding_list.h"
#include "register/movable/labels.h"
#include "register/movable/screens/screen_words.h"

/// The two pages of the registration screen that list what is registered: the holdings and their labels.
namespace vurevidi::movable {

/// Asks whether to preview, and prints one label for each serial.
void printLabels(Panel& panel, const std::vector<LabelSource>& sources, bool barCodes);
/// The same for holdings, at their current unit values.
void printLabels(Panel& panel, const Movables& movables, const std::vector<RowId>& holdings, bool barCodes);
void printLabels(Panel& panel, const Software& software, const std::vector<RowId>& holdings, bool barCodes);

template <class Register>
class HoldingsPageOf : public Panel {
public:
    /// `marked` runs whenever a holding is marked for its labels.
    HoldingsPageOf(Panel& parent, const Register& ranges, std::function<void(RowId holding)> open,
                   Action marked);

    /// No holding is marked afterwards.
    void list(std::vector<ListedHolding> holdings);
    std::vector<RowId> markedHoldings() const;

private:
    RowId idOf(const ListedHolding& listed) const;

    const Register& ranges_;
    Label& count_ = make<Label>().named("既有資料筆數");
    RowGrid<ListedHolding>& grid_ = make<RowGrid<ListedHolding>>("");
    CheckBox& barCodes_ = make<CheckBox>("加印條碼");
};

using HoldingsPage = HoldingsPageOf<Movables>;

/// The label of one serial, as each register prints it.
template <class Register>
using LabelOf = std::conditional_t<isMovableRegister<Register>, PropertyLabel, SoftwareLabel>;

/// Prints single labels, from any position of a sheet that is partly used.
template <class Register>
class LabelPageOf : public Panel {
public:
    LabelPageOf(Panel& parent, const Register& ranges);

    /// No label is chosen afterwards.
    void offer(const std::vector<RowId>& holdings);

private:
    void toggle(std::size_t row);
    void printChosen();

    const Register& ranges_;
    RowGrid<LabelOf<Register>>& grid_ = make<RowGrid<LabelOf<Register>>>("");
    Label& count_ = make<Label>().named("已選入筆數");
    SpinBox& start_ = make<SpinBox>("起始位置：", 1, 1);
    CheckBox& barCodes_ = make<CheckBox>("加印條碼");
    /// The subsidy labels are movable only.
    CheckBox* subsidy_ = nullptr;
};

using LabelPage = LabelPageOf<Movables>;

}  // namespace vurevidi::movable
