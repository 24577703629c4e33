/*
 * Builds the entry page for a Land parcel: three section pages for the cadastre, management with
 * changes, and objects above ground, plus a button that goes on to the next parcel. Each section
 * method makes boxes bound to Land fields, and ItemForm then shows and reads them all together.
 * Drop-downs either accept free text or, through listed(), only their entries; names typed into
 * the ownership boxes can be added to the shared code list. The unit price box also feeds the
 * ledger, which uses it to price an area.
 */
#include "common/value/queries.h"
#include "records/settings.h"
#include "register/real/code_choices.h"
#include "register/real/new_items.h"
#include "register/real/screens/item_form.h"
#include "register/real/screens/item_pages.h"

namespace vurevidi::real {
namespace {

/// The fields of one object above ground. Only the first object has its codes stored.
struct ObjectFields {
    Text Land::*ownership, Land::*ownershipCode, Land::*owner, Land::*condition;
    Decimal Land::*area;
    Text Land::*use, Land::*useCode, Land::*otherParcels;
};

// A null code pointer makes ItemForm show and save the text alone. The position matters as well:
// objectRow() treats the first row differently.
constexpr std::array<ObjectFields, 3> objects{{
    {&Land::c01, &Land::c01a, &Land::c02, &Land::c03, &Land::c04, &Land::c05, &Land::c05a, &Land::c06},
    {&Land::c012, nullptr, &Land::c022, &Land::c032, &Land::c042, &Land::c052, nullptr, &Land::c062},
    {&Land::c013, nullptr, &Land::c023, &Land::c033, &Land::c043, &Land::c053, nullptr, &Land::c063},
}};

class LandPage : public ItemForm<Land> {
public:
    LandPage(Panel& screen, const RealTables& tables, ItemHeader& header) : ItemForm(screen, tables, header) {
        sections_.add("地籍資料", ui::Grow{ui::Group{"", cadastre()}});
        sections_.add("管理與異動", ui::Grow{ui::Row{ui::Grow{ui::Group{"管理資料", management()}, 5},
                                                     ui::Grow{ui::Group{"異動", cadastralChange()}, 2}}});
        sections_.add("地上物", ui::Grow{ui::Group{"", objectsAboveGround()}});
        layOut({form_.text("財產別名", &Land::b08).sized(30)}, sections_, &picturePanel("閱覽"),
               {make<Button>("接續登錄", [this] { goOnWithNextParcel(); })});
    }

    void focusFirstBox() override {
        // The province box stands on the first section page, so that page is brought up before the
        // box gets the focus.
        sections_.showPage(0);
        province_.setFocus();
    }

private:
    Land itemAfter(const Land& before) const override {
        return newLand(before, tables_.land, settings(root()).校名, today());
    }

    // Turns the parcel on screen into the model for the next one, without saving either. The
    // serial is taken first because enteredItem() stamps it on the item given to nextParcel(). The
    // empty date leaves the first ledger line undated, whereas startNew() passes today's date.
    void goOnWithNextParcel() {
        takeNextSerial({});
        showItem(nextParcel(enteredItem()));
    }

    // The query runs each time the list is fetched, so a name saved with one parcel is offered
    // after the next refresh.
    CodeBox::Source namesUsedIn(Text Land::*field) {
        return [this, field] { return uncoded(distinctTexts(tables_.land, field)); };
    }

    /// A drop-down that stores nothing but its entries.
    CodeBox& listed(const Words& caption, Text Land::*text, Text Land::*code, CodeBox::Source source) {
        return coded(caption, text, code, std::move(source)).listedOnly();
    }

    /// A typed name that the box's list lacks joins it when the box is left, once the clerk agrees; the box
    /// keeps the text either way.
    CodeBox& extending(CodeBox& box, CodeTable table, const char* list) {
        // Each early return leaves the typed text alone. The list is captured as a pointer, which
        // is sound because the callers pass string literals.
        box.onLeave([this, &box, table, list] {
            const Text typed = box.text().trimmed();
            if (!joinsCodeList(root(), table, list, typed)) return;
            if (!confirm("「" + Words(typed) + "」不在權屬的清單中，要把它加入清單嗎??")) return;
            // Refreshes every coded box on the page, not just this one, because the ownership
            // boxes of all three objects share the list C01.
            if (addToCodeList(root(), table, list, typed)) refreshLists();
        });
        return box;
    }

    std::vector<ui::Item> location() {
        // The county is made before the town because showItem() fills coded boxes in that order
        // and the town's list needs the county's code. Picking another county makes the town start
        // over, since its old entry belongs to the former list.
        CodeBox& county = coded("縣市", &Land::a02, &Land::a02a, generalList("A02")).shownByCode();
        const auto towns = [this, &county] { return parcelTownsOfCountyCode(root(), county.entry().code); };
        CodeBox& town = coded("鄉鎮市區", &Land::a03, &Land::a03a, towns).shownByCode();
        county.afterPick([&town] { town.startOver(); });
        return {
            province_,
            county,
            town,
            ui::Row{form_.text("地段", &Land::a04a).sized(4).hint("代碼"),
                    coded("", &Land::a04段, nullptr, namesUsedIn(&Land::a04段)).named("a04段").hint("段名")},
            coded("小段", &Land::a04小段, nullptr, namesUsedIn(&Land::a04小段)),
            ui::Row{form_.text("地號", &Land::a05本).latin().sized(5), "-",
                    form_.text("", &Land::a05子).latin().sized(5).named("a05子").hint("子號"), ui::Stretch{}},
        };
    }

