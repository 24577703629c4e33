#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "records/settings.h"
#include "register/movable/range_register.h"
#include "register/movable/screens/catalogue_controls.h"
#include "register/movable/screens/change_part.h"

namespace vurevidi::movable {

/// Finds a holding and posts a transfer, a value change or a reduction on it.
class ChangeScreen : public WorkScreen {
public:
    explicit ChangeScreen(Session& session);

private:
    void cleanUp() override;
    void setUpGrid();
    void categoryChosen();
    void showHoldingsOf(const Text& number);
    void numberLeft();
    void keywordLeft();
    void save();

    Movables movables_{root(), currentArea(root())};
    /// The number whose holdings the grid shows, and those holdings.
    Text shownNumber_;
    std::vector<RowId> shown_;

    CategoryOptions& category_ = make<CategoryOptions>(movables_.area);
    ListBox& classes_ = make<ListBox>("目", 20);
    ListBox& items_ = make<ListBox>("財產名稱", 20);
    TextBox& number_ =
        make<TextBox>("編號", int(lengthOf(Level::Item))).latin().plain().onLeave([this] { numberLeft(); });
    TextBox& keyword_ = make<TextBox>("關鍵字", 30).plain().onLeave([this] { keywordLeft(); });
    Label& itemName_ = make<Label>("明細").heading().named("明細");
    Grid& holdings_ = make<Grid>("");
    Button& save_ = make<Button>("正確存檔", [this] { save(); }).named("正確存檔").primary().disabled();
    ChangePart& change_ = make<ChangePart>(movables_, save_);
};

}  // namespace vurevidi::movable
