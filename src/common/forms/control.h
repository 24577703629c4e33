#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

#include "common/forms/words.h"

namespace vurevidi {

using Action = std::function<void()>;

/// The height of every one-line box and drop-down, in pixels.
constexpr int boxHeight = 26;

/// Runs a rule of a screen. What it throws is shown to the clerk, and then the result is false.
bool guarded(QWidget& where, const Action& rule);

/// What all controls share: a caption that follows them, and the rules for entering and leaving them.
///
/// Rules run for what the clerk does, never for what code sets. A leave rule runs once each time the focus
/// goes to another control of the screen, before the click that took it, and not when a message opens or
/// the window goes to the back. It may put the focus anywhere, its own box included.
class Control {
public:
    virtual ~Control() = default;

    virtual QWidget& widget() = 0;
    /// Where the focus goes when it comes to the control; null when it cannot take it now.
    virtual QWidget* focusTarget();

    /// The label that layouts put before the control; null when it has no caption.
    QLabel* captionLabel() const { return captionLabel_; }
    void setCaption(const Words& caption);

    /// Where Enter leads instead of the next control; null for most. Tab keeps the reading order.
    Control* enterTarget() const { return enterTarget_; }
    void setEnterTarget(Control& target) { enterTarget_ = &target; }

    /// For the screen's frame. `leave` is false when the entry is refused and the focus must stay.
    void enter();
    bool leave();

protected:
    /// Checks and takes over what was typed.
    virtual bool finishEntry() { return true; }
    void follow(const QEvent& event);
    /// Says why an entry is not taken.
    void explain(const Words& why);
    /// The same in a message that the clerk answers before typing on.
    void refuse(const Words& why);
    /// The width of that many Latin characters, a Chinese one counting as two.
    int pixelsFor(int characters) const;

    Action enterRule_, leaveRule_;

private:
    QLabel* captionLabel_ = nullptr;
    Control* enterTarget_ = nullptr;
};

/// A Qt widget as a control, with settings that can be chained where it is made.
template <class Self, class Widget, class Base = Control>
class ControlOf : public Widget, public Base {
public:
    QWidget& widget() override { return *this; }

    Self& named(const char* objectName) {
        this->setObjectName(objectName);
        return self();
    }
    Self& tip(const Words& text) {
        this->setToolTip(text);
        return self();
    }
    /// Names a box that has no caption of its own, or shares one with others: read out (after its caption, if
    /// it has one), shown as a tip, and shown pale in the box while it is empty.
    Self& hint(const Words& text) {
        if (this->accessibleName().isEmpty()) {
            this->setAccessibleName(text);
        } else {
            this->setAccessibleDescription(text);
        }
        if (this->toolTip().isEmpty()) this->setToolTip(text);
        if constexpr (requires { this->setPlaceholderText(text); }) this->setPlaceholderText(text);
        return self();
    }
    Self& hidden() {
        this->hide();
        return self();
    }
    Self& disabled() {
        this->setEnabled(false);
        return self();
    }
    /// Without the red ground while it has the focus.
    Self& plain() {
        this->setProperty("highlight", false);
        return self();
    }
    Self& onEnter(Action rule) {
        this->enterRule_ = std::move(rule);
        return self();
    }
    Self& onLeave(Action rule) {
        this->leaveRule_ = std::move(rule);
        return self();
    }

    void setFocus() {
        if (QWidget* target = this->focusTarget()) target->setFocus(Qt::TabFocusReason);
    }

protected:
    bool event(QEvent* event) override {
        this->follow(*event);
        return Widget::event(event);
    }
    Self& self() { return static_cast<Self&>(*this); }
};

/// A control that holds a value. Until the clerk changes it, it gives back exactly what it was given, even
/// what it cannot show.
class Input : public Control {
public:
    virtual Value value() const = 0;
    virtual void setValue(const Value& value) = 0;

    /// Whether what is typed can be taken. When not, the clerk is told why.
    virtual bool isAcceptable() { return true; }
    /// Whether the clerk changed it since it was set or left.
    bool isEdited() const { return edited_; }
    /// `store` gets the value when the box is left after a change, before its leave rule runs.
    void bind(std::function<void(const Value&)> store) { store_ = std::move(store); }

protected:
    bool finishEntry() override;

    bool edited_ = false;

private:
    std::function<void(const Value&)> store_;
};

/// Sets all the controls at once: `setAllEnabled(false, start, end, base)`.
template <class... Widgets>
void setAllEnabled(bool enabled, Widgets&... widgets) {
    (widgets.setEnabled(enabled), ...);
}

template <class... Widgets>
void setAllVisible(bool visible, Widgets&... widgets) {
    (widgets.setVisible(visible), ...);
}

template <class... Boxes>
void clearAll(Boxes&... boxes) {
    (boxes.setValue({}), ...);
}

}  // namespace vurevidi
