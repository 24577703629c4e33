/*
 * Ties each box of the change plan to a column of the row on show and keeps the controls for the
 * year and for printing. Members are initialised in the order in which they are declared, so
 * `plan_` and `form_` have to stand before the boxes made from them.
 */
#pragma once

#include "common/forms/forms.h"
#include "records/change_plan.h"

namespace vurevidi::periodic {

/// Fills in and prints the annual change plan. Each box stores its value as it is left.
class ChangePlanScreen : public WorkScreen {
public:
    explicit ChangePlanScreen(Session& session);

private:
    void showLine(const Text& name);
    void yearLeft();
    void printPlan();

    // A reference to the table itself, so an edit changes the plan and not a copy.
    Table<PlanLine>& plan_ = changePlan(root());
    RowId current_ = 0;
    RowForm<PlanLine> form_{*this};

    ListBox& lines_ = make<ListBox>("", 22, 10).named("lines").plain();
    TextBox& name_ = form_.text("區分", &PlanLine::區分).disabled();
    TextBox& unit_ = form_.text("單  位", &PlanLine::單位).sized(12);
    // Counts and values share their captions between 增 and 減, so `named` is what tells the boxes
    // apart.
    NumberBox& countAdded_ = form_.number("數量", &PlanLine::增數, "##,###").named("增數");
    NumberBox& valueAdded_ = form_.number("數值", &PlanLine::增值, "###,###,###").named("增值");
    NumberBox& countRemoved_ = form_.number("數量", &PlanLine::減數, "##,###").named("減數");
    NumberBox& valueRemoved_ = form_.number("數值", &PlanLine::減值, "###,###,###").named("減值");
    MemoBox& remarks_ = form_.memo("", &PlanLine::備註).named("備註").plain();

    // The handler uses `print_`, which is declared further down. That works because it runs only
    // once the box is left, after construction.
    TextBox& year_ =
        make<TextBox>("年度別：", 14).named("year").latin().sized(16).onLeave([this] { yearLeft(); });
    CheckBox& preview_ = make<CheckBox>("是否預覽列印");
    Button& print_ = make<Button>("開始列印", [this] { printPlan(); }).primary().disabled();
    Button& return_ = returnButton();
};

}  // namespace vurevidi::periodic
