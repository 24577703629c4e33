/*
 * Leads the clerk from a search to one holding, and from there to a change of it. Picking a class
 * or typing a keyword fills the item list; picking an item or typing a number fills the grid with
 * that number's changeable holdings. A click on a serial opens its holding in the change part,
 * whose save button belongs to this screen. shown_ ties the grid's rows to the holdings, and
 * typedChange_ tells whether there is typed input to ask about on leaving.
 */
#include "register/movable/screens/change_screen.h"

#include <functional>
#include <utility>

#include "register/movable/changes.h"

namespace vurevidi::movable {

template <class Tables>
ChangeScreenOf<Tables>::ChangeScreenOf(Session& session) : WorkScreen(session, Look::name, Look::caption) {
    // Comes before search(), which may already ask the register for its classes.
    Look::prepare(ranges_);
    setSubtitle(Look::subtitleOf(ranges_));
    classes_.onPick(
        [this](const Choice& picked) { items_.setChoices(namesOf(itemsInUse(ranges_, picked.key))); });
    items_.onPick([this](const Choice& picked) { showHoldingsOf(picked.key); });
    setUpGrid();

    const ui::Group existing{"既有查詢 (選入項目)", ui::Column{itemName_, ui::Grow{holdings_}}};
    const ui::Group part{"異動作業內容", change_};
    // The change part comes and goes, and nothing beside it may move.
    part.box().setFixedWidth(460);
    setContent(ui::Grow{ui::Row{ui::Grow{search(), 5}, ui::Grow{existing, 4}, part}},
               {save_, resetButton(), returnButton()});
    resize(largest.width(), 560);
    askBeforeLeaving(typedChange_, [this] { save(); });
}

template <class Tables>
ui::Item ChangeScreenOf<Tables>::search() {
    std::vector<ui::Item> boxes{ui::Row{number_, ui::Grow{keyword_}}};
    if constexpr (std::same_as<Tables, MovableTables>) {
        // Movables are chosen by category first.
        CategoryOptions& category = make<CategoryOptions>(ranges_.area);
        // The listed items belong to a class of the category chosen before, so they go before the
        // new classes come.
        category.onChoose([this, &category] {
            items_.clear();
            classes_.setChoices(namesOf(classesInUse(ranges_, category.category())));
        });
        boxes.push_back(category);
    } else {
        // Software lies under one category, so its classes are there from the start.
        classes_.setChoices(namesOf(classesUnder(ranges_, {})));
    }
    return ui::Group{"選擇財產",
                     ui::Column{ui::Form{1, boxes}, ui::Grow{ui::Row{ui::Grow{classes_}, ui::Grow{items_}}}}};
}

template <class Tables>
void ChangeScreenOf<Tables>::cleanUp() {
    removeKeylessRows(ranges_);
}

template <class Tables>
void ChangeScreenOf<Tables>::setUpGrid() {
    // Makes a cell's value out of a part of its holding. std::invoke takes the lambda of the first
    // column and the member pointers of the others alike. The row is looked up through shown_ when
    // the cell is asked for.
    const auto shown = [this](auto part) {
        return
            [this, part](std::size_t row) { return Value(std::invoke(part, ranges_.holdings[shown_[row]])); };
    };
    holdings_
        .column("序號", 12, shown([](const HoldingRow& holding) { return holding.序1 + "-" + holding.序2; }))
        .centred()
        .onClick([this](std::size_t row) {
            // Forgetting comes after open(), so that what open() itself puts into the boxes does
            // not count as typed.
            change_.open(shown_[row]);
            typedChange_.forget();
        });
    holdings_.column("使用單位", 14, shown(Look::usingUnit));
    holdings_.column("保管人", 10, shown(Look::custodian));
}

template <class Tables>
void ChangeScreenOf<Tables>::showHoldingsOf(const Text& number) {
    // std::exchange stores the new number and hands back the old one. The change part closes only
    // if the two differ, so passing through the number box again does not lose a half-typed
    // change.
    if (std::exchange(shownNumber_, number) != number) {
        change_.close();
        typedChange_.forget();
    }
    number_.setText(number);
    // The cells index shown_ by row, so the row count has to follow each change of it.
    shown_ = changeableHoldings(ranges_, number);
    holdings_.setRowCount(shown_.size());
    const auto* item = ranges_.itemOf(number);
    itemName_.setText(item ? item->品名 : "明細");
    if (!number.isBlank()) holdings_.setFocus();
}

// A number without changeable holdings is handled like a blank one: the number box is emptied and
// a change open for another number is closed.
template <class Tables>
void ChangeScreenOf<Tables>::numberLeft() {
    const Text typed = number_.text().trimmed();
    showHoldingsOf(changeableHoldings(ranges_, typed).empty() ? Text() : typed);
}

template <class Tables>
void ChangeScreenOf<Tables>::keywordLeft() {
    // A blank keyword leaves the items alone, so passing through the box keeps those of the picked
    // class.
    if (!keyword_.text().isBlank()) items_.setChoices(namesOf(itemsInUseNamed(ranges_, keyword_.text())));
}

template <class Tables>
void ChangeScreenOf<Tables>::save() {
    if (!change_.post()) return;
    typedChange_.forget();
    // Reads the grid again, since the posted change may have altered which holdings the number
    // still offers. If none is left, the number is cleared too.
    numberLeft();
}

template class ChangeScreenOf<MovableTables>;
template class ChangeScreenOf<SoftwareTables>;

}  // namespace vurevidi::movable
