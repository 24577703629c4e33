/*
 * Lets the clerk pick a line of the plan, edit it and print the plan for a year. `showLine` sets
 * `current_`, and every edit goes to the row it names. Printing stays locked until the year box
 * has been left for the first time.
 */
#include "reports/periodic/screens/change_plan_screen.h"

#include <vector>

#include "reports/periodic/change_plan.h"

namespace vurevidi::periodic {

ChangePlanScreen::ChangePlanScreen(Session& session) : WorkScreen(session, "xc4", "編造列印「異動計畫」 ") {
    std::vector<Text> names;
    for (const PlanLine& line : plan_) names.push_back(line.區分);
    lines_.setTexts(names);
    lines_.onPick([this](const Choice& line) {
        showLine(line.text);
        unit_.setFocus();
    });

    // Reads `current_` at the time of the edit, so this one binding serves whichever line is
    // shown.
    form_.bind([this](const auto& edit) { plan_.update(current_, edit); });
    // An empty plan has no row for `current_` to name and no first name to show.
    if (plan_.empty()) {
        form_.setEnabled(false);
    } else {
        lines_.setPosition(0);
        showLine(names.front());
    }

    setContent(
        ui::Row{
            ui::Group{"區  分  選  項", lines_},
            ui::Grow{ui::Column{
                ui::Group{"", ui::Row{ui::Grow{name_}, unit_}},
                ui::Row{
                    ui::Group{"增  加", ui::Form{1, {countAdded_, valueAdded_}}},
                    ui::Group{"減  少", ui::Form{1, {countRemoved_, valueRemoved_}}},
                },
                ui::Grow{ui::Group{"備       註", remarks_}},
            }},
        },
        {year_, ui::Stretch{}, preview_, print_, return_});
}

void ChangePlanScreen::showLine(const Text& name) {
    // `value()` relies on a match. The names in the list come from this same table, and the box
    // for 區分 is disabled, so they cannot drift apart here.
    current_ = plan_.find([&](const PlanLine& line) { return line.區分 == name; }).value();
    form_.show(plan_[current_]);
}

void ChangePlanScreen::yearLeft() {
    // The box keeps the converted text, and `printPlan` passes on just that.
    year_.setText(yearInNumerals(year_.text()));
    year_.setStyleSheet("QLineEdit:!focus { color: #c62828; }");
    print_.setEnabled(true);
}

void ChangePlanScreen::printPlan() {
    print(changePlanReport(root(), year_.text()), outputOf(preview_));
    return_.setFocus();
}

}  // namespace vurevidi::periodic
