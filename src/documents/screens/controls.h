#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "common/forms/preview_box.h"
#include "documents/holding_view.h"

/// Small things that the document screens share.
namespace vurevidi::documents {

inline const Words buildingText = "報表製作中…";

/// The days of two boxes. An empty end becomes today, in its box too.
inline Period daysOf(const DateBox& start, DateBox& end, Date today) {
    if (end.date().isEmpty()) end.setDate(today);
    return {start.date(), end.date()};
}

/// One list that runs on through several list boxes side by side. The last box takes all that is left.
class ListColumns : public Panel {
public:
    ListColumns(Panel& parent, const std::vector<const char*>& names, int characters, int lines);

    ListColumns& onPick(const std::function<void(const Choice&)>& rule);
    void setChoices(const std::vector<Choice>& choices, std::size_t perBox);
    void clear();
    void setFocus() { boxes_.front()->setFocus(); }

private:
    std::vector<ListBox*> boxes_;
};

/// What the entries of a list stand for.
std::vector<Text> keysOf(const std::vector<Choice>& choices);

}  // namespace vurevidi::documents
