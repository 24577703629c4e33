#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "records/settings.h"
#include "register/movable/range_register.h"
#include "register/movable/screens/catalogue_controls.h"
#include "register/movable/screens/change_part.h"

namespace vurevidi::movable {

/// Finds a holding and posts a transfer, a value change or a reduction on it. `Tables` is `MovableTables`
/// or `SoftwareTables`.
template <class Tables>
class ChangeScreenOf : public WorkScreen {
public:
    explicit ChangeScreenOf(Session& session);

private:
    using Look = ChangeLook<Tables>;
    using HoldingRow = typename RangeRegister<Tables>::HoldingRow;

    void cleanUp() override;
    void setUpGrid();
    ui::Item search();
    void showHoldingsOf(const Text& number);
    void numberLeft();
    void keywordLeft();
    void save();

    RangeRegister<Tables> ranges_ = Look::open(root());
    /// The number whose holdings the grid shows, and those holdings.
    Text shownNumber_;
    std::vector<RowId> shown_;

    ListBox& classes_ = make<ListBox>("目", 20);
    ListBox& items_ = make<ListBox>(Look::itemsCaption, 20);
    TextBox& number_ =
        make<TextBox>("編號", int(lengthOf(Level::Item))).latin().plain().onLeave([this] { numberLeft(); });
    TextBox& keyword_ = make<TextBox>("關鍵字", 30).plain().onLeave([this] { keywordLeft(); });
    Label& itemName_ = make<Label>("明細").heading().named("明細");
    Grid& holdings_ = make<Grid>("");
    Button& save_ = make<Button>("正確存檔", [this] { save(); }).named("正確存檔").primary().disabled();
    ChangePartOf<Tables>& change_ = make<ChangePartOf<Tables>>(ranges_, save_);
    /// What was typed into the change since a holding was opened or a change saved.
    TypedInput& typedChange_ = *new TypedInput(change_);
};

using ChangeScreen = ChangeScreenOf<MovableTables>;
using SoftwareChangeScreen = ChangeScreenOf<SoftwareTables>;

}  // namespace vurevidi::movable
