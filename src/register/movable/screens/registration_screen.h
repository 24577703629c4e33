#pragma once

#include "common/forms/forms.h"
#include "records/settings.h"
#include "register/movable/range_register.h"
#include "register/movable/screens/catalogue_pages.h"
#include "register/movable/screens/change_look.h"
#include "register/movable/screens/entry_page.h"
#include "register/movable/screens/holding_pages.h"

namespace vurevidi::movable {

/// Registers movable property, or software. The header names a catalogue item or a heading; the pages find
/// it, list what is registered under it, and take the entry. The entry page is open only for the item that
/// it was opened for: every new choice closes it.
template <class Register>
class RegistrationScreenOf : public WorkScreen {
public:
    using ItemRow = typename Register::ItemRow;

    explicit RegistrationScreenOf(Session& session);

private:
    using Words_ = RegistrationWords<Register>;
    /// The change screen's descriptor also says how each register is opened and named.
    using Look = ChangeLook<typename Register::TablesType>;
    enum Page { Tree, Keyword, Holdings, EntryForm, Labels };

    void addPages();
    void showHeader(const ItemRow& entry, bool registrable);
    void choose(const ItemRow& entry, bool registrable);
    void chooseAnew();
    void lookUpNumber();
    void numberLeft();
    void searchModels(const Text& keyword);
    void listHoldings();
    void openHolding(RowId holding);
    void startEntry();

    Register ranges_ = Look::open(root());
    ItemRow header_;
    int shownPage_ = Tree;

    RowForm<ItemRow> headerForm_{*this};
    TextBox& number_ = headerForm_.text("編號", &ItemRow::編號)
                           .named("txt編號")
                           .upperCase()
                           .readOnly()
                           .tip("已知編號的財產,直接輸入該編號")
                           .onLeave([this] { numberLeft(); });
    Button& new_ = make<Button>(Words_::newEntry, [this] { startEntry(); })
                       .named("new")
                       .tip("按滑鼠左鍵兩下進入新增作業")
                       .primary()
                       .disabled();

    Pages& pages_ = make<Pages>();
    TreePageOf<Register>& tree_ = make<TreePageOf<Register>>(
        ranges_, header_, [this](const ItemRow& entry, bool registrable) { choose(entry, registrable); },
        [this](const Text& keyword) { searchModels(keyword); });
    KeywordPageOf<Register>& keywords_ = make<KeywordPageOf<Register>>(
        ranges_, [this](const ItemRow& entry, bool registrable) { choose(entry, registrable); });
    HoldingsPageOf<Register>& holdings_ = make<HoldingsPageOf<Register>>(
        ranges_, [this](RowId holding) { openHolding(holding); },
        [this] { pages_.setPageEnabled(Labels, true); });
    EntryPageOf<Register>& entry_ = make<EntryPageOf<Register>>(ranges_, header_, [this] { listHoldings(); });
    LabelPageOf<Register>& labels_ = make<LabelPageOf<Register>>(ranges_);
};

using RegistrationScreen = RegistrationScreenOf<Movables>;
/// The screen 電腦軟體 of the new intangible scheme.
using SoftwareRegistrationScreen = RegistrationScreenOf<Software>;

}  // namespace vurevidi::movable
