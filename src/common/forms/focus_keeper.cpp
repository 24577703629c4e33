/*
 * Follows which control of one window has the focus, and runs the rules for leaving the old one
 * and entering the new. Qt's focus signal, leaveCurrent and advance all lead to settle, which
 * compares the focused control with current_, asks the old one to leave and, if it agrees, lets
 * the new one enter. A refusal sends the focus back. While a leave rule runs, leaving_ keeps the
 * focus changes it causes from starting another round.
 */
#include "common/forms/focus_keeper.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

#include "common/forms/boxes.h"
#include "common/forms/buttons.h"

namespace vurevidi {
namespace {

void collect(QWidget& widget, std::vector<Control*>& controls);

void collect(QLayout& layout, std::vector<Control*>& controls) {
    for (int at = 0; QLayoutItem* item = layout.itemAt(at); ++at) {
        if (item->widget()) collect(*item->widget(), controls);
        if (item->layout()) collect(*item->layout(), controls);
    }
}

// A control is taken whole, and what lies inside it is not searched. Tab pages and scrolled
// contents need branches of their own because the widget's own layout does not lead to them.
void collect(QWidget& widget, std::vector<Control*>& controls) {
    if (auto* control = dynamic_cast<Control*>(&widget)) {
        controls.push_back(control);
    } else if (auto* tabs = dynamic_cast<QTabWidget*>(&widget)) {
        for (int page = 0; page < tabs->count(); ++page) collect(*tabs->widget(page), controls);
    } else if (auto* scrolled = dynamic_cast<QScrollArea*>(&widget); scrolled && scrolled->widget()) {
        collect(*scrolled->widget(), controls);
    } else if (widget.layout()) {
        collect(*widget.layout(), controls);
    }
}

// Gives null for what Tab should pass over: hidden widgets, which includes those on other tabs,
// lists without rows and read-only boxes.
QWidget* tabStopOf(Control& control) {
    QWidget* target = control.focusTarget();
    if (!target || !target->isVisible() || (target->focusPolicy() & Qt::TabFocus) == 0) return nullptr;
    const auto* list = dynamic_cast<QAbstractItemView*>(target);
    if (list && list->model()->rowCount() == 0) return nullptr;
    const auto* box = dynamic_cast<LineEdit*>(target);
    return box && box->isReadOnly() ? nullptr : target;
}

bool isPassedByEnter(const Control* control) {
    const auto* button = dynamic_cast<const Button*>(control);
    return button && button->isPassedByEnter();
}

}  // namespace

std::vector<Control*> controlsInReadingOrder(QWidget& widget) {
    std::vector<Control*> controls;
    collect(widget, controls);
    return controls;
}

FocusKeeper::FocusKeeper(QWidget& window) : window_(window) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus that goes to another window, or nowhere, runs no rule, so a dialog opened from
        // this window does not count as leaving the control.
        if (now && now->window() == &window_) settle();
    });
}

Control* FocusKeeper::focusedControl() const {
    // The outermost one: the editor of a cell counts as its grid.
    Control* found = nullptr;
    for (QWidget* widget = window_.focusWidget(); widget && widget != &window_;
         widget = widget->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(widget)) found = control;
    }
    return found;
}

bool FocusKeeper::settle() {
    if (stopped_ || leaving_ || focusedControl() == current_) return true;
    if (current_) {
        leaving_ = true;
        dialogOpened_ = false;
        const bool accepted = current_->leave();
        // Still under leaving_, so that the focus signal this sets off does not ask the control
        // again.
        if (!accepted) current_->widget().setFocus();
        leaving_ = false;
        if (!accepted || dialogOpened_) {
            // If a mouse press took the focus, it is still on its way, and its release went to the dialog.
            swallowPress_ = true;
            QTimer::singleShot(0, this, [this] { swallowPress_ = false; });
        }
        if (!accepted || stopped_) return accepted;
    }
    // Looked up afresh, since the leave rule may have moved the focus elsewhere.
    current_ = focusedControl();
    if (current_) {
        last_ = current_;
        current_->enter();
    }
    return true;
}

bool FocusKeeper::leaveCurrent() {
    if (leaving_) return true;
    // Moved in silence first, so that the verdict of the leave rule comes back to here.
    leaving_ = true;
    window_.setFocus();
    leaving_ = false;
    return settle();
}

void FocusKeeper::advance(bool forward, bool byEnter) {
    Control* from = focusedControl() ? focusedControl() : last_;
    if (leaving_) return window_.setFocus();
    // If the focus no longer rests on the window, the leave rule has placed it, and Tab must not
    // move it on.
    if (!leaveCurrent() || stopped_ || window_.focusWidget() != &window_) return;

    std::vector<Control*> order = controlsInReadingOrder(window_);
    if (!forward) std::ranges::reverse(order);
    // With controls A, B, C, D and the focus in B, the order becomes C, D, A, B: the search wraps
    // round and tries B itself last.
    if (const auto at = std::ranges::find(order, from); at != order.end()) std::ranges::rotate(order, at + 1);
    if (byEnter) std::erase_if(order, isPassedByEnter);
    // The Enter target is tried first, but if it cannot take the focus the usual order follows.
    if (byEnter && from && from->enterTarget()) order.insert(order.begin(), from->enterTarget());
    for (Control* control : order) {
        if (QWidget* target = tabStopOf(*control)) {
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            settle();
            return;
        }
    }
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event to a window when a modal dialog blocks it. Since the filter sits on the
    // application, it sees every object's events and has to compare.
    if (event->type() == QEvent::WindowBlocked && watched == &window_) dialogOpened_ = true;
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    // The leave rule that a press sets off may hide the very control that is pressed.
    return std::exchange(swallowPress_, false) || !static_cast<QWidget*>(watched)->isVisible();
}

}  // namespace vurevidi
