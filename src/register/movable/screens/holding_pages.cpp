#include "register/movable/screens/holding_pages.h"

#include <algorithm>
#include <utility>

#include "common/value/queries.h"
#include "records/settings.h"

namespace vurevidi::movable {
namespace {

Words countText(const char* caption, std::size_t count, int positions) {
    return Words(caption) + QString("%1").arg(count, positions);
}

bool isChosen(const PropertyLabel& label) {
    return !label.印.isBlank();
}

}  // namespace

void printLabels(Panel& panel, const std::vector<LabelSource>& sources, bool barCodes) {
    const Settings unit = settings(panel.root());
    Report report = labelReport(panel.root(), labelsOf(sources, unit, areaOf(unit)), barCodes);
    if (const auto output = panel.askOutput()) panel.print(std::move(report), *output);
}

HoldingsPage::HoldingsPage(Panel& parent, const Movables& movables, std::function<void(RowId)> open,
                           Action marked)
    : Panel(parent), movables_(movables) {
    grid_.tip("在「編號」上按滑鼠左鍵選擇欲作業項目");
    grid_.column("編號-起始", 17, [](const ListedHolding& row) { return row.編號 + "-" + row.序1; })
        .onClick([this, open](std::size_t row) { open(idOf(grid_.rows()[row])); });
    grid_.column("末號", 6, &ListedHolding::序2).centred();
    grid_.column("財產名稱", 46, &ListedHolding::規格);
    grid_.column("新增日期", 11, &ListedHolding::新日);
    grid_.column("使用單位", 16, &ListedHolding::使用);
    grid_.column("保管人", 10, &ListedHolding::保管);
    grid_.column("地點", 16, &ListedHolding::地點);
    grid_.column("選印標籤", 8, [](const ListedHolding& row) { return row.印 ? "印" : ""; })
        .centred()
        .onClick([this, marked](std::size_t row) {
            grid_.change(row, [](ListedHolding& listed) { listed.印 = !listed.印; });
            marked();
        });

    Label& hint = make<Label>(
                      "----  在欲作業"
                      "「編號」"
                      "上按滑鼠左鍵以選擇  ----")
                      .note();
    Button& print =
        make<Button>("列印財產標籤", [this] { printLabels(*this, markedHoldings(), barCodes_.isChecked()); });
    setContent(ui::Grow{
        ui::Column{ui::Row{count_, ui::Stretch{}, hint, ui::Stretch{}, barCodes_, print}, ui::Grow{grid_}}});
}

void HoldingsPage::list(std::vector<ListedHolding> holdings) {
    count_.setText(countText("既有資料筆數：", holdings.size(), 5));
    grid_.setRows(std::move(holdings));
    grid_.setFocus();
}

RowId HoldingsPage::idOf(const ListedHolding& listed) const {
    return movables_.holdingAt(listed.編號, listed.序1.toInt()).value();
}

std::vector<LabelSource> HoldingsPage::markedHoldings() const {
    std::vector<LabelSource> sources;
    for (const ListedHolding& listed : grid_.rows()) {
        if (!listed.印) continue;
        if (auto source = labelSourceOf(movables_, movables_.holdings[idOf(listed)]))
            sources.push_back(*source);
    }
    return sources;
}

LabelPage::LabelPage(Panel& parent) : Panel(parent) {
    grid_.column("日期", 11, &PropertyLabel::日期);
    grid_.column("編號", 18, &PropertyLabel::編號);
    grid_.column("品名", 22, &PropertyLabel::品名);
    grid_.column("保管", 50, &PropertyLabel::保管);
    grid_.column("單價", 11, &PropertyLabel::單價).masked("#,###,###,###");
    grid_.column("補助", 22, &PropertyLabel::補助);
    grid_.column("印", 4, &PropertyLabel::印).centred().onClick([this](std::size_t row) { toggle(row); });

    Label& hint = make<Label>("click 所欲列印之標籤使生「*」號").note();
    Button& print = make<Button>("列印財產標籤", [this] { printChosen(); }).primary();
    setContent(ui::Grow{
        ui::Column{ui::Row{count_, ui::Stretch{}, hint, ui::Stretch{}, start_, barCodes_, subsidy_, print},
                   ui::Grow{grid_}}});
}

void LabelPage::offer(const std::vector<LabelSource>& sources) {
    const Settings unit = settings(root());
    start_.setMaximum(lastStartPosition(unit));
    start_.setEnabled(start_.maximum() > 1);
    start_.setValue(1);
    count_.setText("已選入筆數：");
    grid_.setRows(labelsOf(sources, unit, areaOf(unit)));
}

void LabelPage::toggle(std::size_t row) {
    grid_.change(row, [](PropertyLabel& label) { label.印 = isChosen(label) ? "" : "*"; });
    count_.setText(countText("已選入筆數：", std::ranges::count_if(grid_.rows(), isChosen), 4));
}

void LabelPage::printChosen() {
    const std::vector<PropertyLabel> chosen = where(grid_.rows(), isChosen);
    if (chosen.empty()) return inform("應先選擇欲列印之「財產標籤」!!");
    // Both work tables are written, whichever is printed.
    const Report plain = labelReport(root(), chosen, barCodes_.isChecked(), start_.number());
    const Report subsidised = subsidyLabelReport(root(), chosen);
    if (const auto output = askOutput()) print(subsidy_.isChecked() ? subsidised : plain, *output);
}

}  // namespace vurevidi::movable
