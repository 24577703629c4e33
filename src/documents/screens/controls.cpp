/*
 * Spreads one list over several list boxes side by side, for screens whose lists are too long for
 * one. The constructor makes the boxes and keeps them in display order; picks and clearing go to
 * each box alike.
 */
#include "documents/screens/controls.h"

#include <algorithm>
#include <utility>

namespace vurevidi::documents {

ListColumns::ListColumns(Panel& parent, const std::vector<const char*>& names, int characters, int lines)
    : Panel(parent) {
    std::vector<ui::Item> row;
    for (const char* name : names) {
        boxes_.push_back(&make<ListBox>("", characters, lines).named(name));
        row.emplace_back(*boxes_.back());
    }
    setContent(ui::Grow{ui::Row(row)});
}

ListColumns& ListColumns::onPick(const std::function<void(const Choice&)>& rule) {
    for (ListBox* box : boxes_) box->onPick(rule);
    return *this;
}

void ListColumns::setChoices(const std::vector<Choice>& choices, std::size_t perBox) {
    // Entry `at` goes to box `at / perBox`, capped at the last one: with three boxes of 30, entry
    // 95 would fall to box 3 and so lands in box 2. A box without a share gets an empty list.
    std::vector<std::vector<Choice>> shares(boxes_.size());
    for (std::size_t at = 0; at < choices.size(); ++at)
        shares[std::min(at / perBox, shares.size() - 1)].push_back(choices[at]);
    for (std::size_t box = 0; box < boxes_.size(); ++box) boxes_[box]->setChoices(std::move(shares[box]));
}

void ListColumns::clear() {
    for (ListBox* box : boxes_) box->clear();
}

std::vector<Text> keysOf(const std::vector<Choice>& choices) {
    std::vector<Text> keys;
    for (const Choice& choice : choices) keys.push_back(choice.key);
    return keys;
}

}  // namespace vurevidi::documents
