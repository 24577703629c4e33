/*
 * Builds the entry page for a LandImprovement on top of ItemForm, which shows, reads and saves the
 * fields that the boxes here are bound to. The constructor lays out three groups of boxes beside
 * the description, and the drop-downs get their lists from callbacks. Some picks move the focus
 * onward, and leaving the parcel number or the area proposes an owner. Callers receive the page as
 * an ItemPage from makeImprovementPage().
 */
#include "records/settings.h"
#include "register/real/code_choices.h"
#include "register/real/new_items.h"
#include "register/real/screens/item_form.h"
#include "register/real/screens/item_pages.h"

namespace vurevidi::real {
namespace {

using Item = LandImprovement;

class ImprovementPage : public ItemForm<Item> {
public:
    ImprovementPage(Panel& screen, const RealTables& tables, ItemHeader& header)
        : ItemForm(screen, tables, header) {
        layOut({description_}, ui::Row{ui::Grow{ui::Group{"管理資料", management()}, 4},
                                       ui::Grow{ui::Group{"基地", site()}, 4},
                                       ui::Grow{ui::Group{"報廢", ui::Form{1, scrappingBoxes()}}, 3}});
    }

    void focusFirstBox() override { description_.setFocus(); }

private:
    Item itemAfter(const Item& before) const override { return newImprovement(before, today()); }

    ui::Item management() {
        DateBox& built = form_.date("建築日期", &Item::日期);
        TextBox& user = form_.text("使用單位", &Item::使用, 10);
        const std::vector<ui::Item> boxes{
            form_.text("主要材質", &Item::材質, 10),
            coded("權屬", &Item::權屬, nullptr, landList("C01")),
            coded("來源", &Item::來源, nullptr, orderedByCode(generalList("A10"))).afterPick(focusOn(built)),
            built,
            coded("公用區分", &Item::公用, nullptr, landList("B02")).afterPick(focusOn(user)),
            user,
            ui::Span{sourceBox("來源區分")},
            ui::Span{form_.memo("備註", &Item::mm, 1)},
        };
        return ui::Form{2, boxes};
    }

    ui::Item site() {
        TextBox& section = form_.text("段", &Item::段);
        TextBox& owner = form_.text("基地所有人", &Item::基地所有人);
        // Writes only into a blank owner box, so an owner that was typed or loaded is kept
        // whichever of the two boxes is left.
        const Action proposeOwner = [this, &owner] {
            if (owner.text().isBlank()) owner.setText(settings(root()).校名);
        };
        // Must be made before the town: showItem() fills coded boxes in the order they were made,
        // and the town's list reads the county's text. The lookup goes by name because the null
        // pointer leaves the county without a stored code.
        CodeBox& county = coded("縣市", &Item::縣市, nullptr, generalList("A02"));
        CodeBox& town = coded("鄉鎮", &Item::鄉鎮, nullptr,
                              [this, &county] { return townsOfCountyNamed(root(), county.text()); });
        county.afterPick([&town] { town.startOver(); });
        const std::vector<ui::Item> boxes{
            county,
            town.afterPick(focusOn(section)),
            section,
            form_.text("小段", &Item::小段),
            form_.text("地號", &Item::地號).onLeave(proposeOwner),
            form_.number("整筆面積㎡", &Item::面積, areaMask).onLeave(proposeOwner),
            ui::Span{owner},
        };
        return ui::Form{2, boxes};
    }

    TextBox& description_ = form_.text("改良物描述 (財產別名)", &Item::規格).sized(60);
};

}  // namespace

ItemPage& makeImprovementPage(Panel& screen, const RealTables& tables, ItemHeader& header) {
    return screen.make<ImprovementPage>(tables, header);
}

}  // namespace vurevidi::real
