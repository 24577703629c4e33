#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "depreciation/schoolfund/screens/print_choices.h"
#include "depreciation/schoolfund/yearly/catalogue.h"
#include "depreciation/schoolfund/yearly/catalogue_summary.h"
#include "depreciation/worksheet/screens/settings_boxes.h"

namespace vurevidi::schoolfund {

/// Computes a year end or a handover, and prints the catalogue and its summary from the last computation.
class YearScreen : public WorkScreen {
public:
    explicit YearScreen(Session& session);

private:
    using ReportMaker = Report (*)(DataRoot&, const YearEnd&, Fund, bool sealed);

    void yearLeft();
    void handoverDayLeft();
    /// Of whichever of the two boxes is filled.
    void compute();
    void printReport(ReportMaker makeReport);

    YearEnd computed_;

    worksheet::SettingsBoxes settings_{*this};
    TextBox& year_ = make<TextBox>("報表年度：", 3).latin().sized(5).onLeave([this] { yearLeft(); });
    Button& computeYear_ = make<Button>("個別財產折舊計算", [this] { compute(); }).primary().disabled();
    DateBox& handoverDay_ = make<DateBox>("交接日期：").onLeave([this] { handoverDayLeft(); });
    Button& computeHandover_ = make<Button>("個別財產折舊計算", [this] { compute(); }).primary().disabled();

    /// In the order of `Fund`.
    Options& fund_ =
        make<Options>("", std::vector<Words>{"固定資產", "代管資產", "公務預算"}).disabled().onChoose([this] {
            setAllEnabled(true, catalogue_, summary_);
        });
    PrintChoices& choices_ = make<PrintChoices>();
    Button& catalogue_ = make<Button>("財產目錄", [this] { printReport(catalogueReport); }).disabled();
    Button& summary_ = make<Button>("目錄總表", [this] { printReport(catalogueSummary); }).disabled();
};

}  // namespace vurevidi::schoolfund
