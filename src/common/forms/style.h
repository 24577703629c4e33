#pragma once

#include <QColor>

class QWidget;

namespace vurevidi {

/// Gives the running application the program's font, colours, icon and Chinese dialog texts.
void applyStyle();

struct BoxColours {
    QColor ground, border, text;
};

/// For a box that paints itself: the colours that a text box has in the same state.
BoxColours boxColoursOf(const QWidget& box);

/// Keeps the placeholder of `text`, which `box` holds or is, legible on the ground of the box's state:
/// pale on the red of a box that has the focus, grey on white otherwise.
void keepPlaceholderLegible(QWidget& box, QWidget& text);

}  // namespace vurevidi
