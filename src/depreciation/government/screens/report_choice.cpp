/*
 * Builds the panel where one statement of a run is chosen for printing. The options are made and
 * placed in a grid while the members are initialised; the constructor then puts them in the panel
 * together with the waiting note and the print controls. A statement's number is the value of its
 * StatementOption, and this ties the caption table, the grid cells and the answer of option()
 * together. offer() switches between the note and the options and hides what the run at hand
 * lacks.
 */
#include "depreciation/government/screens/report_choice.h"

#include <QGridLayout>

namespace vurevidi::government {
namespace {

// A row's place in the table, counted from 1, has to equal the value of its option: captions are
// numbered by place, while numberOf() goes by the enum value.
struct Offered {
    StatementOption option;
    const char* caption;
};

/// In the order of their numbers: the monthly statements on the first line, the opening one on the second.
constexpr Offered offered[] = {
    {StatementOption::balance, "結存表"},
    {StatementOption::changeList, "增減表"},
    {StatementOption::classification, "分類量值統計表"},
    {StatementOption::depreciationSummary, "財產折舊總表"},
    {StatementOption::openingAmortisation, "期初攤提表"},
};

int numberOf(StatementOption option) {
    return static_cast<int>(option);
}

}  // namespace

ReportChoice::ReportChoice(Panel& parent, Action onPrint) : Panel(parent) {
    const ui::Cells choice({{options_}});
    // The note shares cell 0, 0 with the options, so whichever of the two is visible takes the
    // same spot. The cast is unchecked and relies on Cells being laid out by a QGridLayout.
    static_cast<QGridLayout*>(choice.asLayout())->addWidget(&waiting_, 0, 0, Qt::AlignCenter);
    setContent(ui::Column{
        choice,
        ui::Stretch{},
        ui::Row{sealed_, ui::Stretch{}, preview_,
                make<Button>("報表列印", std::move(onPrint)).named("Command5").primary()},
    });
    // Asked for before the first offer() hides anything.
    keepRoomOf(options_, *openingHeading_);
    for (int number = 1; number <= int(std::size(offered)); ++number) keepRoomOf(options_.option(number));
    offer(nullptr);
}

// Runs as the initialiser of options_. It sets openingHeading_, which must therefore stay declared
// before options_, or its own nullptr initialiser would wipe the pointer afterwards.
Options& ReportChoice::makeOptions() {
    std::vector<Words> captions;
    for (const Offered& each : offered) captions.push_back(each.caption);
    Options& options = make<Options>("", captions);

    auto& grid = static_cast<QGridLayout&>(*options.layout());
    grid.setVerticalSpacing(0);
    const auto place = [&](int line, const char* caption, StatementOption from, StatementOption to) {
        Label& heading = make<Label>(caption).heading();
        grid.addWidget(&heading, line, 0);
        // Each call overwrites the pointer, so the opening line must be placed last; otherwise
        // offer() would hide the monthly heading.
        openingHeading_ = &heading;
        for (int number = numberOf(from); number <= numberOf(to); ++number) {
            grid.removeWidget(&options.option(number));
            grid.addWidget(&options.option(number), line, 1 + number - numberOf(from));
        }
    };
    place(0, "每月報表", StatementOption::balance, StatementOption::depreciationSummary);
    place(1, "期初報表", StatementOption::openingAmortisation, StatementOption::openingAmortisation);
    return options;
}

void ReportChoice::offer(const Run* run) {
    options_.setVisible(run != nullptr);
    waiting_.setVisible(run == nullptr);
    if (!run) return;
    const auto show = [&](StatementOption option, bool shown) {
        options_.option(numberOf(option)).setVisible(shown);
        // A choice that the new run lacks is dropped. With 4 chosen after a month run, offering a
        // quarter run clears it, so option() answers nothing instead of a hidden statement.
        if (!shown && options_.choice() == numberOf(option)) options_.clear();
    };
    show(StatementOption::depreciationSummary, run->kind == PeriodKind::month);
    show(StatementOption::openingAmortisation, run->offersOpeningStatement);
    openingHeading_->setVisible(run->offersOpeningStatement);
}

std::optional<StatementOption> ReportChoice::option() const {
    // 0 means that nothing is chosen, which is why the enum starts at 1.
    if (options_.choice() == 0) return std::nullopt;
    return static_cast<StatementOption>(options_.choice());
}

}  // namespace vurevidi::government
