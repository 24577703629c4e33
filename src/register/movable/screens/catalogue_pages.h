#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/forms/forms.h"
#include "register/movable/range_register.h"
#include "register/movable/screens/catalogue_controls.h"
#include "register/movable/screens/screen_words.h"

/// The two pages of the registration screen on which the clerk finds a catalogue item.
namespace vurevidi::movable {

/// Gets what the header is to show, and whether anything can be registered under it.
template <class Register>
using EntryChosen = std::function<void(const typename Register::ItemRow& entry, bool registrable)>;

/// Tells the clerk that what was typed finds nothing.
void askToRetype(const Panel& panel, const std::string& fault);

/// Walks the catalogue level by level. Among the non-consumables it also adds and renames subclasses; of
/// software it shows the classification note of the item.
template <class Register>
class TreePageOf : public Panel {
public:
    using ItemRow = typename Register::ItemRow;

    TreePageOf(Panel& parent, Register& ranges, const ItemRow& header, EntryChosen<Register> chosen,
               std::function<void(const Text& keyword)> searchModels);

    void clear();

private:
    using Words_ = RegistrationWords<Register>;

    /// The list of one level, and the box that names its chosen entry. Groups have no such box.
    struct Branch {
        ListBox& list;
        TextBox* name;
    };

    Options& makeCategories();
    Branch makeBranch(Level level, const Words& caption);
    Branch& branch(Level level) { return branches_.at(static_cast<int>(level) - 1); }
    void clearBelow(Level level);
    void fillBelow(const Text& number);
    void openHeading(const Text& number);
    void entryPicked(const ItemRow& entry);
    void subclassNameLeft();

    Register& ranges_;
    const ItemRow& header_;
    EntryChosen<Register> chosen_;

    Options& category_ = makeCategories();
    std::array<Branch, 4> branches_{makeBranch(Level::Group, "項"), makeBranch(Level::Class, "目"),
                                    makeBranch(Level::Subclass, "節"),
                                    makeBranch(Level::Item, Words_::itemList)};
    TextBox& modelKeyword_ = make<TextBox>("", 30).named("型式關鍵字").sized(24);
    /// Of software, the classification note of the chosen item.
    TextBox* note_ = nullptr;
};

using TreePage = TreePageOf<Movables>;

/// Finds items by a word of their name.
template <class Register>
class KeywordPageOf : public Panel {
public:
    KeywordPageOf(Panel& parent, const Register& ranges, EntryChosen<Register> chosen);

    void focusKeyword() { keyword_.setFocus(); }

private:
    void search();

    const Register& ranges_;
    TextBox& keyword_ =
        make<TextBox>(RegistrationWords<Register>::keyword, 30).sized(30).onLeave([this] { search(); });
    std::array<ListBox*, 4> results_{};
};

using KeywordPage = KeywordPageOf<Movables>;

}  // namespace vurevidi::movable
