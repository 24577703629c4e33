#pragma once

#include <array>

#include "common/forms/forms.h"
#include "register/real/items.h"

namespace vurevidi::real {

class ItemHeader;
class ItemPage;
class SelectionPage;

/// Registers land, land improvements and buildings. An item page saves under the header's number, so it is
/// open only as long as that number is its item's.
class RegistrationScreen : public WorkScreen {
public:
    explicit RegistrationScreen(Session& session);

private:
    SelectionPage& makeSelectionPage();
    ui::Item existingItemsPage();
    void addItemPages();

    /// After every change of the header's number but an item page's own.
    void headerChanged(bool canRegister);
    void closeItemPages();
    void showItemPage(Kind kind);
    ItemPage& itemPage(Kind kind) { return *itemPages_.at(static_cast<std::size_t>(kind)); }
    Kind headerKind() const;

    void listExistingItems();
    void openItem(const ItemKey& key);
    void startItem();
    void askForNumber();
    void takeTypedNumber();
    void cleanUp() override;

    RealTables tables_;
    ItemHeader& header_;
    SelectionPage& selection_;
    Button& new_ = make<Button>("新增財產", [this] { startItem(); })
                       .named("new")
                       .tip("按滑鼠左鍵兩下進入新增作業")
                       .primary()
                       .disabled();
    RowGrid<ListedItem>& existing_ = make<RowGrid<ListedItem>>("");
    Label& count_ = make<Label>().named("count");
    Pages& pages_ = make<Pages>();
    std::array<ItemPage*, kinds.size()> itemPages_{};
};

}  // namespace vurevidi::real
