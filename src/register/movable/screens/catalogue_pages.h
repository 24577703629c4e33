#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/forms/forms.h"
#include "register/movable/range_register.h"
#include "register/movable/screens/catalogue_controls.h"

/// The two pages of the registration screen on which the clerk finds a catalogue item.
namespace vurevidi::movable {

/// Gets what the header is to show, and whether property can be registered under it.
using EntryChosen = std::function<void(const CatalogueItem& entry, bool registrable)>;

/// Tells the clerk that what was typed finds nothing.
void askToRetype(const Panel& panel, const std::string& fault);

/// Walks the catalogue level by level. Among the non-consumables it also adds and renames subclasses.
class TreePage : public Panel {
public:
    TreePage(Panel& parent, Movables& movables, const CatalogueItem& header, EntryChosen chosen,
             std::function<void(const Text& keyword)> searchModels);

    void clear();

private:
    /// The list of one level, and the box that names its chosen entry. Groups have no such box.
    struct Branch {
        ListBox& list;
        TextBox* name;
    };

    Branch makeBranch(Level level, const Words& caption);
    Branch& branch(Level level) { return branches_.at(static_cast<int>(level) - 1); }
    void clearBelow(Level level);
    void openHeading(const Text& number);
    void entryPicked(const CatalogueItem& entry);
    void subclassNameLeft();

    Movables& movables_;
    const CatalogueItem& header_;
    EntryChosen chosen_;

    CategoryOptions& category_ = make<CategoryOptions>(movables_.area);
    std::array<Branch, 4> branches_{makeBranch(Level::Group, "項"), makeBranch(Level::Class, "目"),
                                    makeBranch(Level::Subclass, "節"), makeBranch(Level::Item, "財產")};
    TextBox& modelKeyword_ = make<TextBox>("", 30).named("型式關鍵字").sized(24);
};

/// Finds items by a word of their name.
class KeywordPage : public Panel {
public:
    KeywordPage(Panel& parent, const Movables& movables, EntryChosen chosen);

    void focusKeyword() { keyword_.setFocus(); }

private:
    void search();

    const Movables& movables_;
    TextBox& keyword_ =
        make<TextBox>("輸入欲查詢財產名稱中之關鍵字：", 30).sized(30).onLeave([this] { search(); });
    std::array<ListBox*, 4> results_{};
};

}  // namespace vurevidi::movable
