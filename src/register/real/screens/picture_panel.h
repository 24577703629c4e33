#pragma once

#include "common/forms/forms.h"

namespace vurevidi::real {

/// An item's picture. The panel is hidden until its switch is clicked.
class PicturePanel : public Panel {
public:
    /// `storedPath` gives the picture of the stored item, which is the one that is enlarged.
    PicturePanel(Panel& page, const Words& switchCaption, std::function<Text()> storedPath);

    /// Holds the path that the next save stores.
    Picture& picture() { return picture_; }
    /// The button that shows and hides the panel; it stands outside the panel.
    Button& viewSwitch() { return switch_; }

private:
    void toggle();
    void choose();
    void enlarge(const Text& path);

    Picture& picture_ = make<Picture>(260, 160).named("pic");
    Button& switch_;
};

}  // namespace vurevidi::real
