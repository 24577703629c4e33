#include "register/movable/screens/catalogue_pages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "register/movable/catalogue_search.h"

namespace vurevidi::movable {
namespace {

constexpr std::size_t matchesPerList = 23;
constexpr int nameLength = 30;

Choice choiceOf(const CatalogueItem& entry) {
    return {shortCode(entry) + "　" + entry.品名, entry.編號};
}

}  // namespace

void askToRetype(const Panel& panel, const std::string& fault) {
    panel.desktop().show({.text = fault + "\n請重新輸入!!", .icon = Message::Icon::Stop, .title = ""});
}

TreePage::TreePage(Panel& parent, Movables& movables, const CatalogueItem& header, EntryChosen chosen,
                   std::function<void(const Text&)> searchModels)
    : Panel(parent), movables_(movables), header_(header), chosen_(std::move(chosen)) {
    category_.onChoose([this] {
        openHeading(std::to_string(category_.category()));
        branch(Level::Group).list.setFocus();
    });
    if (movables_.area == WorkArea::NonConsumables) {
        TextBox& name = *branch(Level::Subclass).name;
        name.setReadOnly(false);
        name.tip("選定「目」後輸入品名可增加項目；選定「節」後輸入可變更品名").onLeave([this] {
            subclassNameLeft();
        });
    }
    Button& search = make<Button>("既有型式關鍵字查詢", [this, searchModels] {
        if (!modelKeyword_.text().isBlank()) searchModels(modelKeyword_.text());
    });

    std::vector<ui::Item> levels;
    for (const auto& [list, name] : branches_)
        levels.push_back(ui::Grow{name ? ui::Column{ui::Grow{list}, *name} : ui::Column{ui::Grow{list}}});
    setContent(
        ui::Grow{ui::Group{"", ui::Grow{ui::Column{ui::Row{category_, ui::Stretch{}, modelKeyword_, search},
                                                   ui::Grow{ui::Row(levels)}}}}});
}

TreePage::Branch TreePage::makeBranch(Level level, const Words& caption) {
    ListBox& list = make<ListBox>(caption).onPick(
        [this](const Choice& picked) { entryPicked(CatalogueItem(*movables_.itemOf(picked.key))); });
    if (level == Level::Group) return {list, nullptr};
    TextBox& name = make<TextBox>("", nameLength).readOnly();
    name.setObjectName(caption + "名稱");
    return {list, &name};
}

void TreePage::clear() {
    clearBelow(Level::Category);
    category_.clear();
    modelKeyword_.clear();
}

void TreePage::clearBelow(Level level) {
    for (std::size_t below = static_cast<std::size_t>(level); below < branches_.size(); ++below) {
        branches_[below].list.clear();
        if (branches_[below].name) branches_[below].name->clear();
    }
}

void TreePage::openHeading(const Text& number) {
    const Level level = levelOf(number);
    clearBelow(level);
    std::vector<Choice> choices;
    for (const CatalogueItem& entry : entriesBelow(movables_, number)) choices.push_back(choiceOf(entry));
    branches_.at(static_cast<std::size_t>(level)).list.setChoices(std::move(choices));

    const bool registrable = level < Level::Subclass && registersUnderHeadings(number);
    chosen_({.編號 = number, .品名 = registrable ? movables_.itemOf(number)->品名 : Text()}, registrable);
}

void TreePage::entryPicked(const CatalogueItem& entry) {
    const Level level = levelOf(entry.編號);
    if (TextBox* name = branch(level).name) name->setText(entry.品名);
    const bool isItem = level == Level::Item || (level == Level::Subclass && endsAtSubclass(entry.編號));
    if (!isItem) return openHeading(entry.編號);
    clearBelow(level);
    chosen_(entry, true);
}

void TreePage::subclassNameLeft() {
    auto& [list, box] = branch(Level::Subclass);
    const Text name = box->text().trimmed(), number = header_.編號;
    if (name.isBlank() || !isNonConsumable(number)) return;

    if (number.size() == lengthOf(Level::Subclass)) {
        if (header_.品名.trimmedEquals(name) || !confirm("確認變更本消耗品「品名」??")) return;
        const CatalogueItem renamed = renameEntry(movables_, number, name);
        std::vector<Choice> choices = list.choices();
        std::ranges::replace(choices, number, choiceOf(renamed), &Choice::key);
        list.setChoices(std::move(choices));
        chosen_(renamed, true);
    } else if (number.size() == lengthOf(Level::Class)) {
        const auto hasName = [&](const CatalogueItem& entry) { return entry.品名.trimmedEquals(name); };
        if (std::ranges::any_of(entriesBelow(movables_, number), hasName)) return;
        if (!confirm("確認增加本消耗品「項目」??")) return;
        const CatalogueItem added = addSubclass(movables_, number, name);
        list.add(choiceOf(added));
        list.setPosition(list.choices().size() - 1);
        chosen_(added, true);
    }
}

KeywordPage::KeywordPage(Panel& parent, const Movables& movables, EntryChosen chosen)
    : Panel(parent), movables_(movables) {
    std::vector<ui::Item> lists;
    for (ListBox*& list : results_) {
        list = &make<ListBox>("").named("查詢結果");
        list->onPick([this, chosen, list](const Choice& picked) {
            for (ListBox* other : results_) {
                if (other != list) other->clearSelection();
            }
            chosen(*movables_.itemOf(picked.key), true);
        });
        lists.push_back(ui::Grow{*list});
    }
    setContent(ui::Grow{ui::Group{"", ui::Grow{ui::Column{ui::Row{keyword_}, ui::Grow{ui::Row(lists)}}}}});
}

void KeywordPage::search() {
    if (keyword_.text().isBlank()) return;
    for (ListBox* list : results_) list->clear();
    const std::vector<Choice> matches = namesOf(itemsNamed(movables_, keyword_.text()));
    for (std::size_t match = 0; match < matches.size(); ++match)
        results_[std::min(match / matchesPerList, results_.size() - 1)]->add(matches[match]);
    if (!matches.empty()) return;
    askToRetype(*this, "無該關鍵字所含財產");
    keyword_.clear();
    keyword_.setFocus();
}

}  // namespace vurevidi::movable
