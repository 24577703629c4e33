/*
 * Shows one line of radio buttons for each statement group and makes all the lines act as a single
 * choice. `lineOf` builds a line from the options of its group and links each button to its
 * option. A pick ends in `choose`, which clears the other lines and tells the owner.
 */
#include "reports/periodic/screens/statement_choice.h"

#include <utility>

namespace vurevidi::periodic {
namespace {

// The order here is the order of the lines on the screen, and a group that is not listed gets no
// line.
constexpr std::pair<StatementGroup, const char*> groupHeadings[] = {
    {StatementGroup::Lists, "< 增減表 >"},           {StatementGroup::Balances, "< 結存表 >"},
    {StatementGroup::Classifications, "<分類統計>"}, {StatementGroup::Catalogues, "<財產目錄>"},
    {StatementGroup::Summaries, "<目錄總表>"},       {StatementGroup::Details, "<財產明細>"},
};

/// In pixels. It lines the options of all groups up.
constexpr int optionWidth = 92;

}  // namespace

StatementChoice::StatementChoice(Panel& parent, WorkArea area, Action whenChosen)
    : Panel(parent), whenChosen_(std::move(whenChosen)) {
    std::vector<ui::Item> lines;
    for (const auto& [group, heading] : groupHeadings) {
        lines.push_back(ui::Captioned{make<Label>(heading).heading(), lineOf(group, area)});
    }
    setContent(ui::Form{1, lines});
}

Options& StatementChoice::lineOf(StatementGroup group, WorkArea area) {
    std::vector<const StatementOption*> members;
    std::vector<Words> captions;
    for (const StatementOption& option : statementOptions()) {
        if (option.group != group) continue;
        // Filled in step with `captions`, so the button at place n belongs to `members[n - 1]`.
        members.push_back(&option);
        captions.emplace_back(option.caption);
    }

    Options& line = make<Options>("", captions);
    for (int place = 1; const StatementOption* option : members) {
        QRadioButton& button = line.option(place++);
        button.setObjectName(QString("option%1").arg(option->number));
        button.setFixedWidth(optionWidth);
        // Hidden and not left out, because a missing button would shift the places after it
        // against `members`.
        if (!option->isOfferedIn(area)) button.hide();
    }
    // `members` is captured by value, as the local vector is gone when a button is chosen. Places
    // count from 1, so the third button picks `members[2]`.
    line.onChoose([this, &line, members] { choose(line, *members.at(line.choice() - 1)); });
    lines_.push_back(&line);
    return line;
}

void StatementChoice::choose(const Options& line, const StatementOption& option) {
    for (Options* other : lines_) {
        // The line just used is spared, or the new pick would be cleared as well.
        if (other != &line) other->clear();
    }
    // Set before the action runs, so that the owner already finds the new option.
    chosen_ = &option;
    whenChosen_();
}

}  // namespace vurevidi::periodic
