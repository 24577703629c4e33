/*
 * Gives the clerk two ways to reach a catalogue entry, walking the headings level by level or
 * searching names, and reports the choice through the `chosen` callback with whether it can be
 * registered under. In the walk, a picked entry goes to `entryPicked`. A heading continues through
 * `openHeading` to `fillBelow`, which empties the deeper lists and fills the next one, while an
 * item ends the walk. List choices carry the catalogue number as their key, and rows are looked up
 * again in the register by it. What differs between movables and software is chosen at compile
 * time.
 */
#include "register/movable/screens/catalogue_pages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "register/movable/catalogue_search.h"

namespace vurevidi::movable {
namespace {

// Not a limit on the matches: the last list also takes whatever the others have no room for.
constexpr std::size_t matchesPerList = 23;
constexpr int nameLength = 30;

// The caption is shortened but the key is the full number, because `itemOf` and the renaming below
// look entries up by key.
template <class ItemRow>
Choice choiceOf(const ItemRow& entry) {
    return {shortCode(entry) + "　" + entry.品名, entry.編號};
}

}  // namespace

void askToRetype(const Panel& panel, const std::string& fault) {
    panel.desktop().show({.text = fault + "\n請重新輸入!!", .icon = Message::Icon::Stop, .title = ""});
}

// `ranges` and `header` are kept as references, so both must outlive the page. `header` is read
// later, when the clerk leaves the subclass name box.
template <class Register>
TreePageOf<Register>::TreePageOf(Panel& parent, Register& ranges, const ItemRow& header,
                                 EntryChosen<Register> chosen, std::function<void(const Text&)> searchModels)
    : Panel(parent), ranges_(ranges), header_(header), chosen_(std::move(chosen)) {
    if constexpr (isMovableRegister<Register>) {
        category_.onChoose([this] {
            // The first option gives "3", a code of one digit, so the groups of category 3 are
            // listed.
            openHeading(std::to_string(static_cast<CategoryOptions&>(category_).category()));
            branch(Level::Group).list.setFocus();
        });
        if (ranges_.area == WorkArea::NonConsumables) {
            TextBox& name = *branch(Level::Subclass).name;
            name.setReadOnly(false);
            name.tip("選定「目」後輸入品名可增加項目；選定「節」後輸入可變更品名").onLeave([this] {
                subclassNameLeft();
            });
        }
    } else {
        note_ = &make<TextBox>("分類說明", 100).readOnly();
    }
    Button& search = make<Button>("既有型式關鍵字查詢", [this, searchModels] {
        if (!modelKeyword_.text().isBlank()) searchModels(modelKeyword_.text());
    });

    std::vector<ui::Item> levels;
    for (const auto& [list, name] : branches_)
        levels.push_back(ui::Grow{name ? ui::Column{ui::Grow{list}, *name} : ui::Column{ui::Grow{list}}});
    ui::Column page{ui::Row{category_, ui::Stretch{}, modelKeyword_, search}, ui::Grow{ui::Row(levels)}};
    if (note_) page = ui::Column{page, *note_};
    setContent(ui::Grow{ui::Group{"", ui::Grow{page}}});
    // Software has no category to choose, so nothing else would fill its first list.
    if constexpr (!isMovableRegister<Register>) fillBelow({});
}

template <class Register>
Options& TreePageOf<Register>::makeCategories() {
    if constexpr (isMovableRegister<Register>) {
        return make<CategoryOptions>(ranges_.area);
    } else {
        // All software lies under one category, which is always chosen.
        Options& only = make<Options>("類", std::vector<Words>{"無形資產"}).starting(1);
        only.setContentsMargins(6, 0, 0, 0);
        return only;
    }
}

// Runs while the members are being initialised. The pick handler uses `branches_`, but not before
// the clerk picks something.
template <class Register>
typename TreePageOf<Register>::Branch TreePageOf<Register>::makeBranch(Level level, const Words& caption) {
    // The row is copied, so the entry stays intact whatever the callbacks do to the catalogue.
    ListBox& list = make<ListBox>(caption).onPick(
        [this](const Choice& picked) { entryPicked(ItemRow(*ranges_.itemOf(picked.key))); });
    if (level == Level::Group) return {list, nullptr};
    TextBox& name = make<TextBox>("", nameLength).readOnly();
    name.setObjectName(caption + "名稱");
    return {list, &name};
}

template <class Register>
void TreePageOf<Register>::clear() {
    clearBelow(Level::Category);
    modelKeyword_.clear();
    if constexpr (isMovableRegister<Register>) {
        category_.clear();
    } else {
        fillBelow({});
    }
}

// The list of a level sits at index level - 1, so starting at index level spares the level's own
// list and name. For a class, index 2, the subclasses and items are emptied.
template <class Register>
void TreePageOf<Register>::clearBelow(Level level) {
    for (std::size_t below = static_cast<std::size_t>(level); below < branches_.size(); ++below) {
        branches_[below].list.clear();
        if (branches_[below].name) branches_[below].name->clear();
    }
    if (note_) note_->clear();
}

// The level of `number` is also the index of the list beneath it: "314" is a group, level 1, and
// fills `branches_[1]`, the classes. The number must be a heading or empty, since `at` throws for
// an item, level 4.
template <class Register>
void TreePageOf<Register>::fillBelow(const Text& number) {
    const Level level = levelIn<typename Register::TablesType>(number);
    clearBelow(level);
    std::vector<Choice> choices;
    for (const ItemRow& entry : entriesBelow(ranges_, number)) choices.push_back(choiceOf(entry));
    branches_.at(static_cast<std::size_t>(level)).list.setChoices(std::move(choices));
}

template <class Register>
void TreePageOf<Register>::openHeading(const Text& number) {
    fillBelow(number);
    if constexpr (isMovableRegister<Register>) {
        // A heading's name is looked up only when it can be registered under; otherwise the
        // callback gets a blank name.
        const bool registrable = levelOf(number) < Level::Subclass && registersUnderHeadings(number);
        chosen_({.編號 = number, .品名 = registrable ? ranges_.itemOf(number)->品名 : Text()}, registrable);
    } else {
        chosen_({.編號 = number}, false);
        branches_.at(static_cast<std::size_t>(levelIn<SoftwareTables>(number))).list.setFocus();
    }
}

template <class Register>
void TreePageOf<Register>::entryPicked(const ItemRow& entry) {
    const Level level = levelIn<typename Register::TablesType>(entry.編號);
    if (TextBox* name = branch(level).name) name->setText(entry.品名);
    // Some movable numbers end at the subclass, and such a subclass is treated as an item.
    bool isItem = level == Level::Item;
    if constexpr (isMovableRegister<Register>)
        isItem = isItem || (level == Level::Subclass && endsAtSubclass(entry.編號));
    if (!isItem) return openHeading(entry.編號);
    // This empties the note too, so the new note has to be set afterwards.
    clearBelow(level);
    if constexpr (!isMovableRegister<Register>) note_->setText(entry.分類說明);
    chosen_(entry, true);
}

// The length of the header's number decides what a typed name means: under a subclass it renames
// that subclass, under a class it adds a new one. Any other length, a blank name or a number that
// is not a non-consumable changes nothing.
template <class Register>
void TreePageOf<Register>::subclassNameLeft() {
    if constexpr (isMovableRegister<Register>) {
        auto& [list, box] = branch(Level::Subclass);
        // `number` is a copy, so it still names the same entry if `chosen_` changes the header.
        const Text name = box->text().trimmed(), number = header_.編號;
        if (name.isBlank() || !isNonConsumable(number)) return;

        if (number.size() == lengthOf(Level::Subclass)) {
            if (header_.品名.trimmedEquals(name) || !confirm("確認變更本消耗品「品名」??")) return;
            const CatalogueItem renamed = renameEntry(ranges_, number, name);
            std::vector<Choice> choices = list.choices();
            // Finds the choice by its key and replaces it whole, so the caption changes and the
            // order of the list stays.
            std::ranges::replace(choices, number, choiceOf(renamed), &Choice::key);
            list.setChoices(std::move(choices));
            chosen_(renamed, true);
        } else if (number.size() == lengthOf(Level::Class)) {
            const auto hasName = [&](const CatalogueItem& entry) { return entry.品名.trimmedEquals(name); };
            // A name that the class already has is dropped without a question.
            if (std::ranges::any_of(entriesBelow(ranges_, number), hasName)) return;
            if (!confirm("確認增加本消耗品「項目」??")) return;
            const CatalogueItem added = addSubclass(ranges_, number, name);
            list.add(choiceOf(added));
            list.setPosition(list.choices().size() - 1);
            chosen_(added, true);
        }
    }
}

template <class Register>
KeywordPageOf<Register>::KeywordPageOf(Panel& parent, const Register& ranges, EntryChosen<Register> chosen)
    : Panel(parent), ranges_(ranges) {
    std::vector<ui::Item> lists;
    for (ListBox*& list : results_) {
        list = &make<ListBox>("").named("查詢結果");
        // Picking in one list clears the selection of the others, so the four read as one list.
        list->onPick([this, chosen, list](const Choice& picked) {
            for (ListBox* other : results_) {
                if (other != list) other->clearSelection();
            }
            const auto& entry = *ranges_.itemOf(picked.key);
            // A software subclass is found by name as well, but is registered under only without items.
            chosen(entry, isMovableRegister<Register> || !hasEntriesBelow(ranges_, entry.編號));
        });
        lists.push_back(ui::Grow{*list});
    }
    setContent(ui::Grow{ui::Group{"", ui::Grow{ui::Column{ui::Row{keyword_}, ui::Grow{ui::Row(lists)}}}}});
}

// Runs when the keyword box is left. A blank keyword keeps the earlier results on show.
template <class Register>
void KeywordPageOf<Register>::search() {
    if (keyword_.text().isBlank()) return;
    for (ListBox* list : results_) list->clear();
    // Movable names are searched for the keyword as typed, software names for the trimmed keyword.
    const Text keyword = isMovableRegister<Register> ? keyword_.text() : keyword_.text().trimmed();
    const std::vector<Choice> matches = namesOf(itemsNamed(ranges_, keyword));
    // Matches 0 to 22 go to the first list and 23 to 45 to the second. Match 99 gives 99 / 23 = 4,
    // which is capped at 3, the last list.
    for (std::size_t match = 0; match < matches.size(); ++match)
        results_[std::min(match / matchesPerList, results_.size() - 1)]->add(matches[match]);
    if (!matches.empty()) return;
    askToRetype(*this, RegistrationWords<Register>::noMatch);
    // With the box blank again, leaving it does not repeat the message.
    keyword_.clear();
    keyword_.setFocus();
}

// The member templates are defined here and not in the header, so each register that other sources
// use with these pages needs its instantiation here.
template class TreePageOf<Movables>;
template class TreePageOf<Software>;
template class KeywordPageOf<Movables>;
template class KeywordPageOf<Software>;

}  // namespace vurevidi::movable
