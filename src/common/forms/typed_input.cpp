/*
 * Raises one flag when a typed key or a committed input method text reaches a widget inside a
 * watched part, or when a drop-down reports a pick. The filter sits on the application, so it also
 * sees cell editors created later. It swallows no event.
 */
#include "common/forms/typed_input.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace vurevidi {
namespace {

/// A key that changes what a box holds, as against one that moves the focus or the cursor.
bool changesText(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // Their text is a control character or empty, so the printable test below would miss them.
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return true;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

TypedInput::TypedInput(QWidget& part) : TypedInput(part, {&part}) {}

TypedInput::TypedInput(QObject& owner, const std::vector<QWidget*>& parts) : QObject(&owner) {
    qApp->installEventFilter(this);
    for (QWidget* part : parts) {
        parts_.emplace_back(part);
        // A pick from a drop-down's list happens in a window of its own.
        auto lists = part->findChildren<QComboBox*>();
        // `findChildren` looks only below the part, so a part that is itself a drop-down is added
        // here.
        if (auto* list = qobject_cast<QComboBox*>(part)) lists.push_back(list);
        for (QComboBox* list : lists) connect(list, &QComboBox::activated, this, [this] { typed_ = true; });
    }
}

bool TypedInput::any() const {
    return typed_ && std::ranges::any_of(
                         parts_, [](const QPointer<QWidget>& part) { return part && part->isEnabled(); });
}

bool TypedInput::isInPart(QObject* object) const {
    // Key events also pass through the window object, which is no widget and gives null here.
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && std::ranges::any_of(parts_, [&](const QPointer<QWidget>& part) {
               return part && part->isVisible() && (part == widget || part->isAncestorOf(widget));
           });
}

bool TypedInput::eventFilter(QObject* watched, QEvent* event) {
    if (typed_) return false;
    if (event->type() == QEvent::KeyPress) {
        typed_ = changesText(static_cast<const QKeyEvent&>(*event)) && isInPart(watched);
    } else if (event->type() == QEvent::InputMethod) {
        // Text still being composed has an empty commit string and does not count yet.
        typed_ = !static_cast<const QInputMethodEvent&>(*event).commitString().isEmpty() && isInPart(watched);
    }
    return false;
}

}  // namespace vurevidi
