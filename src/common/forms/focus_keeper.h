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
    void advance(bool forward) { advance(forward, false); }
    /// Enter: as Tab, but to the control's Enter target if it has one, and past the buttons that ask for
    /// that.
    void moveOn() { advance(true, true); }
    /// No rule runs after this.
    void stop() { stopped_ = true; }

private:
    void advance(bool forward, bool byEnter);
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
