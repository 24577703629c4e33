/*
 * Keeps the table of menu buttons and works out, from the work area, the regime and the source
 * map, which screen a button opens and how it is labelled. An empty screen name stands for a
 * disabled button, and the caption depends on it as well. The remaining functions supply the group
 * headings, the contact line and the type size of the unit name, store the support contact and
 * tell which accounts are exempt from backup.
 */
#include "shell/menu.h"

namespace vurevidi::shell {
namespace {

bool isGovernment(Regime regime) {
    return regime == Regime::Central || regime == Regime::Local;
}

}  // namespace

// Built on the first call and shared from then on. Outside the depreciation group the alternative
// screens may be left null, as `screenFor` returns before it reads them. A depreciation button
// must give both, with "" for none, because a `std::string` cannot be made from a null pointer.
const std::vector<MenuButton>& menuButtons() {
    using enum MenuGroup;
    static const std::vector<MenuButton> buttons{
        {RealProperty, "A01", "基本資料帳務", "13", "xa1"},
        {RealProperty, "A06", "憑證明細清冊", "13", "xb1"},
        {Movables, "A02", "新增財產登錄", "123", "ya2"},
        {Movables, "A03", "減損增減移動", "123", "ya3"},
        {Movables, "A07", "增減移撥憑單", "123", "yb2"},
        {MovableReports, "A09", "甲丙丁財產卡", "123", "yb4"},
        {MovableReports, "A10", "明細分類帳卡", "123", "yb5"},
        {MovableReports, "A11", "明細盤點標籤", "123", "yc1"},
        {MovableAids, "A12", "移交篩選報廢", "123", "yc2"},
        {MovableAids, "A13", "毀損報廢呈核", "123", "yc3"},
        {Periodic, "A08", "財產增減表報", "123", "yb3"},
        {Periodic, "A14", "年度異動計畫", "13", "xc4"},
        {Depreciation, "A16", "每月折舊報表", "1", "yc6", "yc66", "yd7"},
        {Depreciation, "A18", "期初攤提報表", "1", "yc7", "", ""},
        {Depreciation, "A19", "年度移交目錄", "1", "yc8", "", "yd8"},
        {Depreciation, "A20", "增加減損憑單", "1", "yc9", "yc9", "yc91", "撥出減損憑單"},
        {OldSoftware, "A04", "電腦軟體管理", "1", "xa4"},
        {OldSoftware, "A17", "無形資產報表", "1", "xa6"},
        // The new scheme's group C2 stands where the old one's stands, under names of its own.
        {NewSoftware, "C21", "電腦軟體管理", "1", "電腦軟體"},
        {NewSoftware, "C22", "電腦軟體異動", "1", "電腦軟體_異動"},
        {NewSoftware, "C23", "無形資產報表", "1", "電腦軟體_報表"},
        {PrivateSchool, "A21", "私校會計表報", "12", "yb6"},
        {PrivateSchool, "A15", "財團法人變更", "1", "yc5"},
        {Maintenance, "A05", "查詢批次備份", "123", "ya5"},
    };
    return buttons;
}

std::string MenuButton::screenFor(const MenuState& state) const {
    // The area's number is looked up as a digit: area 2 is found in "123" but not in "13". Without
    // an area the button is disabled.
    if (!state.area || areas.find(char('0' + static_cast<int>(*state.area))) == std::string_view::npos)
        return {};
    if (group != MenuGroup::Depreciation) return screen;
    if (!state.hasSourceMap) return {};
    // For A16 this gives yc66 for a private school, yd7 for central or local government and yc6
    // otherwise. A18 has a screen only in the last case.
    if (state.regime == Regime::PrivateSchool) return privateSchoolScreen;
    return isGovernment(state.regime) ? governmentScreen : screen;
}

std::string MenuButton::captionFor(const MenuState& state) const {
    // The government caption shows only while the button is enabled. A20 reads 撥出減損憑單 under a
    // government regime, but goes back to 增加減損憑單 if the source map is missing.
    const bool renamed = governmentCaption && isGovernment(state.regime) && !screenFor(state).empty();
    return renamed ? governmentCaption : caption;
}

std::string headingOf(MenuGroup group, std::optional<WorkArea> area) {
    // Without an area this is false, since an empty optional equals no value, and the headings
    // then stop at the fifth class.
    const bool withSixth = area == WorkArea::NonConsumables;
    switch (group) {
        case MenuGroup::RealProperty: return "第一二類作業";
        case MenuGroup::Movables: return withSixth ? "三至六類作業" : "三至五類作業";
        case MenuGroup::MovableReports: return withSixth ? "三至六類報表" : "三至五類報表";
        case MenuGroup::MovableAids: return withSixth ? "三至六類輔助功能" : "三至五類輔助功能";
        case MenuGroup::Periodic: return "定期報表";
        case MenuGroup::Depreciation: return "資產折舊";
        case MenuGroup::OldSoftware:
        case MenuGroup::NewSoftware: return "無形資產";
        case MenuGroup::PrivateSchool: return "私校專區";
        // Leaves the switch for the return below it, which also covers a value outside the
        // enumeration.
        case MenuGroup::Maintenance: break;
    }
    return "檔案維護";
}

Text contactLine(const Settings& settings) {
    return "諮詢：" + settings.姓名.trimmed() + "\u3000電話：" + settings.電.trimmed() + "  " +
           settings.行動.trimmed() + "\u3000傳真：" + settings.傳真.trimmed() + "\u3000E-mail：" +
           settings.mail.trimmed();
}

int unitNameSize(const Text& name) {
    constexpr std::size_t longestInLargeType = 18;
    // Counts characters, not bytes: a name of 18 gets 34 points, one of 19 gets 28.
    return name.trimmed().characterCount() <= longestInLargeType ? 34 : 28;
}

bool adoptMakerContact(DataRoot& root, const Configuration& configuration) {
    // The marker is sought at the start of the stored 姓名. If it is there, the settings are left
    // untouched.
    if (settings(root).姓名.trimmed().beginsWith(configuration.marker)) return false;
    updateSettings(root, [&](Settings& stored) {
        stored.姓名 = configuration.姓名;
        stored.電 = configuration.電;
        stored.傳真 = configuration.傳真;
        stored.行動 = configuration.行動;
        stored.通訊 = configuration.通訊;
        stored.mail = configuration.mail;
    });
    return true;
}

bool isExemptFromBackup(const Configuration& configuration, const std::string& account) {
    // The emptiness test comes first because every string starts with the empty one, so without it
    // a blank setting would exempt all accounts. A matching beginning is enough: "abc" also covers
    // "abc1".
    return !configuration.exemptAccount.empty() && account.starts_with(configuration.exemptAccount);
}

}  // namespace vurevidi::shell
