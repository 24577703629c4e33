/*
 * Lays out the statement screen and turns its boxes into one printed report. Choosing a statement
 * unlocks the dates and the print button, while choosing a kind or leaving the start date helps to
 * fill in the period. Printing completes the dates, gathers them with the other boxes into a
 * StatementRequest and hands that to buildStatement. The list export panel follows along: the same
 * three events enable it, and printing sets its target.
 */
#include "reports/periodic/screens/statement_screen.h"

#include <string>
#include <utility>

#include "common/forms/with_progress.h"
#include "reports/periodic/balance_table.h"
#include "reports/periodic/equipment_status.h"

namespace vurevidi::periodic {

StatementScreen::StatementScreen(Session& session) : WorkScreen(session, "yb3", "定期財產增減表列印") {
    addSecuritiesAndRightsRows(root());
    settings_.show(settings(root()));
    settings_.bind([this](const auto& edit) { updateSettings(root(), edit); });
    if (area_ != WorkArea::NonConsumables) withoutUpperSeals_.hide();

    setSubtitle(nameOf(area_));
    const ui::Group statements{"報 表 設 定", statement_};
    const ui::Group period{
        "設定日期範圍編號",
        ui::Form{1, {kind_, start_, end_, formNumber_, ui::Row{periodNumber_, ui::Stretch{}}}}};
    const ui::Group printing{"列印設定", ui::Column{ui::Row{seals_, withoutUpperSeals_},
                                                    ui::Form{2, {cataloguePaper_, summaryPaper_}}}};
    const ui::Group heading{"表頭設定 / 自設",
                            ui::Form{1, {customHeading_, ui::Row{totalPages_, stateMarking_}}}};
    setContent(
        ui::Column{
            ui::Cells{{{statements, period}, {printing, heading}}},
            ui::Row{
                ui::Group{"分類量值統計表「備註欄」", remarks_},
                ui::Grow{ui::Group{"國有公用財產交換媒體檔案", exchange_}},
            },
        },
        {equipment_, listExport_, ui::Stretch{}, preview_, print_, returnButton()});
}

void StatementScreen::statementChosen() {
    for (DateBox* box : {&start_, &end_}) box->setEnabled(true);
    print_.setEnabled(true);
    listExport_.enable();
    // True for options 15, 16, 17 and 20, whose headings name the end alone. Their start is
    // emptied here, and completed() sets it to the end date when printing.
    if (!statement_.chosen()->describesOneDate()) return;
    start_.clear();
    end_.setFocus();
}

void StatementScreen::kindChosen() {
    listExport_.enable();
    start_.setFocus();
}

void StatementScreen::startLeft() {
    listExport_.enable();
    // An empty proposal leaves the end date as it stands.
    if (const Date end = proposedEnd(kind(), start_.date()); !end.isEmpty()) end_.setDate(end);
}

// Needs a chosen statement, since chosen() is null before that; the print button stays disabled
// until statementChosen has run.
StatementRequest StatementScreen::request() const {
    return {.option = statement_.chosen()->number,
            .period = {start_.date(), end_.date()},
            .kind = kind(),
            .formNumber = formNumber_.text(),
            .periodNumber = periodNumber_.text(),
            .customHeading = customHeading_.text(),
            .totalPages = totalPages_.value().as<int>(),
            .preview = preview_.isChecked(),
            .seals = seals_.isChecked(),
            .withoutUpperSeals = withoutUpperSeals_.isChecked(),
            .cataloguePaper = cataloguePaper_.choice(),
            .summaryPaper = summaryPaper_.choice(),
            .remarks = remarks_.remarks()};
}

void StatementScreen::printStatement() {
    const Period period = completed({start_.date(), end_.date()}, today());
    // The completed dates go back into the boxes first, because request() reads the period from
    // there. A start of 0114/03/01 without an end thus prints up to today, and the clerk sees both
    // dates.
    start_.setDate(period.start);
    end_.setDate(period.end);
    using enum ListExportPanel::Target;
    listExport_.setTarget(statement_.chosen()->privateSchoolList ? Accounting : Upload);

    Report report = withProgress(*this, "報表製作中…", [this] { return buildStatement(root(), request()); });
    print(std::move(report), outputOf(preview_));
}

void StatementScreen::exportEquipment() {
    withProgress(*this, "資料轉檔中…", [this] { exportEquipmentStatus(root()); });
    inform("檔案存放於「" + std::string(equipmentStatusFile) + "」!!");
}

}  // namespace vurevidi::periodic
