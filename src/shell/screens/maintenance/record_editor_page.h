#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "shell/maintenance/record_editor.h"
#include "shell/screens/bound_form.h"

namespace vurevidi::shell {

/// 財產資料維護: corrects any field of a holding and of the rows that belong to it.
class RecordEditorPage : public Panel {
public:
    RecordEditorPage(Panel& parent, WorkArea area);
    void prepare();

private:
    ui::Item basics();
    ui::Item increaseVoucher();
    ui::Item reductionVoucher();
    ui::Item valueChangeVoucher();

    void search();
    void list(std::vector<RowId> holdings);
    void select(std::optional<RowId> holding);
    void showNextValueChange();
    void deleteSelectedHolding();
    template <RowType Row>
    void deleteShown(BoundForm<Row>& form, const Words& question);

    MovableTables tables_;
    std::vector<RowId> listed_, valueChanges_;

    BoundForm<Batch> batch_{*this, tables_.batches};
    BoundForm<Holding> holding_{*this, tables_.holdings};
    BoundForm<Reduction> reduction_{*this, tables_.reductions};
    BoundForm<ValueChange> valueChange_{*this, tables_.valueChanges};

    Options& searchBy_ = make<Options>("", std::vector<Words>{"財產編號", "INX"}).starting(1);
    TextBox& sought_ = make<TextBox>("", 16).latin().named("sought").onLeave([this] { search(); });
    Grid& list_ = make<Grid>("");
    Label& count_ = make<Label>().named("count");
    TextBox& itemName_ = make<TextBox>("品名", 30).readOnly();
    Label& valueChangeCount_ = make<Label>().named("valueChangeCount");
};

}  // namespace vurevidi::shell
