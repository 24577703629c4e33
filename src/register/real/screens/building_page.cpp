#include "register/real/code_choices.h"
#include "register/real/new_items.h"
#include "register/real/screens/item_form.h"
#include "register/real/screens/item_pages.h"

namespace vurevidi::real {
namespace {

using B = Building;

/// The fields of one parcel that the building stands on.
struct ParcelFields {
    Text B::*sectionCode, B::*section, B::*subsection, B::*number, B::*subNumber;
    Decimal B::*wholeArea, B::*usedArea;
    Text B::*rightsCode, B::*rights, B::*owner, B::*remarks;
};

constexpr std::array<ParcelFields, 3> parcels{{
    {&B::H01_1, &B::H011, &B::H012, &B::H02_1, &B::H02_2, &B::H03, &B::H04, &B::H05_1, &B::H05, &B::H06,
     &B::H07},
    {&B::H01_12, &B::H0112, &B::H0122, &B::H02_12, &B::H02_22, &B::H032, &B::H042, &B::H05_12, &B::H052,
     &B::H062, &B::H072},
    {&B::H01_13, &B::H0113, &B::H0123, &B::H02_13, &B::H02_23, &B::H033, &B::H043, &B::H05_13, &B::H053,
     &B::H063, &B::H073},
}};

class BuildingPage : public ItemForm<Building> {
public:
    BuildingPage(Panel& screen, const RealTables& tables, ItemHeader& header)
        : ItemForm(screen, tables, header) {
        sections_.add("建物資料", ui::Grow{ui::Group{"", description()}});
        sections_.add("管理與報廢",
                      ui::Grow{ui::Row{ui::Grow{ui::Group{"管理資料", management()}, 5},
                                       ui::Grow{ui::Group{"報廢", ui::Form{1, scrappingBoxes()}}, 2}}});
        sections_.add("基地", ui::Grow{ui::Group{"", site()}});
        layOut({alias_}, sections_, &picturePanel("閱覽權狀"));
    }

    void focusFirstBox() override {
        sections_.showPage(0);
        alias_.setFocus();
    }

private:
    Building itemAfter(const Building& before) const override { return newBuilding(before); }

    CodeBox& byCode(const Words& caption, Text B::*text, Text B::*code, const char* list) {
        return coded(caption, text, code, generalList(list)).shownByCode();
    }

    /// A part of the address, with its word behind it.
    ui::Item addressPart(Text B::*part, const char* word) {
        TextBox& box = form_.text("", part).sized(6);
        box.setAccessibleName(word);
        return ui::Row{box, word};
    }

    std::vector<ui::Item> address() {
        CodeBox& province = byCode("省市", &B::F011, &B::F01_1, "A01");
        CodeBox& county = byCode("縣市", &B::F012, &B::F01_2, "A02");
        const auto towns = [this, &county] { return townsOfCountyCode(root(), county.entry().code); };
        CodeBox& town = coded("鄉鎮市區", &B::F013, &B::F01_3, towns).shownByCode();
        town.onEnter([&town] { town.refreshList(); });
        return {
            province,
            county,
            town,
            form_.text("村里", &B::F01_4),
            ui::Span{ui::Row{form_.text("路街", &B::F01_5).sized(20), addressPart(&B::F01_6, "段"),
                             addressPart(&B::F01_7, "巷"), addressPart(&B::F01_8, "弄"),
                             addressPart(&B::F01_9, "號"), addressPart(&B::F01_10, "樓"), ui::Stretch{}},
                     3},
            ui::Row{form_.text("建號", &B::F02_1).latin().sized(6), "-",
                    form_.text("", &B::F02_2).latin().sized(4).named("F02_2").hint("子號"), ui::Stretch{}},
        };
    }

