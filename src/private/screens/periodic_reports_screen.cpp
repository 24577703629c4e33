/*
 * Takes one period from its dates to a printed report and then to an export. calculate() completes
 * the dates and fills `detail_`, printChosen() builds the chosen report from those rows, and
 * exportPostings() writes postings read from the data root. `calculated_` ties the rows to their
 * period, and periodChanged() withdraws it together with the options and the export.
 */
#include "private/screens/periodic_reports_screen.h"

#include <utility>

#include "common/forms/preview_box.h"
#include "common/forms/with_progress.h"
#include "records/folders.h"
#include "reports/periodic/balance_table.h"
#include "reports/periodic/statement.h"

namespace vurevidi::private_school {

PeriodicReportsScreen::PeriodicReportsScreen(Session& session)
    : WorkScreen(session, "yb6", "私立學校定期財產報表列印") {
    periodic::addSecuritiesAndRightsRows(root());
    folder_.setPath(storedFolder(root(), &Settings::上傳));

    setSubtitle(nameOf(currentArea(root())));
    setContent(
        ui::Column{
            ui::Group{"", ui::Column{rules_, rule1_, rule2_, rule3_}},
            ui::Row{
                ui::Group{"設定日期範圍", ui::Column{ui::Form{1, {start_, end_}}, calculate_, ui::Stretch{}}},
                ui::Grow{ui::Group{"列印設定", ui::Row{options_, ui::Stretch{}, seals_}}},
            },
            ui::Group{"私校會計登帳",
                      ui::Column{ui::Form{1, {folder_}}, ui::Row{export_, exportNote_, ui::Stretch{}}}},
        },
        {preview_, print_, returnButton()});
}

void PeriodicReportsScreen::periodChanged() {
    calculated_.reset();
    options_.clear();
    options_.setEnabled(false);
    export_.setEnabled(false);
}

void PeriodicReportsScreen::startEntered() {
    start_.clear();
    end_.clear();
    periodChanged();
}

// Acts only if the start was left empty; startEntered() has cleared both dates by then, so both
// become today.
void PeriodicReportsScreen::startLeft() {
    if (!start_.date().isEmpty()) return;
    start_.setDate(today());
    end_.setDate(today());
}

// Compares with the calculated end, so passing through the box without changing the date keeps the
// calculation.
void PeriodicReportsScreen::endLeft() {
    if (calculated_ && end_.date() != calculated_->end) periodChanged();
}

void PeriodicReportsScreen::calculate() {
    const Period period = periodic::completed({start_.date(), end_.date()}, today());
    // The boxes take the completed dates because printChosen() and endLeft() read the period from
    // them again.
    start_.setDate(period.start);
    end_.setDate(period.end);
    detail_ = withProgress(*this, "明細計算中…", [&] { return calculateDetail(root(), period, today()); });
    calculated_ = period;
    options_.setEnabled(true);
}

void PeriodicReportsScreen::printChosen() {
    // Closed before any work, so a failed or declined print, or another report, leaves the export
    // closed.
    export_.setEnabled(false);
    const ReportRequest request{.option = ReportOption(options_.choice()),
                                .period = {start_.date(), end_.date()},
                                .seals = seals_.isChecked()};
    std::optional<Report> report =
        withProgress(*this, "報表製作中…", [&] { return periodicReport(root(), request, detail_); });
    if (request.option == ReportOption::Workbook) {
        writeDetailWorkbook(root(), detail_);
        inform("檔案製作於「" + std::string(detailWorkbook) + "」!!");
    }
    if (!report || !print(std::move(*report), outputOf(preview_))) return;
    if (request.option == ReportOption::ChangeList) export_.setEnabled(true);
}

void PeriodicReportsScreen::pickFolder() {
    storePickedFolder(root(), &Settings::上傳, desktop().pickFolder(folder_.path().value_or(Path())));
    // Read back from the settings, so the box shows what was stored, not what the dialog returned.
    folder_.setPath(storedFolder(root(), &Settings::上傳));
}

void PeriodicReportsScreen::exportPostings() {
    if (!folder_.path()) {
        folder_.setFocus();
        return refuse("請指定檔案「路徑」");
    }
    periodic::writeAccountingFile(root(), *folder_.path(), postingsOfSavedList(root()));
    inform("「私校會計登帳」檔案製作完畢!!");
}

}  // namespace vurevidi::private_school
