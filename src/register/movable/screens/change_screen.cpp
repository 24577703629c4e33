#include "register/movable/screens/change_screen.h"

#include <functional>
#include <utility>

#include "records/installation.h"
#include "register/movable/changes.h"

namespace vurevidi::movable {

ChangeScreen::ChangeScreen(Session& session)
    : WorkScreen(session, "ya3", "財產「減損、增減、移動」登錄作業") {
    upgradeMovableTables(root(), movables_.area);
    setSubtitle(nameOf(movables_.area));
    category_.onChoose([this] { categoryChosen(); });
    classes_.onPick(
        [this](const Choice& picked) { items_.setChoices(namesOf(itemsInUse(movables_, picked.key))); });
    items_.onPick([this](const Choice& picked) { showHoldingsOf(picked.key); });
    setUpGrid();

    const ui::Group search{"選擇財產",
                           ui::Column{ui::Form{1, {ui::Row{number_, ui::Grow{keyword_}}, category_}},
                                      ui::Grow{ui::Row{ui::Grow{classes_}, ui::Grow{items_}}}}};
    const ui::Group existing{"既有查詢 (選入項目)", ui::Column{itemName_, ui::Grow{holdings_}}};
    const ui::Group part{"異動作業內容", change_};
    // The change part comes and goes, and nothing beside it may move.
    part.box().setFixedWidth(460);
    setContent(ui::Grow{ui::Row{ui::Grow{search, 5}, ui::Grow{existing, 4}, part}},
               {save_, resetButton(), returnButton()});
    resize(largest.width(), 560);
}

void ChangeScreen::cleanUp() {
    removeKeylessRows(movables_);
}

void ChangeScreen::setUpGrid() {
    const auto shown = [this](auto part) {
        return [this, part](std::size_t row) {
            return Value(std::invoke(part, movables_.holdings[shown_[row]]));
        };
    };
    holdings_
        .column("序號", 12, shown([](const Holding& holding) { return holding.序1 + "-" + holding.序2; }))
        .centred()
        .onClick([this](std::size_t row) { change_.open(shown_[row]); });
    holdings_.column("使用單位", 14, shown(&Holding::使用));
    holdings_.column("保管人", 10, shown(&Holding::保管));
}

void ChangeScreen::categoryChosen() {
    items_.clear();
    classes_.setChoices(namesOf(classesInUse(movables_, category_.category())));
}

void ChangeScreen::showHoldingsOf(const Text& number) {
    if (std::exchange(shownNumber_, number) != number) change_.close();
    number_.setText(number);
    shown_ = changeableHoldings(movables_, number);
    holdings_.setRowCount(shown_.size());
    const CatalogueItem* item = movables_.itemOf(number);
    itemName_.setText(item ? item->品名 : "明細");
    if (!number.isBlank()) holdings_.setFocus();
}

void ChangeScreen::numberLeft() {
    const Text typed = number_.text().trimmed();
    showHoldingsOf(changeableHoldings(movables_, typed).empty() ? Text() : typed);
}

void ChangeScreen::keywordLeft() {
    if (!keyword_.text().isBlank()) items_.setChoices(namesOf(itemsInUseNamed(movables_, keyword_.text())));
}

void ChangeScreen::save() {
    if (change_.post()) numberLeft();
}

}  // namespace vurevidi::movable
