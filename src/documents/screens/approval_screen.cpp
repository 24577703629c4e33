/*
 * Runs the screen on which scrapping proposals are queued, printed and, once approved, entered as
 * reductions. The grid shows a copy of the queue in the same order, so a line's position serves as
 * the id of its queue row. Print marks go straight into the queue, while approval marks live in
 * the grid alone until enterApproved collects them. After rows are added or removed, showQueue has
 * to rebuild the grid to bring the positions back in step.
 */
#include "documents/screens/approval_screen.h"

#include <utility>

#include "common/forms/with_progress.h"
#include "documents/scrapping/approval.h"
#include "documents/scrapping/approval_sheets.h"
#include "records/installation.h"
#include "records/settings.h"

namespace vurevidi::documents {
namespace {

/// The columns from this one on belong to the move view.
constexpr int firstMoveColumn = 5;
constexpr int countWidth = 4;
const Words countCaption = "既有資料筆數：%1";
/// Wide enough for the move view, so that the window keeps its size in both.
constexpr QSize windowSize{1300, 680};

}  // namespace

// The columns must exist before showView can hide some of them, and the queue is upgraded before
// showQueue reads its rows.
ApprovalScreen::ApprovalScreen(Session& session)
    : WorkScreen(session, "yc3", "財產毀損報廢呈核作業"), movables_(root(), currentArea(root())) {
    upgradeScrappingQueue(root(), movables_.area);
    setSubtitle(nameOf(movables_.area));
    day_.setDate(today());
    addColumns();
    setContent(ui::Column{proposal_, ui::Grow{ui::Row{ui::Grow{queueGroup()}, printGroup()}}},
               {make<Button>("刪除既有毀損報廢資料", [this] { deleteAll(); }).passedByEnter(), ui::Stretch{},
                resetButton("清空畫面"), returnButton()});
    showQueue();
    showView();
    resize(windowSize);
    askBeforeLeaving(proposal_.typedInput(), [this] { proposal_.saveBeforeLeaving(); });
}

// Column indexes count from 0, so 入異動 is column 5, the value of firstMoveColumn. A column added or
// taken out before it changes that number too.
void ApprovalScreen::addColumns() {
    lines_.column("印", 4, &Line::列印).centred().onClick([this](RowId id) { togglePrintMark(id); });
    lines_.column("編號", 11, &Line::編號).onClick([this](RowId id) { deleteRow(id); });
    lines_.column("起訖序號", 11, &Line::序);
    lines_.column("財產名稱", 18, &Line::品名);
    lines_.column("使用單位", 18, &Line::使用);
    lines_.column("入異動", 6, &Line::入).centred().onClick([this](RowId id) {
        // A click turns the mark over: a blank cell becomes approved, a marked one is cleared.
        setApproved(id, lines_.rows()[id].入.isBlank());
    });
    lines_.column("存放地點", 12, &Line::地點);
    lines_.column("核准文號", 20, &Line::核);
}

ui::Item ApprovalScreen::queueGroup() {
    const ui::Row head{count_, make<Label>("點選「編號」刪除").note(), ui::Stretch{}, moveView_};
    const ui::Row move{day_, depositPlace_, approvalNumber_, ui::Stretch{}, approveAll_, enter_};
    return ui::Group{"既有", ui::Grow{ui::Column{head, ui::Grow{lines_}, move}}};
}

ui::Item ApprovalScreen::printGroup() {
    return ui::Group{
        "列印", ui::Grow{ui::Column{byCustodian_, withoutAccounting_, copies_, ui::Stretch{}, preview_,
                                    make<Button>("列印毀損報廢單", [this] { printSheets(); }), residuals_}}};
}

// Builds new lines with empty approval cells, so approval marks not yet entered are dropped
// whenever this runs. The count is taken before the lines are moved into the grid.
void ApprovalScreen::showQueue() {
    std::vector<Line> lines;
    for (const ScrapProposal& row : queue_.rows) lines.push_back({row});
    count_.setText(countCaption.arg(lines.size(), countWidth));
    lines_.setRows(std::move(lines));
}

// The two views share one window: the move view shows the approval columns and their inputs, and
// the other shows the copy boxes and the residual list button instead.
void ApprovalScreen::showView() {
    const bool moving = moveView_.isChecked();
    for (int column = firstMoveColumn; column < lines_.model()->columnCount(); ++column)
        lines_.setColumnHidden(column, !moving);
    setAllVisible(moving, day_, depositPlace_, approvalNumber_, approveAll_, enter_);
    setAllVisible(!moving, copies_, residuals_);
}

void ApprovalScreen::togglePrintMark(RowId id) {
    queue_.rows.update(id, [](ScrapProposal& row) { row.列印 = row.列印 == tick ? Text() : tick; });
    // Only this line is changed, not the whole grid, so the approval marks on the other lines
    // survive.
    lines_.change(id, [&](Line& line) { line.列印 = queue_.rows[id].列印; });
}

// Changes the grid line only. The place and number are copied as the boxes read at this moment, so
// typing in them later does not alter a line already marked; clearing the mark empties both cells.
void ApprovalScreen::setApproved(RowId id, bool approved) {
    lines_.change(id, [&](Line& line) {
        line.入 = approved ? tick : Text();
        line.地點 = approved ? depositPlace_.text() : Text();
        line.核 = approved ? approvalNumber_.text() : Text();
    });
}

void ApprovalScreen::deleteRow(RowId id) {
    if (!confirm("確認刪除本筆「毀損報廢單」??")) return;
    queue_.rows.remove(id);
    // The rows after the deleted one have moved up, so the grid is rebuilt before another click
    // can use an old position.
    showQueue();
}

void ApprovalScreen::deleteAll() {
    if (!confirm("確認刪除既有「毀損報廢單」??")) return;
    queue_.rows.clear();
    showQueue();
    count_.setText(countCaption.arg(0));
}

void ApprovalScreen::printSheets() {
    const movable::CopyChoice copies = copies_.choice();
    const SheetOptions options{.byCustodian = byCustodian_.isChecked(),
                               .hasFourthCopy = copies.hasFourth,
                               .withoutAccountingSeal = withoutAccounting_.isChecked()};
    // The copy choice is read once, so the fourth copy in the sheets and the copies printed come
    // from the same setting.
    printCopies(*this, withProgress(*this, buildingText, [&] { return approvalSheets(movables_, options); }),
                copies, {.variable = "GG"});
}

void ApprovalScreen::printResiduals() {
    print(withProgress(*this, buildingText,
                       [this] { return residualDisposalList(movables_, withoutAccounting_.isChecked()); }),
          outputOf(preview_));
}

void ApprovalScreen::enterApproved() {
    if (!confirm("確認將指定「報廢呈核」錄入「異動 (報廢)」檔??")) return;
    std::vector<RowId> approved;
    // The positions are gathered before the queue is touched, while grid and queue still match
    // line for line.
    for (RowId id = 0; id < lines_.rowCount(); ++id) {
        if (!lines_.rows()[id].入.isBlank()) approved.push_back(id);
    }
    // The day, place and number come from the boxes themselves and apply to all the rows handed
    // over.
    const std::vector<std::string> refusals = withProgress(*this, "轉錄中…", [&] {
        return enterIntoReductions(movables_, queue_, approved,
                                   {day_.date(), depositPlace_.text(), approvalNumber_.text()});
    });
    // The grid and the proposal panel are refreshed before any message appears, so the clerk reads
    // the refusals beside the current state.
    showQueue();
    proposal_.showItemsAnew();
    reportRefusals(refusals);
    inform("指定資料轉錄完畢!!");
    moveView_.setChecked(false);
    // Called outright after the box is unticked, not left to its click handler.
    showView();
}

void ApprovalScreen::reportRefusals(const std::vector<std::string>& refusals) {
    // Without refusals no warning appears; otherwise each refusal gets a line of its own below the
    // count.
    if (refusals.empty()) return;
    std::string text = "下列 " + std::to_string(refusals.size()) + " 筆無法錄入，仍留在呈核資料中：";
    for (const std::string& refusal : refusals) text += "\n" + refusal;
    warn(text);
}

}  // namespace vurevidi::documents
