#include "shell/screens/maintenance/settings_sections.h"

#include <array>

#include "records/password.h"

namespace vurevidi::shell {
namespace {

constexpr std::array<const char*, balanceClasses.size()> balanceCaptions{
    "土地",         "土地改良物", "房屋建築及設備", "機械及設備", "交通運輸汽車設備", "交通運輸其他設備",
    "圖書儀器設備", "什項設備"};

TextBox& draggable(TextBox& box) {
    box.setDragEnabled(true);
    return box;
}

Label& centred(Label& label) {
    label.setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

UnitSection::UnitSection(Panel& parent) : Panel(parent) {
    const auto shown = [this](const Words& caption, Text Settings::*field) -> TextBox& {
        return form_.text(caption, field).readOnly();
    };
    const ui::Form identity{1,
                            {
                                draggable(form_.text("單位名稱：", &Settings::校名)),
                                form_.text("經辦單位：", &Settings::經辦單位),
                                draggable(form_.text("機關代號：", &Settings::機關代號).latin().sized(30)),
                                draggable(form_.text("上傳代號：", &Settings::上傳代號).latin().sized(30)),
                                form_.text("財產性質：", &Settings::用).sized(30),
                                form_.text("聯絡電話：", &Settings::電話).latin().sized(30),
                            }};
    const ui::Form words{2,
                         {form_.text("增加：", &Settings::增加), form_.text("移動：", &Settings::移動),
                          form_.text("減損：", &Settings::減損), form_.text("增減值：", &Settings::增減值)}};
    const ui::Form contact{
        2,
        {shown("維護", &Settings::姓名), shown("電話", &Settings::電), shown("傳真", &Settings::傳真),
         shown("行動", &Settings::行動), ui::Span{shown("E-mail", &Settings::mail)},
         ui::Span{shown("通訊", &Settings::通訊)}}};
    setContent(ui::Grow{ui::Column{ui::Group{"單位基本資料", identity}, ui::Group{"用字設定", words},
                                   ui::Grow{ui::Group{"諮詢服務", contact}}}});
    form_.load();
}

BalancesSection::BalancesSection(Panel& parent) : Panel(parent) {
    std::vector<ui::Item> areaHeads{ui::Stretch{}}, columnHeads{ui::Stretch{}};
    for (const WorkArea area : workAreas) {
        areaHeads.push_back(ui::Span{centred(make<Label>(nameOf(area)).heading()), 2});
        for (const char* head : {"數量", "金　額"}) columnHeads.push_back(centred(make<Label>(head)));
    }
    std::vector<std::vector<ui::Item>> rows{areaHeads, columnHeads};
    for (const BalanceClass balanceClass : balanceClasses) rows.push_back(boxesOf(balanceClass));
    setContent(ui::Grow{ui::Group{"有帳無物設定", ui::Cells{rows}}});
    form_.load();
}

std::vector<ui::Item> BalancesSection::boxesOf(BalanceClass balanceClass) {
    const auto box = [this](const std::string& field, Mask mask) -> NumberBox& {
        return form_.tie(make<NumberBox>("", mask).named(field.c_str()), field);
    };
    std::vector<ui::Item> row{balanceCaptions.at(static_cast<int>(balanceClass))};
    for (const WorkArea area : workAreas) {
        if (const auto fields = accountOnlyFields(area, balanceClass)) {
            row.insert(row.end(),
                       {box(fields->quantity, "#########").sized(9), box(fields->amount, "###,###,###")});
        } else {
            row.insert(row.end(), {centred(make<Label>("—").note()), centred(make<Label>("—").note())});
        }
    }
    return row;
}

PasswordSection::PasswordSection(Panel& parent) : Panel(parent) {
    Label& note = make<Label>("最多 " + std::to_string(longest) + " 個英數字").note();
    setContent(ui::Grow{
        ui::Group{"系統密碼變更設定", ui::Form{1, {ui::Row{old_, ui::Stretch{}}, ui::Row{new_, note}}}}});
}

void PasswordSection::checkOld() {
    if (acceptsPassword(root(), old_.text())) {
        new_.setEnabled(true);
    } else {
        old_.clear();
    }
}

void PasswordSection::storeNew() {
    const Text entry = new_.text();
    clearAll(old_, new_);
    new_.setEnabled(false);
    if (!entry.isBlank() && confirm("確認修改「系統密碼」??")) storePassword(root(), entry);
}

}  // namespace vurevidi::shell
