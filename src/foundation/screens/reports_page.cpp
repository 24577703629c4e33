/*
 * Takes the clerk from a mode to a period or a report, and from there to the work tables. Building
 * fills all the tables from the dates; in the other two modes the choice of a report acts at once,
 * showing it in a grid or printing it. The tables are the only link between the modes: a grid is
 * filled from its table and written back after an edit, and printing reads the table, not the
 * grid. A reset or a change of mode clears the choices below it and hides the grids.
 */
#include "foundation/screens/reports_page.h"

#include <QGroupBox>
#include <QMouseEvent>

namespace vurevidi::foundation {
namespace {

// Thousands are set apart and no decimals shown: 1234567 appears as 1,234,567.
constexpr const char* shownAmount = "###,###,###";

/// A column whose cells the clerk may edit: the edit goes into the work table at once, so that a later print
/// shows it. Only the remarks, the fifth column, take Chinese from the input method.
template <RowType Row, class Member>
GridColumn& editable(DataRoot& root, std::string_view table, RowGrid<Row>& grid, const Words& caption,
                     int width, Member Row::*member, bool remark = false) {
    // The member's type picks the kind of box, and the stored layout its size, so a column's
    // `width` concerns the grid alone and may differ from the field's.
    const auto makeBox = [member, remark]() -> Input* {
        // The layout finds a field by its address inside a row, so some row must exist to point
        // into; its contents do not matter.
        static const Row sample{};
        const FieldSpec& field = layoutOf<Row>().specOf(&sample, &(sample.*member));
        if constexpr (std::same_as<Member, Text>) {
            auto* box = new TextBox("", field.width);
            return remark ? box : &box->latin();
        } else if constexpr (std::same_as<Member, Date>) {
            return new DateBox("");
        } else {
            return new NumberBox("", Mask(field.wholeDigits(), field.decimals, false));
        }
    };
    // An edit saves all the rows of the grid, whichever row was changed, so the grid must hold the
    // whole table and never a selection of it. The root and the grid are captured by reference and
    // have to outlive the column.
    return grid.column(caption, width, member, makeBox).afterEdit([&root, table, &grid](std::size_t) {
        saveWorkRows(root, table, grid.rows());
    });
}

}  // namespace

ReportsPage::ReportsPage(Panel& parent, Button& back) : Panel(parent), back_(back) {
    DataRoot& data = root();
    editable(data, summaryWorkTable, summary_, "項目", 16, &SummaryLine::項);
    editable(data, summaryWorkTable, summary_, "原有", 14, &SummaryLine::原有);
    editable(data, summaryWorkTable, summary_, "新增", 14, &SummaryLine::新增);
    editable(data, summaryWorkTable, summary_, "減少", 14, &SummaryLine::減少).masked(shownAmount);
    editable(data, summaryWorkTable, summary_, "現有", 14, &SummaryLine::現有, true);

    editable(data, decreaseWorkTable, decreases_, "品名", 24, &DecreaseLine::品名);
    editable(data, decreaseWorkTable, decreases_, "原購日期", 10, &DecreaseLine::原購日期);
    editable(data, decreaseWorkTable, decreases_, "原因", 16, &DecreaseLine::減少原因);
    editable(data, decreaseWorkTable, decreases_, "金額", 14, &DecreaseLine::金額).masked(shownAmount);
    editable(data, decreaseWorkTable, decreases_, "備註", 30, &DecreaseLine::備註, true);

    editable(data, landWorkTable, land_, "地號", 12, &LandIncrease::a05);
    editable(data, landWorkTable, land_, "新購日期", 10, &LandIncrease::購置日期);
    editable(data, landWorkTable, land_, "面積", 12, &LandIncrease::面積);
    editable(data, landWorkTable, land_, "總價", 14, &LandIncrease::金額).masked(shownAmount);
    editable(data, landWorkTable, land_, "備註", 30, &LandIncrease::備註, true);

    editable(data, buildingWorkTable, buildings_, "建物名稱", 30, &BuildingIncrease::建物名稱);
    editable(data, buildingWorkTable, buildings_, "建造日期", 10, &BuildingIncrease::s1);
    editable(data, buildingWorkTable, buildings_, "面積", 12, &BuildingIncrease::面積);
    editable(data, buildingWorkTable, buildings_, "總價", 14, &BuildingIncrease::s4).masked(shownAmount);
    editable(data, buildingWorkTable, buildings_, "房屋免稅文號", 24, &BuildingIncrease::免稅文號, true);

    editable(data, movableWorkTable, movables_, "品名", 24, &MovableIncrease::品名);
    editable(data, movableWorkTable, movables_, "新購日期", 10, &MovableIncrease::新日);
    editable(data, movableWorkTable, movables_, "數量", 8, &MovableIncrease::數量);
    editable(data, movableWorkTable, movables_, "總價", 14, &MovableIncrease::總價).masked(shownAmount);
    editable(data, movableWorkTable, movables_, "備註", 30, &MovableIncrease::補助, true);

    const auto heading = [this](const char* text) -> ui::Item { return make<Label>(text).heading(); };
    setContent(ui::Column{
        ui::Row{
            ui::Cells{{
                {heading("區分"), heading("選  項  內  容"), heading("範  圍")},
                {heading("功能選擇"), mode_, ui::Group{"製作相關設定", ui::Form{1, {start_, end_, board_}}}},
                {heading("報表選項"), report_, ui::Column{preview_, ui::Row{reset_, build_}}},
            }},
            ui::Stretch{}},
        ui::Grow{ui::Column{summary_, decreases_, land_, buildings_, movables_}},
    });
    resetPage();
    // Has to follow the reset, which closes this button. After any later reset it stays closed
    // until the build mode is chosen and the start date has been left.
    build_.setEnabled(true);
}

void ReportsPage::resetPage() {
    mode_.clear();
    report_.clear();
    for (DateBox* box : {&start_, &end_, &board_}) {
        box->clear();
        box->setEnabled(false);
    }
    preview_.setChecked(false);
    setAllEnabled(false, report_, preview_, build_);
    hideGrids();
    mode_.option(Build).setFocus();
}

// Clears and closes everything first, then opens what the new mode needs, so that no date, report
// or preview mark is carried over from the mode before. The build button stays closed even for a
// build: leaving the start date opens it.
void ReportsPage::modeChosen() {
    for (DateBox* box : {&start_, &end_, &board_}) box->clear();
    report_.clear();
    preview_.setChecked(false);
    setAllEnabled(false, start_, end_, board_, preview_, build_);
    hideGrids();

    const Mode mode = Mode(mode_.choice());
    setAllEnabled(mode == Build, start_, end_, board_);
    // Query opens the reports alone; Print opens the reports and the preview box.
    report_.setEnabled(mode != Build);
    preview_.setEnabled(mode == Print);
    if (mode == Build) return start_.setFocus();
    // Books and equipment share one work table, and a query shows them in one grid. It therefore
    // offers a single option named for both and hides the sixth, while printing keeps them apart.
    // Both settings are made each time, since the previous mode may have left them the other way.
    report_.option(int(ReportKind::Books)).setText(mode == Query ? "圖書設備清冊" : "圖書增加清冊");
    report_.option(int(ReportKind::Equipment)).setVisible(mode == Print);
    report_.option(int(ReportKind::Summary)).setFocus();
}

void ReportsPage::build() {
    Date end = endOfPeriod(start_.date(), end_.date(), today());
    // Shows the clerk the end that is really used. With a start of 0114/01/01 and no end, the box
    // takes today's date; with both empty, the end is not earlier than the start and stays empty.
    if (end != end_.date()) end_.setDate(end);
    {
        // Lives only inside this block, so the progress message is gone before the notice of
        // completion appears.
        const Progress progress(*this, "資料整理中,請稍候");
        buildReports(root(), {start_.date(), end, board_.date()});
    }
    notify("報表製作完畢!!", 2000);
}

void ReportsPage::reportChosen() {
    const auto kind = ReportKind(report_.choice());
    if (mode_.choice() == Query) return show(kind);
    if (mode_.choice() != Print) return;
    // Printing can change the tables: once the summary has been printed, its sixth row, the
    // leasehold, is gone, and a later query shows five rows at most.
    print(printedReport(root(), kind), preview_.isChecked() ? Output::Preview : Output::Printer);
    back_.setFocus();
}

void ReportsPage::show(ReportKind kind) {
    hideGrids();
    switch (kind) {
        case ReportKind::Summary:
            summary_.setRows(workRows<SummaryLine>(root(), summaryWorkTable));
            return summary_.show();
        case ReportKind::Decreases:
            // An edit saves the rows as the grid holds them, so from the first edit on the table
            // itself is in this order.
            decreases_.setRows(inKindOrder(workRows<DecreaseLine>(root(), decreaseWorkTable)));
            return decreases_.show();
        case ReportKind::Land:
            land_.setRows(workRows<LandIncrease>(root(), landWorkTable));
            return land_.show();
        case ReportKind::Buildings:
            buildings_.setRows(workRows<BuildingIncrease>(root(), buildingWorkTable));
            return buildings_.show();
        // Either kind shows the whole table, books and equipment together.
        case ReportKind::Books:
        case ReportKind::Equipment:
            movables_.setRows(workRows<MovableIncrease>(root(), movableWorkTable));
            return movables_.show();
    }
}

void ReportsPage::hideGrids() {
    setAllVisible(false, summary_, decreases_, land_, buildings_, movables_);
}

void ReportsPage::mousePressEvent(QMouseEvent* event) {
    // A click on a free spot of the page starts it afresh, as a click on its tab does; a click on a control
    // that is closed to entry, or on its caption, does not.
    const QWidget* under = childAt(event->position().toPoint());
    // Qt hands a press on a disabled widget on to its parent, so such a press arrives here too.
    // The widget under the pointer has to be looked up to tell it from a press on the bare page.
    const bool free = !under || qobject_cast<const QGroupBox*>(under) ||
                      (qobject_cast<const QLabel*>(under) && under->isEnabled());
    if (event->button() == Qt::LeftButton && free) guarded(*this, [this] { resetPage(); });
    Panel::mousePressEvent(event);
}

}  // namespace vurevidi::foundation
