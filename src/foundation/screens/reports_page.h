/*
 * Declares the page together with the wiring between its controls. Choosing a mode decides which
 * controls are open, leaving the start date opens the build button, and choosing a report shows or
 * prints it straight away. The handlers name controls that are declared further down, which works
 * because they run only once the page is in use.
 */
#pragma once

#include "common/forms/forms.h"
#include "foundation/reports.h"

namespace vurevidi::foundation {

/// 財團法人財產相關報表: builds the six reports of a period, shows one of them for editing, or prints it.
class ReportsPage : public Panel {
public:
    ReportsPage(Panel& parent, Button& back);

    /// No mode and no report chosen, and nothing open to entry.
    void resetPage();

private:
    // Counts from 1 in the order of the captions of `mode_`, because the chosen option's number is
    // cast straight to this type. A new mode needs its caption at the same place.
    enum Mode { Build = 1, Query, Print };

    void modeChosen();
    void reportChosen();
    void build();
    void show(ReportKind kind);
    void hideGrids();
    void mousePressEvent(QMouseEvent* event) override;

    Button& back_;

    Options& mode_ =
        make<Options>("功能選擇", std::vector<Words>{"製作報表", "查詢報表", "列印報表"}).onChoose([this] {
            modeChosen();
        });
    DateBox& start_ = make<DateBox>("開始日期").named("d1").sized(12).disabled().onLeave([this] {
        build_.setEnabled(true);
    });
    DateBox& end_ = make<DateBox>("結束日期").named("d2").sized(12).disabled();
    DateBox& board_ = make<DateBox>("董事會通過日期").named("d3").sized(12).disabled();
    /// In the order of `ReportKind`.
    Options& report_ = make<Options>("報表選項",
                                     std::vector<Words>{"財產目錄總表", "財產減少清冊", "校地增加清冊",
                                                        "校舍增加清冊", "圖書增加清冊", "設備增加清冊"},
                                     2)
                           .disabled()
                           .onChoose([this] { reportChosen(); });
    // Has to be ticked before a report is chosen, as that choice prints at once; the click
    // therefore leads on to the first report.
    CheckBox& preview_ =
        make<CheckBox>("是否預覽列印").disabled().onClick([this] { report_.option(1).setFocus(); });
    Button& reset_ = make<Button>("重新設定", [this] { resetPage(); });
    Button& build_ = make<Button>("開始製作", [this] { build(); }).primary();

    // The five grids share one place on the page: `show()` hides them all before it fills and
    // shows one.
    RowGrid<SummaryLine>& summary_ = make<RowGrid<SummaryLine>>("", 12).named("查詢總表");
    RowGrid<DecreaseLine>& decreases_ = make<RowGrid<DecreaseLine>>("", 12).named("查詢減少");
    RowGrid<LandIncrease>& land_ = make<RowGrid<LandIncrease>>("", 12).named("查詢土地");
    RowGrid<BuildingIncrease>& buildings_ = make<RowGrid<BuildingIncrease>>("", 12).named("查詢校舍");
    RowGrid<MovableIncrease>& movables_ = make<RowGrid<MovableIncrease>>("", 12).named("查詢財產");
};

}  // namespace vurevidi::foundation
