/*
 * Turns the file type, year and month into a period in the screen's date boxes, then writes the
 * exchange file and opens it. Each choice clears what depends on it, so the order is type, year,
 * month.
 */
#include "reports/periodic/screens/exchange_panel.h"

namespace vurevidi::periodic {
namespace {

using exchange::FileType;

/// In pixels: room for the boxes that come and go, so that the screen keeps its size.
constexpr int leastWidth = 320;

}  // namespace

ExchangePanel::ExchangePanel(Panel& parent, DateBox& start, DateBox& end)
    : Panel(parent), start_(start), end_(end) {
    setMinimumWidth(leastWidth);
    setContent(ui::Column{
        type_,
        make<Label>("PL 土地　PH 辦公房屋及宿舍\nPA 季增減結存　PB 年度結存").note(),
        ui::Row{year_, yearHint_, month_, ui::Stretch{}},
        ui::Stretch{},
        ui::Row{ui::Stretch{}, write_},
    });
}

void ExchangePanel::typeChosen() {
    clearAll(start_, end_, year_, month_);
    const bool hasPeriod = exchange::hasPeriod(type());
    setAllVisible(hasPeriod, year_, yearHint_);
    month_.setVisible(type() == FileType::PA);
    // These types have no year to enter: the start stays empty and the end is today.
    if (!hasPeriod) end_.setDate(today());
}

void ExchangePanel::yearLeft() {
    constexpr int december = 12;
    clearAll(start_, end_, month_);
    // Year 100 proposes 31 December of that year as the end. The start stays empty, as only the
    // end of the quarter is used.
    if (type() == FileType::PB) end_.setDate(exchange::quarterEnding(year_.value().as<int>(), december).end);
}

void ExchangePanel::monthChosen() {
    // Month 06 of year 100 gives 1 April to 30 June.
    const Period quarter = exchange::quarterEnding(year_.value().as<int>(), month_.value().as<int>());
    start_.setDate(quarter.start);
    end_.setDate(quarter.end);
}

void ExchangePanel::writeFile() {
    // 0 means that no type is chosen, and there would be no `FileType` to write.
    if (type_.choice() == 0) return;
    desktop().viewFile(exchange::writeExchangeFile(
        root(), {type(), today(), {start_.date(), end_.date()}, year_.value().as<int>(), month_.text()}));
}

}  // namespace vurevidi::periodic
