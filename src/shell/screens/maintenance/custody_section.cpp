#include "shell/screens/maintenance/custody_section.h"

#include <algorithm>
#include <array>

#include "common/forms/with_progress.h"

namespace vurevidi::shell {
namespace {

struct Subject {
    const char *caption, *oldCaption, *newCaption;
    CustodyField field;

    /// Units and locations are narrowed by their custodian, and a custodian by either of the two.
    bool isCustodian() const { return field == &Holding::保管; }
};

constexpr std::array<Subject, 3> subjects{{
    {"使用單位", "原單位", "變更單位", &Holding::使用},
    {"保管人", "原保管人", "新保管人", &Holding::保管},
    {"存置地點", "原地點", "變更地點", &Holding::地點},
}};

std::vector<Words> subjectCaptions() {
    std::vector<Words> captions;
    for (const Subject& subject : subjects) captions.emplace_back(subject.caption);
    return captions;
}

const Subject& chosenIn(const Options& options) {
    return subjects.at(options.choice() - 1);
}

}  // namespace

CustodySection::CustodySection(Panel& parent, WorkArea area)
    : Panel(parent),
      area_(area),
      field_(make<Options>("", subjectCaptions()).onChoose([this] { chooseField(); })) {
    // The old value and the narrowing only choose what changes; the new value is what a change stores.
    typed_ = new TypedInput(*this, {&new_});
    hideLists();
    Label& note = make<Label>("直接改寫本作業區的動產，不留移動紀錄，也不印移動單。").note();
    setContent(ui::Grow{ui::Group{"批次變更", ui::Column{
                                                  field_,
                                                  ui::Row{ui::Row{old_}, narrowedBy_, narrowing_, new_},
                                                  ui::Stretch{},
                                                  ui::Row{note, ui::Stretch{}, apply_, export_},
                                              }}});
}

CustodyChange CustodySection::change() const {
    const Subject& subject = chosenIn(field_);
    const CustodyField ofCustodian = narrowedBy_.choice() == 1 ? &Holding::使用 : &Holding::地點;
    return {.field = subject.field,
            .oldValue = old_.text(),
            .newValue = new_.text(),
            .narrowedBy = subject.isCustodian() ? ofCustodian : &Holding::保管,
            .narrowedTo = narrowing_.text()};
}

void CustodySection::hideLists() {
    clearAll(old_, narrowing_, new_);
    setAllVisible(false, old_, narrowedBy_, narrowing_, new_);
    apply_.setEnabled(false);
    typed_->forget();
}

void CustodySection::chooseField() {
    const Subject& subject = chosenIn(field_);
    hideLists();
    const std::vector<Text> values = buildValueList(root(), area_, subject.field);
    old_.setTexts(values);
    new_.setTexts(values);
    old_.setCaption(subject.oldCaption);
    new_.setCaption(subject.newCaption);
    narrowing_.setCaption(subject.isCustodian() ? "" : "(原保管)");
    setAllVisible(true, old_, new_);
    export_.setEnabled(true);
}

void CustodySection::offerNarrowing() {
    std::vector<Text> values = narrowingValues(holdingTable(root(), area_), change());
    std::ranges::reverse(values);
    narrowing_.setTexts(values);
    narrowing_.clear();
    narrowing_.show();
    narrowedBy_.setVisible(chosenIn(field_).isCustodian());
}

bool CustodySection::confirmAndChange() {
    constexpr int noticeMilliseconds = 1500;
    if (!confirm(std::string("確認批次變更「") + chosenIn(field_).caption + "」??")) return false;
    withProgress(*this, "變更中…", [&] { changeCustody(holdingTable(root(), area_), change()); });
    desktop().beep();
    notify("批次變更完畢", noticeMilliseconds);
    return true;
}

void CustodySection::apply() {
    confirmAndChange();
    field_.clear();
    hideLists();
}

void CustodySection::applyBeforeLeaving() {
    if (!apply_.isEnabled())
        return refuse(std::string("請先從「") + chosenIn(field_).newCaption + "」的清單點選，再確認變更。");
    // Declining the change stays on the screen with what was typed.
    if (!confirmAndChange()) return;
    field_.clear();
    hideLists();
}

void CustodySection::exportList() {
    exportValueList(root());
    inform("匯出檔案至「一覽.xls」!!");
}

}  // namespace vurevidi::shell
