#pragma once

#include "common/forms/forms.h"
#include "records/lists.h"
#include "shell/maintenance/funding_sources.h"

/// The pages of the two lists that the entry screens fill as a side effect.
namespace vurevidi::shell {

/// 廠商資料維護. Every edit is written at once; removing and numbering wait for the screen's clean-up.
class VendorPage : public Panel {
public:
    explicit VendorPage(Panel& parent);
    void prepare();

private:
    void addColumn(const Words& caption, const std::string& field, int width, bool latin);
    void toggleMark(RowId vendor);
    void appendVendor();

    Table<Vendor>& vendors_ = vendors(root(), Marked::Shown);
    Grid& grid_ = make<Grid>("");
};

/// 經費來源資料維護
class FundingSourcePage : public Panel {
public:
    FundingSourcePage(Panel& parent, WorkArea area);
    void prepare();

    /// The new names typed and not yet given by 變更.
    TypedInput& typedInput() { return typed_; }
    /// Gives every row its typed new name, each after its own question.
    void renameTyped();

private:
    void rename(std::size_t row);
    void remove(std::size_t row);

    WorkArea area_;
    RowGrid<ListedSource>& grid_ = make<RowGrid<ListedSource>>("");
    TypedInput& typed_ = *new TypedInput(*this);
};

}  // namespace vurevidi::shell