    ui::Item cadastre() {
        // Made ahead of the layout because the category box needs a reference to it for moving the
        // focus.
        TextBox& grade = form_.text("等則", &Land::a07).latin().sized(3);
        CodeBox& category =
            listed("地目", &Land::a06, &Land::a06a, landList("A06")).afterPick(focusOn(grade));
        // Made with coded() rather than listed(), since extending() needs a box that takes names
        // outside its list. The list given there must be the same A07 that fills the box, or an
        // added name would not show up in it.
        CodeBox& ownership = coded("權　屬", &Land::a09, nullptr, generalList("A07"));
        NumberBox& unitValue = form_.number("單價", &Land::a12單, "#######.#");
        // Passes a callback instead of a number, so the ledger reads the price as it stands at the
        // moment an area is left.
        ledger_.priceAreaBy([&unitValue] { return unitValue.number(); });

        const std::vector<ui::Item> particulars{
            ui::Row{category.sized(6), grade},
            form_.number("面積(平方米)", &Land::a08, areaMask),
            extending(ownership, CodeTable::General, "A07"),
            ui::Row{form_.number("比例", &Land::a09子).hint("分子"), "/",
                    form_.number("", &Land::a09母).named("a09母").hint("分母")},
            form_.date("登記日期", &Land::a10),
            form_.text("權狀字號", &Land::a13),
            coded("使用分區", &Land::a11使, &Land::a11使a, generalList("A11")).showingCodes(),
            coded("編定種類", &Land::a11編, &Land::a11編a, landList("A30")),
            unitValue,
            form_.date("公告日期", &Land::a12日),
            form_.number("公告現值", &Land::現值, "###,###,###,###"),
            ui::Span{form_.memo("其他事項", &Land::mm, 3)},
        };
        // The location boxes lead the form although they are made after the others; the order in
        // this vector decides where they stand.
        std::vector<ui::Item> boxes = location();
        boxes.insert(boxes.end(), particulars.begin(), particulars.end());
        return ui::Form{4, boxes};
    }

    ui::Item management() {
        DateBox& acquired = form_.date("來源日期", &Land::b01日);
        TextBox& formerOwner = form_.text("原有人", &Land::b03);
        DateBox& usedFrom = form_.date("使用期間　自", &Land::b071);
        const std::vector<ui::Item> boxes{
            listed("財產來源", &Land::b01種, &Land::b01種a, orderedByCode(landList("B01")))
                .afterPick(focusOn(acquired)),
            acquired,
            form_.text("取得文號", &Land::b01號),
            listed("公用區分", &Land::b02, &Land::b02a, landList("B02")).afterPick(focusOn(formerOwner)),
            formerOwner,
            form_.text("使用單位", &Land::b04),
            listed("關係", &Land::b05, &Land::b05a, landList("B05")).afterPick(focusOn(usedFrom)),
            ui::Span{ui::Row{usedFrom, form_.date("至", &Land::b072), ui::Stretch{}}},
            ui::Span{form_.memo("其他", &Land::mm2, 1)},
        };
        return ui::Form{3, boxes};
    }

    std::vector<ui::Item> objectRow(const ObjectFields& object) {
        TextBox& owner = form_.text("地上物所有人", object.owner);
        CodeBox& ownership = coded("權屬所有", object.ownership, object.ownershipCode, landList("C01"));
        // The comparison is by address, so the object must arrive as a reference into objects; a
        // copy would never count as the first. Only the resulting flag is captured. Every row
        // proposes an owner when that box is blank, but only the first row moves the focus there.
        ownership.afterPick([this, &owner, isFirst = &object == &objects.front()] {
            if (owner.text().isBlank()) owner.setText(settings(root()).校名);
            if (isFirst) owner.setFocus();
        });
        CodeBox& use = listed("用途", object.use, object.useCode, landList("C05"));
        for (CodeBox* box : {&ownership, &use}) box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return {extending(ownership, CodeTable::Land, "C01"),
                owner,
                form_.text("地上物狀況", object.condition),
                form_.number("本地使用面積", object.area, areaMask),
                use,
                form_.text("併用土地標示", object.otherParcels)};
    }

    ui::Item objectsAboveGround() {
        // The captions must keep the order of the six cells that objectRow() returns, as both are
        // laid out as rows of one grid.
        std::vector<std::vector<ui::Item>> rows{
            {"權屬所有", "地上物所有人", "地上物狀況", "本地使用面積", "用途", "併用土地標示"}};
        for (const ObjectFields& object : objects) rows.push_back(objectRow(object));
        return ui::Column{ui::Cells{rows}, ui::Form{1, {form_.memo("其他", &Land::mm1, 1)}}};
    }

    ui::Item cadastralChange() {
        TextBox& matter = form_.text("事項", &Land::e03);
        CodeBox& reason = listed("原因", &Land::e02, &Land::e02a, landList("E02")).afterPick(focusOn(matter));
        return ui::Form{1, {form_.date("日期", &Land::e01), reason, matter}};
    }

    // Initialised after the ItemForm base and before the constructor body, so form_ and the coded
    // boxes are ready for it, and location() and focusFirstBox() can rely on it.
    CodeBox& province_ = listed("省市", &Land::a01, &Land::a01a, landList("A01"));
    Pages& sections_ = make<Pages>();
};

}  // namespace

ItemPage& makeLandPage(Panel& screen, const RealTables& tables, ItemHeader& header) {
    return screen.make<LandPage>(tables, header);
}

}  // namespace vurevidi::real
