#pragma once

#include "common/forms/forms.h"
#include "records/catalogue.h"

namespace vurevidi::shell {

/// 自設新增財產編號
class CatalogueSection : public Panel {
public:
    CatalogueSection(Panel& parent, WorkArea area);

    /// What was typed since a number was shown, saved or begun afresh.
    TypedInput& typedInput() { return *typed_; }
    void save();

private:
    void lookUp();
    void startAfresh();

    Table<CatalogueItem>& catalogue_;
    RowForm<CatalogueItem> form_{*this};
    TextBox& number_ =
        form_.text("編號", &CatalogueItem::編號).upperCase().sized(14).onLeave([this] { lookUp(); });
    TextBox& name_ = form_.text("品名", &CatalogueItem::品名);
    TypedInput* typed_ = nullptr;
};

}  // namespace vurevidi::shell
