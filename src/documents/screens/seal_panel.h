#pragma once

#include <array>

#include "common/forms/forms.h"

namespace vurevidi::documents {

/// Eight boxes for the people who sign a list, and the stored names to pick from. A name that is typed joins
/// the stored ones; a double click on a box, or a right click in the list, removes it from them.
class SealPanel : public Panel {
public:
    /// How the two screens name and arrange the controls.
    struct Style {
        /// The number in the first box's object name.
        int firstBox;
        const char* list;
        Words listHeading;
        bool listBelowBoxes = false;
    };

    SealPanel(Panel& parent, const Style& style);

    /// The seal-name line of the boxes.
    Text line() const;
    void showNames();
    void hideNames() { list_.clear(); }

private:
    void fillFirstEmptyBox(const Text& name);
    void forgetNameIn(TextBox& box);
    void forgetSelectedName();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<TextBox*, 8> boxes_{};
    ListBox& list_;
};

}  // namespace vurevidi::documents