    ui::Item description() {
        NumberBox& numerator = form_.number("持分比例", &B::F042);
        NumberBox& mainArea = form_.number("主建築面積", &B::F081, areaMask);
        NumberBox& attachedArea = form_.number("附屬建物面積", &B::F082, areaMask);
        for (NumberBox* area : {&mainArea, &attachedArea})
            area->onLeave([&] { usedArea_.setNumber(mainArea.number() + attachedArea.number()); });

        const std::vector<ui::Item> particulars{
            ui::Span{ui::Row{form_.text("權狀年", &B::F03_1).latin().sized(4),
                             form_.text("", &B::F03_2).sized(8).named("F03_2").hint("字"), "字",
                             form_.text("", &B::F03_3).latin().sized(8).named("F03_3").hint("號"), "號",
                             ui::Stretch{}},
                     2},
            byCode("權屬", &B::F041, &B::F04_1, "A07").afterPick(focusOn(numerator)),
            ui::Row{numerator, "/", form_.number("", &B::F043).named("F043").hint("分母")},
            form_.date("建築完成日期", &B::F05),
            form_.date("登記日期", &B::F06),
            mainArea,
            attachedArea,
            ui::Span{ui::Row{byCode("構造樓層", &B::F071, &B::F07_1, "A08").hint("地上層數"),
                             byCode("", &B::F072, &B::F07_2, "A09").sized(18).named("F072").hint("構造"),
                             byCode("", &B::F073, &B::F07_3, "B08").named("F073").hint("地下層數")},
                     2},
        };
        std::vector<ui::Item> boxes = address();
        boxes.insert(boxes.end(), particulars.begin(), particulars.end());
        return ui::Column{ui::Form{4, boxes}, ui::Form{1, {form_.text("區分所有之共同使用部份", &B::共同)}}};
    }

    ui::Item management() {
        DateBox& acquired = form_.date("日期", &B::G012);
        const std::vector<ui::Item> boxes{
            coded("來源種類", &B::G011, &B::G01_1, orderedByCode(generalList("A10")))
                .shownByCode()
                .showingCodes()
                .afterPick(focusOn(acquired)),
            acquired,
            form_.text("取得文號", &B::G013),
            byCode("公用區分", &B::G02, &B::G02_1, "B02"),
            form_.text("使用單位", &B::G04),
            byCode("使用關係", &B::G05, &B::G05_1, "B05"),
            usedArea_,
            ui::Span{ui::Row{form_.date("使用期間", &B::G071), form_.date("至", &B::G072), ui::Stretch{}}, 2},
            ui::Span{form_.text("其他事項", &B::G08), 2},
            sourceBox("來源"),
            ui::Span{form_.memo("備註", &B::mm, 1)},
        };
        return ui::Form{3, boxes};
    }

    std::vector<ui::Item> parcelRow(const ParcelFields& parcel) {
        TextBox& owner = form_.text("基地所有人", parcel.owner);
        CodeBox& rights = byCode("基地權屬", parcel.rights, parcel.rightsCode, "A12");
        rights.afterPick([&rights, &owner, isFirst = &parcel == &parcels.front()] {
            if (rights.text() == "國有") owner.setText("中華民國");
            if (isFirst) owner.setFocus();
        });
        rights.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return {form_.text("段別代號", parcel.sectionCode).latin().sized(6),
                form_.text("段", parcel.section).sized(10),
                form_.text("小段", parcel.subsection).sized(8),
                form_.text("地號", parcel.number).latin().sized(4),
                "-",
                form_.text("子地號", parcel.subNumber).latin().sized(4),
                form_.number("全筆面積", parcel.wholeArea),
                form_.number("使用面積", parcel.usedArea),
                rights.sized(10),
                owner,
                form_.text("其他事項", parcel.remarks)};
    }

    ui::Item site() {
        std::vector<std::vector<ui::Item>> rows{{"段別代號", "段", "小段", ui::Span{"地號", 3}, "全筆面積",
                                                 "使用面積", "基地權屬", "基地所有人", "其他事項"}};
        for (const ParcelFields& parcel : parcels) rows.push_back(parcelRow(parcel));
        return ui::Cells{rows};
    }

    TextBox& alias_ = form_.text("財產別名", &B::名稱).sized(60);
    NumberBox& usedArea_ = form_.number("使用面積", &B::G06, areaMask);
    Pages& sections_ = make<Pages>();
};

}  // namespace

ItemPage& makeBuildingPage(Panel& screen, const RealTables& tables, ItemHeader& header) {
    return screen.make<BuildingPage>(tables, header);
}

}  // namespace vurevidi::real
