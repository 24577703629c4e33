/*
 * Declares the screen where a clerk picks a form, a condition and the copies to print. Choosing a
 * form or a condition runs a callback that shows, enables or empties the boxes. Leaving
 * firstNumber_ or firstDay_ enables print_, and its click reads the boxes as they then stand.
 * Members are initialised in the order they stand in, so preview_ must come before copies_, which
 * takes it.
 */
#pragma once

#include <QGroupBox>

#include "common/forms/forms.h"
#include "register/movable/screens/copy_boxes.h"

namespace vurevidi::software {

/// Prints the software register's three vouchers, by number or by date, and its two monthly statements.
class ReportScreen : public WorkScreen {
public:
    explicit ReportScreen(Session& session);

private:
    // Counted from 1 in the order of the words given to report_. The two statements must stay
    // last, since isStatement compares with BalanceTable, and printReport casts the other three to
    // VoucherKind.
    enum Choice { Increase = 1, ValueChange, Reduction, BalanceTable, RegisterBook };
    enum Mode { ByNumber = 1, ByDate };
    static constexpr int numberLength = 9;

    bool isStatement() const { return report_.choice() >= BalanceTable; }
    void reportChosen();
    void modeChosen();
    /// A statement covers the whole month of the date just typed.
    void spreadToMonth(DateBox& typed);
    void emptyNumbers();
    void resetSelection();
    void printReport();

    Options& report_ =
        make<Options>("",
                      std::vector<Words>{"電腦軟體增加單", "電腦軟體增(減)值單", "電腦軟體減損單",
                                         "電腦軟體增減結存表", "電腦軟體備查簿"},
                      1)
            .named("表單選項")
            .starting(Increase)
            .onChoose([this] { reportChosen(); });
    Options& mode_ = make<Options>("", std::vector<Words>{"依「編號」條件列印", "依「入帳日期」條件列印 "})
                         .named("列印條件")
                         .starting(ByNumber)
                         .onChoose([this] { modeChosen(); });
    TextBox& firstNumber_ = make<TextBox>("起始編號", numberLength).named("起號").latin().onLeave([this] {
        print_.setEnabled(true);
    });
    TextBox& lastNumber_ = make<TextBox>("結束編號", numberLength).named("末號").latin();
    DateBox& firstDay_ = make<DateBox>("開始日期").named("開始").disabled().onLeave([this] {
        spreadToMonth(firstDay_);
        print_.setEnabled(true);
    });
    DateBox& lastDay_ =
        make<DateBox>("結束日期").named("結束").disabled().onLeave([this] { spreadToMonth(lastDay_); });

    CheckBox& preview_ = make<CheckBox>("預覽").named("預覽");
    movable::CopyBoxes& copies_ = make<movable::CopyBoxes>(preview_);
    CheckBox& unpaged_ = make<CheckBox>("全部不分頁").named("不分頁");
    CheckBox& headSeal_ = make<CheckBox>("首長用印").named("首長用印");
    Button& print_ = make<Button>("開始列印", [this] { printReport(); }).primary().disabled();
    // Null until the constructor has built the content; reportChosen tests it before use.
    QGroupBox* copyGroup_ = nullptr;
};

}  // namespace vurevidi::software
