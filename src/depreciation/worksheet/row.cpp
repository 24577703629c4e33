/*
 * Defines how a worksheet row is stored, and how property numbers fall into the classes that the
 * lists total. `fields` pairs the row's members with their column widths. The functions below it
 * work from the property number alone: `classCodeOf` shortens it to a class code, and
 * `classNameOf` turns such a code into a caption.
 */
#include "depreciation/worksheet/row.h"

#include <map>

#include "records/property_number.h"

namespace vurevidi::worksheet {

Fields Row::fields() const {
    // `opensAsBooked` and `depreciationStopped` are left out, so steps that depend on them need
    // the rows as they are in memory.
    return {FIELD(inx, 10),
            FIELD(編號, 11),
            FIELD(數量, 10),
            FIELD(單價, 18, 5),
            FIELD(使用, 16),
            FIELD(來源, sourceWidth),
            FIELD(源, sourceWidth),
            FIELD(新日),
            FIELD(入帳),
            FIELD(總價, amountWidth),
            FIELD(年限, 2),
            FIELD(廠牌, 50),
            FIELD(型式, 50),
            FIELD(品名, nameWidth),
            FIELD(單位, 10),
            FIELD(新傳字, 10),
            FIELD(新傳號, 10),
            FIELD(補助, 60),
            FIELD(增日),
            FIELD(殘值, amountWidth),
            FIELD(總月, 5),
            FIELD(原日),
            FIELD(折日),
            FIELD(折月, amountWidth),
            FIELD(折末, amountWidth),
            FIELD(舊月, 6),
            FIELD(本月, amountWidth),
            FIELD(上月, amountWidth),
            FIELD(s3, 10, 2),
            FIELD(s5, 60),
            FIELD(減因, reasonWidth),
            FIELD(減損, reasonWidth),
            FIELD(減核, approvalWidth),
            FIELD(序1, 5),
            FIELD(序2, 5),
            FIELD(原, amountWidth),
            FIELD(GG, 3),
            FIELD(rr, 10),
            FIELD(s6, 4),
            FIELD(總, amountWidth),
            FIELD(新會計, 20),
            FIELD(其他, 10)};
}

bool isStructure(const Row& row) {
    return isLandImprovement(row.編號) || isBuilding(row.編號);
}

bool isParcel(const Row& row) {
    return row.編號.bytes().starts_with("10");
}

Text classCodeOf(const Text& 編號) {
    // Land improvements share their first digit with land, so they keep three: a number under 111
    // gives "111" and not "1", while one that begins with 3 gives "3".
    return headingOf(編號, isLandImprovement(編號) ? Level::Group : Level::Category);
}

Text classNameOf(const Text& code) {
    static const std::map<Text, Text> names{
        {"1", "土地"},           {"111", "土地改良物"}, {"2", "房屋及建築設備"}, {"3", "機械及設備"},
        {"4", "交通及運輸設備"}, {"5", "什項設備"},     {"6", "非消耗品"}};
    const auto name = names.find(code);
    return name == names.end() ? Text() : name->second;
}

}  // namespace vurevidi::worksheet
