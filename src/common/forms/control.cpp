/*
 * Runs the rules of controls, keeps captions in step with them and takes over entries. Rules and
 * messages find their way through the nearest enclosing Panel. On leaving, an edited entry is
 * checked, set again and stored before the leave rule runs.
 */
#include "common/forms/control.h"

#include <QEvent>

#include "common/forms/panel.h"

namespace vurevidi {
namespace {

constexpr int explanationMilliseconds = 3000;

Panel* panelAround(QWidget* widget) {
    while (widget && !dynamic_cast<Panel*>(widget)) widget = widget->parentWidget();
    return static_cast<Panel*>(widget);
}

}  // namespace

bool guarded(QWidget& where, const Action& rule) {
    Panel* panel = panelAround(&where);
    // An empty rule counts as success; a rule outside any panel is not run and gives false.
    return !rule || (panel && attempt(panel->desktop(), rule));
}

QWidget* Control::focusTarget() {
    return widget().isEnabled() ? &widget() : nullptr;
}

void Control::setCaption(const Words& caption) {
    if (!captionLabel_) {
        // The control owns the label until a layout takes it over.
        captionLabel_ = new QLabel(&widget());
        captionLabel_->setTextFormat(Qt::PlainText);
        captionLabel_->hide();
    }
    captionLabel_->setText(caption);
    widget().setAccessibleName(caption);
}

void Control::follow(const QEvent& event) {
    if (!captionLabel_) return;
    const auto type = event.type();
    if (type != QEvent::ShowToParent && type != QEvent::HideToParent && type != QEvent::EnabledChange) return;
    if (captionLabel_->parentWidget() == &widget()) return;
    if (type == QEvent::EnabledChange) {
        // The attribute marks a control disabled in its own right, not through its parent.
        captionLabel_->setEnabled(!widget().testAttribute(Qt::WA_ForceDisabled));
    } else if (captionLabel_->parentWidget()) {
        // A label without a parent is left alone, since showing it would open a window.
        captionLabel_->setVisible(type == QEvent::ShowToParent);
    }
}

void Control::enter() {
    guarded(widget(), enterRule_);
}

bool Control::leave() {
    // A rule that hides or disables the box takes the focus from it, but the clerk has not left it.
    if (!widget().isEnabled() || !widget().isVisible()) return true;
    if (!finishEntry()) return false;
    guarded(widget(), leaveRule_);
    return true;
}

void Control::explain(const Words& why) {
    if (Panel* panel = panelAround(&widget())) panel->notify(why, explanationMilliseconds);
}

void Control::refuse(const Words& why) {
    if (Panel* panel = panelAround(&widget())) panel->warn(why);
}

int Control::pixelsFor(int characters) const {
    return const_cast<Control*>(this)->widget().fontMetrics().horizontalAdvance('0') * characters;
}

bool Input::finishEntry() {
    if (!edited_) return true;
    if (!isAcceptable()) return false;
    const Value entered = value();
    // Shows the entry in its standard form and clears `edited_`. The store runs afterwards, and
    // its failure does not keep the focus here.
    setValue(entered);
    if (store_) guarded(widget(), [&] { store_(entered); });
    return true;
}

}  // namespace vurevidi
