/*
 * Leads the user from a kind to its subclasses and on to their items, each level shown in a pair
 * of list boxes. Choosing a kind or subclass refills the lists below it, and the choice is then
 * reported through `rules_`, so the owner of the page decides what follows. The page also edits
 * the two card settings and reports left clicks on its bare background.
 */
#include "register/real/screens/selection_page.h"

#include <QMouseEvent>

#include "register/real/screens/screen_parts.h"
#include "register/real/selection.h"

namespace vurevidi::real {
namespace {

// Overflowing starts after this many entries: 30 entries give 23 in the first list and 7 in the
// second.
constexpr std::size_t firstListLength = 23;

}  // namespace

// `rules_` must be filled before the initialiser of `import_` reads `importAsked` from it, which
// the order of the members in the class ensures.
SelectionPage::SelectionPage(Panel& screen, const RealTables& tables, Rules rules)
    : Panel(screen), tables_(tables), rules_(std::move(rules)), kind_(make<Options>("", kindCaptions(), 1)) {
    kind_.onChoose([this] { chooseKind(); });
    subclasses_ = makeLists("項目", [this](const CatalogueItem& subclass, bool inFirst) {
        // Items of a subclass from the first list may spill into the second box; those of a
        // subclass from the second list all stay in the first box.
        fill(items_, itemsOfSubclass(tables_.catalogue, subclass.編號), inFirst);
        rules_.subclassChosen(subclass);
    });
    items_ = makeLists("財產", [this](const CatalogueItem& item, bool) { rules_.itemChosen(item); });

    const ui::Column cardSwitches{
        switches_.check("使用新式財產卡", &Settings::新),
        switches_.check("財產卡顯示「國有」", &Settings::國有),
        make<Label>("依國有財產局 94/07/06").note(),
        make<Label>("第 0940022930 號函").note(),
    };
    switches_.show(settings(root()));
    switches_.bind([this](const auto& edit) { updateSettings(root(), edit); });

    const auto listGroup = [](const Words& title, const ListPair& lists) {
        return ui::Grow{ui::Group{title, ui::Grow{ui::Row{*lists[0], *lists[1]}}}, 5};
    };
    setContent(ui::Grow{ui::Row{
        ui::Grow{ui::Column{ui::Grow{ui::Group{"類別", ui::Column{kind_, import_}}},
                            ui::Group{"財產卡", cardSwitches}},
                 2},
        listGroup("項目", subclasses_),
        listGroup("財產", items_),
    }});
}

SelectionPage::ListPair SelectionPage::makeLists(const std::string& name,
                                                 std::function<void(const CatalogueItem&, bool)> picked) {
    const ListPair lists{&make<ListBox>("", 20), &make<ListBox>("", 20)};
    for (const bool isFirst : {true, false}) {
        ListBox& list = *lists[isFirst ? 0 : 1];
        list.setAccessibleName(Words(name));
        list.onPick([this, picked, isFirst, other = lists[isFirst ? 1 : 0]](const Choice& choice) {
            // The two boxes act as one list, so a pick in one removes the selection in the other.
            other->clearSelection();
            picked(findCatalogueEntry(tables_.catalogue, choice.key).value(), isFirst);
        });
    }
    return lists;
}

// Replaces both lists, so empty `entries` clears them; without `overflows` everything goes into
// the first, however long.
void SelectionPage::fill(const ListPair& lists, const std::vector<CatalogueItem>& entries, bool overflows) {
    std::vector<Choice> first, second;
    for (const CatalogueItem& entry : entries)
        (overflows && first.size() == firstListLength ? second : first).push_back({entry.品名, entry.編號});
    lists[0]->setChoices(std::move(first));
    lists[1]->setChoices(std::move(second));
}

void SelectionPage::clearLists() {
    fill(subclasses_, {}, false);
    fill(items_, {}, false);
}

void SelectionPage::chooseKind() {
    const Kind kind = kinds.at(kind_.choice() - 1);
    // Empties the item lists too, which would otherwise still offer items of the previous kind.
    clearLists();
    fill(subclasses_, subclassesOf(tables_.catalogue, kind), kind != Kind::Improvement);
    import_.setVisible(kind == Kind::Land);
    rules_.kindChosen(kind);
}

void SelectionPage::mousePressEvent(QMouseEvent* event) {
    // A control passes on the presses that it has no use for, such as one beside an option's caption.
    for (QWidget* under = childAt(event->pos()); under && under != this; under = under->parentWidget()) {
        // One control anywhere between the clicked widget and the page is enough to leave the
        // press alone.
        if (dynamic_cast<Control*>(under)) return;
    }
    if (event->button() == Qt::LeftButton) guarded(*this, rules_.backgroundClicked);
}

}  // namespace vurevidi::real
