/*
 * Lets the user choose a statement and its manner of printing, and packs the choices into a
 * StatementRequest. The options and a waiting note share one place, and offerOptions decides which
 * of them is seen. The choice of a statement in turn decides whether the Excel and preview boxes
 * are shown.
 */
#include "depreciation/schoolfund/screens/statement_panel.h"

#include <QGridLayout>

namespace vurevidi::schoolfund {
namespace {

/// So that nothing moves when it comes and goes.
void keepRoomOf(QWidget& widget) {
    QSizePolicy policy = widget.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget.setSizePolicy(policy);
}

}  // namespace

StatementPanel::StatementPanel(Panel& parent, Action onPrint) : Panel(parent) {
    const ui::Cells choice({{options_}});
    // Put into the same grid cell as the options, so that the note appears exactly where they will
    // be.
    static_cast<QGridLayout*>(choice.asLayout())->addWidget(&waiting_, 0, 0, Qt::AlignCenter);
    setContent(ui::Column{
        choice,
        ui::Row{adjusting_, adjustments_},
        ui::Row{settings_.fundName(), sealed_, national_, ui::Stretch{}, excel_, preview_,
                make<Button>("報表列印", std::move(onPrint)).named("Command5").primary()},
    });
    for (QWidget* widget : std::initializer_list<QWidget*>{&options_, &excel_, &preview_, &adjustments_}) {
        keepRoomOf(*widget);
    }
    adjustments_.hide();
    offerOptions(false);
    // Comes last, when the boxes for the fund name and the adjustments exist and can be filled.
    settings_.load();
}

/// A line for each fund.
Options& StatementPanel::makeOptions() {
    std::vector<Words> captions;
    for (const StatementOption& option : statementOptions()) captions.push_back(option.caption);
    Options& options = make<Options>("", captions);

    auto& grid = static_cast<QGridLayout&>(*options.layout());
    grid.setVerticalSpacing(0);
    // Column 0 holds the fund's name and the following columns its options, in the order of
    // statementOptions.
    for (int line = 0; const Fund fund : funds) {
        int column = 0;
        grid.addWidget(&make<Label>(fundName(fund)).heading(), line, column++);
        for (const StatementOption& option : statementOptions()) {
            if (option.fund != fund) continue;
            // The button already has a cell in the layout that Options made, and must leave it
            // before it joins its fund's line.
            grid.removeWidget(&options.option(option.number));
            grid.addWidget(&options.option(option.number), line, column++);
        }
        ++line;
    }
    return options;
}

QWidget& StatementPanel::makeAdjustments() {
    constexpr const char* mask = "###,###,###";
    auto* boxes = new QWidget(this);
    boxes->setLayout(ui::Row{
        make<Label>("金額調整").heading(),
        settings_.number("機械設備", &Settings::折_機, mask),
        settings_.number("交通運輸", &Settings::折_交, mask),
        settings_.number("雜項設備", &Settings::折_雜, mask),
    }
                         .asLayout());
    // Without this the nested widget would add margins of its own to those of the surrounding row.
    boxes->layout()->setContentsMargins({});
    return *boxes;
}

// Changes only what is visible; an option chosen earlier is not cleared here.
void StatementPanel::offerOptions(bool offered) {
    options_.setVisible(offered);
    waiting_.setVisible(!offered);
}

// Runs when an option is chosen or the Excel box is clicked. That box first appears through this
// method, so an option has been chosen in either case.
void StatementPanel::showOutputChoices() {
    const StatementOption& option = statementOption(options_.choice());
    const bool offersExcel = option.hasWorkbook && option.fund == Fund::SchoolFund;
    excel_.setVisible(offersExcel);
    // A tick in the Excel box survives while the box is hidden. It is therefore weighed together
    // with `offersExcel`; otherwise an old tick would hide the preview box for statements that
    // have no workbook.
    preview_.setVisible(!(offersExcel && excel_.isChecked()));
}

StatementRequest StatementPanel::request(Period period) const {
    return {options_.choice(), period, today(), sealed_.isChecked(), national_.isChecked(),
            excel_.isChecked()};
}

}  // namespace vurevidi::schoolfund
