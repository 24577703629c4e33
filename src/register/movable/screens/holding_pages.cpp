/*
 * Fills two grids for either register: one lists holdings to open or mark, the other offers the
 * labels of given holdings for choosing and printing. In both, the mark is kept in the grid's
 * rows, toggled by a click and read back when the print button is pressed. The holdings page turns
 * its marked rows back into row ids and builds their labels anew, whereas the label page prints
 * the rows that it shows. Overloads and constexpr branches settle at compile time what differs
 * between movables and software.
 */
#include "register/movable/screens/holding_pages.h"

#include <algorithm>
#include <utility>

#include "common/value/queries.h"
#include "records/settings.h"

namespace vurevidi::movable {
namespace {

// The number is right-aligned in `positions` places: 42 in 5 places gets three leading spaces. A
// longer number is not cut.
Words countText(const char* caption, std::size_t count, int positions) {
    return Words(caption) + QString("%1").arg(count, positions);
}

// Serves both label types, as counting predicate in toggle and as filter in printChosen, so that
// the two agree on what counts as chosen.
template <class Label>
bool isChosen(const Label& label) {
    return !label.印.isBlank();
}

std::vector<LabelSource> sourcesOf(const Movables& movables, const std::vector<RowId>& holdings) {
    std::vector<LabelSource> sources;
    // The batches of all the holdings are gathered before the loop, because each source is made
    // with the whole set at hand. A holding that yields no source is skipped, so the result can be
    // shorter than the input.
    const std::set<BatchKey> chosen = movables.batchesOf(holdings);
    for (const RowId id : holdings) {
        if (auto source = labelSourceOf(movables, movables.holdings[id], chosen)) sources.push_back(*source);
    }
    return sources;
}

std::vector<PropertyLabel> labelRowsOf(const Panel& panel, const Movables& movables,
                                       const std::vector<RowId>& holdings) {
    const Settings unit = settings(panel.root());
    return labelsOf(sourcesOf(movables, holdings), unit, areaOf(unit));
}

std::vector<SoftwareLabel> labelRowsOf(const Panel& panel, const Software& software,
                                       const std::vector<RowId>& holdings) {
    std::vector<SoftwareLabel> labels = softwareLabelsOf(software, holdings);
    // The work table is written as soon as the labels are listed, before the clerk has chosen any,
    // and holds all of them.
    panel.root().saveWorkTable("sql/GG", RowSet::over(labels));
    return labels;
}

void addColumns(RowGrid<PropertyLabel>& grid) {
    grid.column("日期", 11, &PropertyLabel::日期);
    grid.column("編號", 18, &PropertyLabel::編號);
    grid.column("品名", 22, &PropertyLabel::品名);
    grid.column("保管", 50, &PropertyLabel::保管);
    grid.column("單價", 11, &PropertyLabel::單價).masked("#,###,###,###");
    grid.column("補助", 22, &PropertyLabel::補助);
}

void addColumns(RowGrid<SoftwareLabel>& grid) {
    grid.column("日期", 11, &SoftwareLabel::日期);
    grid.column("編號", 20, &SoftwareLabel::編號);
    grid.column("軟體名稱", 34, &SoftwareLabel::軟體名稱);
    grid.column("保管", 20, &SoftwareLabel::保管單位);
    grid.column("單價", 11, &SoftwareLabel::單價).masked("#,###,###,###");
    grid.column("補助", 30, &SoftwareLabel::補助);
}

}  // namespace

// Takes finished sources, so that a caller can alter them first, as the entry page does with the
// unit price. The report is built before the output is asked for; if the clerk gives none, it is
// dropped.
void printLabels(Panel& panel, const std::vector<LabelSource>& sources, bool barCodes) {
    const Settings unit = settings(panel.root());
    Report report = labelReport(panel.root(), labelsOf(sources, unit, areaOf(unit)), barCodes);
    if (const auto output = panel.askOutput()) panel.print(std::move(report), *output);
}

void printLabels(Panel& panel, const Movables& movables, const std::vector<RowId>& holdings, bool barCodes) {
    printLabels(panel, sourcesOf(movables, holdings), barCodes);
}

void printLabels(Panel& panel, const Software& software, const std::vector<RowId>& holdings, bool barCodes) {
    Report report = softwareLabelReport(panel.root(), softwareLabelsOf(software, holdings), barCodes);
    if (const auto output = panel.askOutput()) panel.print(std::move(report), *output);
}

template <class Register>
HoldingsPageOf<Register>::HoldingsPageOf(Panel& parent, const Register& ranges,
                                         std::function<void(RowId)> open, Action marked)
    : Panel(parent), ranges_(ranges) {
    grid_.tip("在「編號」上按滑鼠左鍵選擇欲作業項目");
    // The click's row number is resolved against the rows then in the grid, so the handler stays
    // right after list() has replaced them. Number and first serial are joined for display only;
    // idOf uses the two fields.
    grid_.column("編號-起始", 17, [](const ListedHolding& row) { return row.編號 + "-" + row.序1; })
        .onClick([this, open](std::size_t row) { open(idOf(grid_.rows()[row])); });
    GridColumn& last = grid_.column("末號", 6, &ListedHolding::序2).centred();
    if constexpr (!isMovableRegister<Register>) {
        // Software names the holding of the row in a message.
        last.onClick([this](std::size_t row) {
            const ListedHolding& listed = grid_.rows()[row];
            say(listed.編號 + "-" + listed.序1, "");
        });
    }
    grid_.column(RegistrationWords<Register>::nameColumn, 46, &ListedHolding::規格);
    grid_.column("新增日期", 11, &ListedHolding::新日);
    grid_.column("使用單位", 16, &ListedHolding::使用);
    grid_.column("保管人", 10, &ListedHolding::保管);
    grid_.column("地點", 16, &ListedHolding::地點);
    grid_.column("選印標籤", 8, [](const ListedHolding& row) { return row.印 ? "印" : ""; })
        .centred()
        .onClick([this, marked](std::size_t row) {
            // The mark is changed first, so `marked` already finds the new state. It runs for
            // clearing a mark as well as for setting one.
            grid_.change(row, [](ListedHolding& listed) { listed.印 = !listed.印; });
            marked();
        });

    Label& hint = make<Label>(
                      "----  在欲作業"
                      "「編號」"
                      "上按滑鼠左鍵以選擇  ----")
                      .note();
    Button& print = make<Button>(
        "列印財產標籤", [this] { printLabels(*this, ranges_, markedHoldings(), barCodes_.isChecked()); });
    setContent(ui::Grow{
        ui::Column{ui::Row{count_, ui::Stretch{}, hint, ui::Stretch{}, barCodes_, print}, ui::Grow{grid_}}});
}

template <class Register>
void HoldingsPageOf<Register>::list(std::vector<ListedHolding> holdings) {
    // Counted before the rows are moved into the grid, since `holdings` can't be relied on
    // afterwards.
    count_.setText(countText("既有資料筆數：", holdings.size(), 5));
    grid_.setRows(std::move(holdings));
    grid_.setFocus();
}

// The first serial is enough to find the holding. The listed rows must still match the register:
// value() throws if no holding is found there.
template <class Register>
RowId HoldingsPageOf<Register>::idOf(const ListedHolding& listed) const {
    return ranges_.holdingAt(listed.編號, listed.序1.toInt()).value();
}

// Keeps the order of the grid, which is thus the order in which the labels are built. No marks
// give an empty list.
template <class Register>
std::vector<RowId> HoldingsPageOf<Register>::markedHoldings() const {
    std::vector<RowId> marked;
    for (const ListedHolding& listed : grid_.rows()) {
        if (listed.印) marked.push_back(idOf(listed));
    }
    return marked;
}

template <class Register>
LabelPageOf<Register>::LabelPageOf(Panel& parent, const Register& ranges) : Panel(parent), ranges_(ranges) {
    using Label_ = LabelOf<Register>;
    addColumns(grid_);
    grid_.column("印", 4, &Label_::印).centred().onClick([this](std::size_t row) { toggle(row); });

    Label& hint = make<Label>("click 所欲列印之標籤使生「*」號").note();
    Button& print = make<Button>("列印財產標籤", [this] { printChosen(); }).primary();
    ui::Row bar{count_, ui::Stretch{}, hint, ui::Stretch{}, start_, barCodes_};
    if constexpr (isMovableRegister<Register>) {
        // Set for movables only. printChosen reads the pointer in its matching constexpr branch,
        // so the software page never follows it.
        subsidy_ = &make<CheckBox>("補助款標籤");
        bar = ui::Row{bar, *subsidy_};
    }
    setContent(ui::Grow{ui::Column{ui::Row{bar, print}, ui::Grow{grid_}}});
}

template <class Register>
void LabelPageOf<Register>::offer(const std::vector<RowId>& holdings) {
    // The maximum comes first because the next line reads it back: at 1 there is no position to
    // choose and the box is disabled, at 8 it is enabled. The value then returns to 1, so no start
    // position carries over from an earlier offer.
    start_.setMaximum(lastStartPosition(settings(root())));
    start_.setEnabled(start_.maximum() > 1);
    start_.setValue(1);
    count_.setText("已選入筆數：");
    grid_.setRows(labelRowsOf(*this, ranges_, holdings));
}

template <class Register>
void LabelPageOf<Register>::toggle(std::size_t row) {
    // The row is changed before the marks are counted, so the caption includes this click: with
    // two rows marked, clicking a third shows 3, and clicking it again shows 2.
    grid_.change(row, [](auto& label) { label.印 = isChosen(label) ? "" : "*"; });
    count_.setText(
        countText("已選入筆數：", std::ranges::count_if(grid_.rows(), isChosen<LabelOf<Register>>), 4));
}

template <class Register>
void LabelPageOf<Register>::printChosen() {
    const auto chosen = where(grid_.rows(), isChosen<LabelOf<Register>>);
    // Leaves before any report is built, so the work tables stay as they were when nothing is
    // chosen.
    if (chosen.empty()) return inform("應先選擇欲列印之「財產標籤」!!");
    if constexpr (isMovableRegister<Register>) {
        // Both work tables are written, whichever is printed.
        const Report plain = labelReport(root(), chosen, barCodes_.isChecked(), start_.number());
        // Takes neither the bar code choice nor the start position; those two boxes affect the
        // plain labels alone.
        const Report subsidised = subsidyLabelReport(root(), chosen);
        if (const auto output = askOutput()) print(subsidy_->isChecked() ? subsidised : plain, *output);
    } else {
        Report report = chosenSoftwareLabelReport(root(), chosen, barCodes_.isChecked(), start_.number());
        if (const auto output = askOutput()) print(std::move(report), *output);
    }
}

// The member bodies stand in this source file, so other files can link only to the instantiations
// named here. A further register would need its own lines.
template class HoldingsPageOf<Movables>;
template class HoldingsPageOf<Software>;
template class LabelPageOf<Movables>;
template class LabelPageOf<Software>;

}  // namespace vurevidi::movable
