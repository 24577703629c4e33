#pragma once

#include <optional>

#include "common/forms/forms.h"
#include "depreciation/government/catalogue.h"
#include "depreciation/government/catalogue_summary.h"
#include "depreciation/government/master_catalogue.h"
#include "depreciation/government/year_end.h"
#include "depreciation/schoolfund/screens/print_choices.h"
#include "depreciation/worksheet/chosen_month.h"
#include "depreciation/worksheet/screens/settings_boxes.h"
#include "records/settings.h"

namespace vurevidi::government {

/// A central or local government unit's year end: December's worksheet and the closing snapshot of the
/// typed year, and the three catalogues of the last year computed.
class YearScreen : public WorkScreen {
public:
    explicit YearScreen(Session& session);

private:
    using ReportMaker = Report (*)(DataRoot&, const YearEnd&, Regime, bool sealed);

    void compute();
    void printReport(ReportMaker makeReport);

    /// 地 wins where both regime flags are set.
    Regime regime_;
    /// Nothing until a year has been computed.
    std::optional<YearEnd> computed_;

    worksheet::SettingsBoxes settings_{*this};
    TextBox& year_ = make<TextBox>("報表年度：", 3).latin().sized(5).onLeave([this] {
        computeYear_.setEnabled(worksheet::rocYearOf(year_.text()).has_value());
    });
    Button& computeYear_ = make<Button>("個別財產折舊計算", [this] { compute(); }).primary().disabled();
    schoolfund::PrintChoices& choices_ = make<schoolfund::PrintChoices>();
    Button& catalogue_ = make<Button>("財產目錄", [this] { printReport(catalogueReport); });
    Button& summary_ = make<Button>("目錄總表", [this] { printReport(catalogueSummary); });
    Button& master_ = make<Button>("財產量值總目錄", [this] { printReport(masterCatalogue); });
};

}  // namespace vurevidi::government
