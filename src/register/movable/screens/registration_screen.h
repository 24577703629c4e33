#pragma once

#include "common/forms/forms.h"
#include "records/settings.h"
#include "register/movable/range_register.h"
#include "register/movable/screens/catalogue_pages.h"
#include "register/movable/screens/entry_page.h"
#include "register/movable/screens/holding_pages.h"

namespace vurevidi::movable {

/// Registers movable property. The header names a catalogue item or a heading; the pages find it, list what
/// is registered under it, and take the entry. The entry page is open only for the item that it was opened
/// for.
class RegistrationScreen : public WorkScreen {
public:
    explicit RegistrationScreen(Session& session);

private:
    enum Page { Tree, Keyword, Holdings, EntryForm, Labels };

    void addPages();
    void showHeader(const CatalogueItem& entry, bool registrable);
    void choose(const CatalogueItem& entry, bool registrable);
    void chooseAnew();
    void lookUpNumber();
    void numberLeft();
    void searchModels(const Text& keyword);
    void listHoldings();
    void openHolding(RowId holding);
    void startEntry();

    Movables movables_{root(), currentArea(root())};
    CatalogueItem header_;
    int shownPage_ = Tree;

    RowForm<CatalogueItem> headerForm_{*this};
    TextBox& number_ = headerForm_.text("編號", &CatalogueItem::編號)
                           .named("txt編號")
                           .upperCase()
                           .readOnly()
                           .tip("已知編號的財產,直接輸入該編號")
                           .onLeave([this] { numberLeft(); });
    Button& new_ = make<Button>("新增財產", [this] { startEntry(); })
                       .named("new")
                       .tip("按滑鼠左鍵兩下進入新增作業")
                       .primary()
                       .disabled();

    Pages& pages_ = make<Pages>();
    TreePage& tree_ = make<TreePage>(
        movables_, header_,
        [this](const CatalogueItem& entry, bool registrable) { choose(entry, registrable); },
        [this](const Text& keyword) { searchModels(keyword); });
    KeywordPage& keywords_ = make<KeywordPage>(
        movables_, [this](const CatalogueItem& entry, bool registrable) { choose(entry, registrable); });
    HoldingsPage& holdings_ = make<HoldingsPage>(
        movables_, [this](RowId holding) { openHolding(holding); },
        [this] { pages_.setPageEnabled(Labels, true); });
    EntryPage& entry_ = make<EntryPage>(movables_, header_, [this] { listHoldings(); });
    LabelPage& labels_ = make<LabelPage>();
};

}  // namespace vurevidi::movable
