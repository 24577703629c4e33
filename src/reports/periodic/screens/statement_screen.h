/*
 * Declares the controls of the statement screen and wires their events to its handlers. Members
 * are initialised in the order of their declaration, so a control that is handed to another, such
 * as the date boxes to the exchange panel, has to stand above it. The handlers also use controls
 * declared further down, so they must not run before construction is finished.
 */
#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "records/settings.h"
#include "reports/periodic/screens/exchange_panel.h"
#include "reports/periodic/screens/list_export_panel.h"
#include "reports/periodic/screens/remark_boxes.h"
#include "reports/periodic/screens/statement_choice.h"
#include "reports/periodic/statement.h"

namespace vurevidi::periodic {

/// Prints the periodic statements of the current work area, and writes its exchange files.
class StatementScreen : public WorkScreen {
public:
    explicit StatementScreen(Session& session);

private:
    PeriodKind kind() const { return PeriodKind(kind_.choice()); }
    void statementChosen();
    void kindChosen();
    void startLeft();
    StatementRequest request() const;
    void printStatement();
    void exportEquipment();

    // Fixed when the screen is constructed. It stands above statement_, whose initialiser reads
    // it.
    const WorkArea area_ = currentArea(root());
    RowForm<Settings> settings_{*this};

    StatementChoice& statement_ = make<StatementChoice>(area_, [this] { statementChosen(); });

    /// In the order of `PeriodKind`.
    Options& kind_ =
        make<Options>("報表期間", std::vector<Words>{"月報表", "季報表", "半年報", "年報", "財產目錄"})
            .onChoose([this] { kindChosen(); });
    /// The period is open to entry once a statement is chosen.
    DateBox& start_ =
        make<DateBox>("開始日").named("開始").sized(12).disabled().onLeave([this] { startLeft(); });
    DateBox& end_ = make<DateBox>("結束日").named("結束").sized(12).disabled();
    TextBox& formNumber_ = make<TextBox>("表單編號", 30).named("Text2").sized(30);
    ComboBox& periodNumber_ = make<ComboBox>("期", std::vector<Text>{"一", "二", "三", "四"}).sized(4);

    TextBox& customHeading_ = make<TextBox>("結存表自設表頭", 60).named("自設");
    NumberBox& totalPages_ =
        make<NumberBox>("共計頁", "####").showingZero().sized(6).tip("0 表示依報表的實際頁數");
    // Belongs to the settings and not to a StatementRequest; the binding made in the constructor
    // writes a change to it.
    CheckBox& stateMarking_ = settings_.check("表頭加印「國有」二字", &Settings::國有);

    CheckBox& preview_ = make<CheckBox>("是否預覽");
    CheckBox& seals_ = make<CheckBox>("是否用印", true);
    CheckBox& withoutUpperSeals_ = make<CheckBox>("A4 規格不印「會計、首長」");
    // Counted from 1. layoutFor subtracts 1 to pick the layout of option 14, so the words must
    // keep the order of its three names.
    Options& cataloguePaper_ =
        make<Options>("至編號紙張", std::vector<Words>{"A4", "A3", "基金"}).starting(1);
    // Two words for the two layouts of option 20; a third would reach an empty slot of its layout
    // array.
    Options& summaryPaper_ = make<Options>("總目錄紙張", std::vector<Words>{"A4", "A3"}).starting(1);

    RemarkBoxes& remarks_ = make<RemarkBoxes>();
    ExchangePanel& exchange_ = make<ExchangePanel>(start_, end_);
    ListExportPanel& listExport_ = make<ListExportPanel>(kind_, start_);
    Button& equipment_ = make<Button>("「設備現況調查」資料轉檔", [this] { exportEquipment(); });
    Button& print_ = make<Button>("開始列印", [this] { printStatement(); }).primary().disabled();
};

}  // namespace vurevidi::periodic
