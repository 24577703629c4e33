/*
 * Declares the approval screen with its data, controls and the handlers that tie them together.
 * The queue and the proposal panel work on the same Movables object, and the panel calls showQueue
 * so that the grid follows its changes. Members are initialised in the order they stand here, and
 * several are built from earlier ones, so that order matters.
 */
#pragma once

#include <string>
#include <vector>

#include "documents/screens/proposal_panel.h"
#include "register/movable/screens/copy_boxes.h"

namespace vurevidi::documents {

/// Keeps the scrapping approval queue, prints it, and enters its approved rows as reductions.
class ApprovalScreen : public WorkScreen {
public:
    explicit ApprovalScreen(Session& session);

private:
    /// A queue row, at its own position, with its mark for the entry into reductions.
    struct Line : ScrapProposal {
        // These exist only in the grid: they are filled by setApproved and lost when showQueue
        // rebuilds the lines.
        Text 入, 地點, 核;
    };

    void addColumns();
    ui::Item queueGroup();
    ui::Item printGroup();
    void showQueue();
    void showView();
    void togglePrintMark(RowId id);
    void setApproved(RowId id, bool approved);
    void deleteRow(RowId id);
    void deleteAll();
    void printSheets();
    void printResiduals();
    void enterApproved();
    void reportRefusals(const std::vector<std::string>& refusals);

    // Has to stay ahead of the queue, which takes its work area from it.
    Movables movables_;
    ScrappingQueue queue_{root(), movables_.area};

    // The callback uses the count label and the grid, which are declared further down, so it may
    // run only once they exist.
    ProposalPanel& proposal_ = make<ProposalPanel>(movables_, queue_, [this] { showQueue(); });
    Label& count_ = make<Label>().named("既有資料筆數");
    RowGrid<Line>& lines_ = make<RowGrid<Line>>("", 7);
    CheckBox& moveView_ = make<CheckBox>("展開視窗").onClick([this] { showView(); });

    DateBox& day_ = make<DateBox>("異動日期");
    TextBox& depositPlace_ = make<TextBox>("繳存地點", 14).sized(14);
    TextBox& approvalNumber_ = make<TextBox>("核准文號", 32).sized(24);
    // Goes through setApproved, so lines marked earlier also take the place and number now in the
    // boxes.
    Button& approveAll_ = make<Button>("選擇全部", [this] {
        for (RowId id = 0; id < lines_.rowCount(); ++id) setApproved(id, true);
    });
    Button& enter_ = make<Button>("將指定「報廢呈核」錄入「異動」", [this] { enterApproved(); }).primary();

    CheckBox& preview_ = make<CheckBox>("預覽");
    CheckBox& byCustodian_ = make<CheckBox>("依保管人分頁");
    CheckBox& withoutAccounting_ = make<CheckBox>("不須「會計」用印");
    // Built on the preview box, which must therefore be declared first.
    movable::CopyBoxes& copies_ = make<movable::CopyBoxes>(preview_, movable::CopyBoxes::Kind::ApprovalSheet);
    Button& residuals_ = make<Button>("列印殘值處理清冊", [this] { printResiduals(); });
};

}  // namespace vurevidi::documents
