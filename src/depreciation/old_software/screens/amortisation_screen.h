#pragma once

#include "common/forms/forms.h"
#include "depreciation/old_software/statements.h"

namespace vurevidi::old_software {

/// Gives the old scheme's software items their property source and years of amortisation, and prints the
/// month's statements, amortised or at cost.
///
/// The list shows the items with the amortisation's columns, or, after "尚不執行攤銷" was ticked or
/// unticked, every item at cost until the list is chosen again or a run shows its own items.
class AmortisationScreen : public WorkScreen {
public:
    explicit AmortisationScreen(Session& session);

private:
    void addColumns(RowGrid<ListedItem>& grid, bool amortised);
    void showList();
    void showAtCost();
    void showItems(std::vector<ListedItem> items, bool atCost);
    void assignSource(const Text& source);
    void clearSource(std::size_t row);
    void derivePeriod();
    void atCostChanged();
    void printChosen();

    /// Whether the list has the at-cost columns.
    bool atCostShown_ = false;
    /// The card of the source list, which the at-cost mode hides with it.
    QWidget* sourceCard_ = nullptr;

    Options& shown_ = make<Options>("顯示內容：", std::vector<Words>{"全部", "有攤銷", "代管計畫"})
                          .named("Optiongroup1")
                          .starting(int(Shown::All))
                          .onChoose([this] { showList(); });
    CheckBox& byStartDate_ = make<CheckBox>("依啟用日期排序").named("Check6").onClick([this] { showList(); });
    RowGrid<ListedItem>& list_ = make<RowGrid<ListedItem>>("", 18).named("Grid1");
    RowGrid<ListedItem>& atCostList_ = make<RowGrid<ListedItem>>("", 18).named("Grid2");

    ListBox& sources_ =
        make<ListBox>("選擇「經費來源」", 20, 6).named("List1").onPick([this](const Choice& picked) {
            assignSource(picked.text);
        });

    TextBox& year_ =
        make<TextBox>("年別：", 3).named("Text1").latin().sized(5).onLeave([this] { derivePeriod(); });
    ComboBox& month_ = make<ComboBox>("月份：").named("Combo1").sized(4).onPick([this] { derivePeriod(); });
    DateBox& start_ = make<DateBox>("自").named("Text2");
    DateBox& end_ = make<DateBox>("至").named("Text3");

    CheckBox& custodial_ = make<CheckBox>("代管計畫").named("Check1");
    CheckBox& byYear_ = make<CheckBox>("分年度").named("Check2");
    CheckBox& atCost_ = make<CheckBox>("尚不執行攤銷").named("Check3").onClick([this] { atCostChanged(); });
    CheckBox& seals_ = make<CheckBox>("用印", true).named("Check4");
    Options& statement_ =
        make<Options>("報表列印：", std::vector<Words>{"增減結存表", "增減表", "攤銷總表"}, 1)
            .named("Optiongroup2");

    CheckBox& preview_ = make<CheckBox>("預覽").named("Check5");
    Button& print_ = make<Button>("開始列印", [this] { printChosen(); }).named("Command1").primary();
};

}  // namespace vurevidi::old_software
