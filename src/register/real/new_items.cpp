#include "register/real/new_items.h"

#include <initializer_list>
#include <string_view>

namespace vurevidi::real {
namespace {

template <RowType Item>
void copyTexts(const Item& from, Item& to, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) setField(to, field, fieldValue(from, field).text());
}

}  // namespace

Land newLand(const Land& before, const Table<Land>& stored, const Text& unitName, Date today) {
    Land land;
    land.a09子 = land.a09母 = 1;
    land.a10 = today;
    land.b04 = unitName;
    copyTexts(before, land, {"mm1", "mm2", "c06", "c062", "c063", "pic"});
    if (const auto model = stored.find([](const Land& parcel) { return !parcel.a02a.isBlank(); })) {
        for (const auto part : {&Land::a01, &Land::a01a, &Land::a02, &Land::a02a, &Land::a03, &Land::a03a,
                                &Land::a04a, &Land::a04段, &Land::a04小段})
            land.*part = (stored[*model].*part).trimmed();
    }
    return land;
}

Land nextParcel(Land before) {
    before.a05本 = before.a05子 = before.e02 = before.e02a = before.e03 = {};
    before.e01 = {};
    // The page has no boxes for these codes, so they are not the clerk's to hand on.
    before.c012a = before.c013a = before.c052a = before.c053a = {};
    return before;
}

LandImprovement newImprovement(const LandImprovement& before, Date today) {
    LandImprovement item;
    item.日期 = today;
    item.面積 = before.面積;
    copyTexts(before, item,
              {"來源", "權屬", "公用", "使用", "縣市", "鄉鎮", "段", "小段", "基地所有人", "源"});
    return item;
}

Building newBuilding(const Building& before) {
    Building building;
    building.F042 = building.F043 = 1;
    // The address, the building number and the title deed.
    copyTexts(before, building,
              {"F01_1", "F011", "F01_2", "F012", "F01_3", "F013", "F01_4", "F01_5", "F01_6", "F01_7", "F01_8",
               "F01_9", "F01_10", "F02_1", "F02_2", "F03_1", "F03_2", "F03_3"});
    copyTexts(before, building,
              {"F04_1", "F041", "G02_1", "G02", "G04", "共同", "H07", "H072", "H073", "源", "pic"});
    return building;
}

}  // namespace vurevidi::real
