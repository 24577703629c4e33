#pragma once

#include <QObject>
#include <vector>

#include "common/forms/control.h"

namespace vurevidi {

/// The controls below a widget in reading order, which is the order of its layouts. Those on other tabs are
/// included.
std::vector<Control*> controlsInReadingOrder(QWidget& widget);

/// Knows which control of a window the clerk is in, and runs the rules for leaving and entering.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QWidget& window);

    /// Leaves the current control, so that the focus rests on the window unless the leave rule placed it.
    /// False when the entry was refused.
    bool leaveCurrent();
    /// Tab and Shift+Tab. The leave rule runs first, so what it enables can be reached.
    /// `preferred` comes before the reading order.
    void advance(bool forward, Control* preferred = nullptr);
    /// What Enter does.
    void moveOn();
    /// No rule runs after this.
    void stop() { stopped_ = true; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool settle();
    Control* focusedControl() const;

    QWidget& window_;
    Control* current_ = nullptr;
    /// Where Tab goes on from while the focus rests on the window.
    Control* last_ = nullptr;
    bool leaving_ = false, stopped_ = false;
    bool dialogOpened_ = false, swallowPress_ = false;
};

}  // namespace vurevidi
