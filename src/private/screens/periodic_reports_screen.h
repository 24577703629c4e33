#pragma once

#include <optional>
#include <vector>

#include "common/forms/forms.h"
#include "common/forms/path_box.h"
#include "private/periodic_reports.h"

namespace vurevidi::private_school {

/// Prints a private school's property statements for any period, at cost, and exports the period's postings
/// into its accounting system.
///
/// The report options stand open only while the detail table was calculated for the dates shown: entering
/// the start or changing the end closes them until the next calculation. The export stands open only after
/// the increase/decrease list was printed, until the next print or the next change of the period.
class PeriodicReportsScreen : public WorkScreen {
public:
    explicit PeriodicReportsScreen(Session& session);

private:
    /// The period's detail table must be calculated anew.
    void periodChanged();
    void startEntered();
    void startLeft();
    void endLeft();
    void calculate();
    void printChosen();
    void pickFolder();
    void exportPostings();

    DetailRows detail_;
    /// The period of `detail_`; nothing before the first calculation.
    std::optional<Period> calculated_;

    Label& rules_ = make<Label>("作業說明：").heading();
    Label& rule1_ = make<Label>("1. 本項功能使用於未實施「直線法折舊」前，配何私校會計科目提供有關報表");
    Label& rule2_ = make<Label>(
        "2. 先指定欲統計之「日期範圍」> 執行【個別財產明細計算】> 指定欲產出之報表 > (預覽) 開使列印");
    Label& rule3_ = make<Label>("3. 如欲重新指定日期範圍，則重新執行上項各動作");

    DateBox& start_ = make<DateBox>("開始日").sized(12).onEnter([this] { startEntered(); }).onLeave([this] {
        startLeft();
    });
    DateBox& end_ = make<DateBox>("結束日").sized(12).onLeave([this] { endLeft(); });
    Button& calculate_ = make<Button>("個別財產明細計算", [this] { calculate(); });

    Options& options_ = make<Options>("報表選項",
                                      std::vector<Words>{"結存表", "增減明細表", "財產分類明細",
                                                         "財產分類明細 (含經費來源)", "製成明細檔案"},
                                      1)
                            .disabled()
                            .onChoose([this] { print_.setEnabled(true); });
    CheckBox& seals_ = make<CheckBox>("是否用印", true);
    CheckBox& preview_ = make<CheckBox>("是否預覽");
    Button& print_ = make<Button>("開始列印", [this] { printChosen(); }).primary().disabled();

    PathBox& folder_ = make<PathBox>("指定路徑").onClick("按一下以選擇資料夾", [this] { pickFolder(); });
    Button& export_ =
        make<Button>("匯出「私校會計登帳」CSV 檔案", [this] { exportPostings(); }).named("export").disabled();
    Label& exportNote_ = make<Label>("於列印「增減明細表」後，可執行本功能").note();
};

}  // namespace vurevidi::private_school
