#include "common/forms/typed_input.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace vurevidi {
namespace {

/// A key that changes what a box holds, as against one that moves the focus or the cursor.
bool changesText(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return true;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

TypedInput::TypedInput(QWidget& part) : QObject(&part), part_(&part) {
    qApp->installEventFilter(this);
    // A pick from a drop-down's list happens in a window of its own.
    for (QComboBox* list : part.findChildren<QComboBox*>())
        connect(list, &QComboBox::activated, this, [this] { typed_ = true; });
}

bool TypedInput::isInPart(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && part_ && part_->isVisible() && part_->isAncestorOf(widget);
}

bool TypedInput::eventFilter(QObject* watched, QEvent* event) {
    if (typed_) return false;
    if (event->type() == QEvent::KeyPress) {
        typed_ = changesText(static_cast<const QKeyEvent&>(*event)) && isInPart(watched);
    } else if (event->type() == QEvent::InputMethod) {
        typed_ = !static_cast<const QInputMethodEvent&>(*event).commitString().isEmpty() && isInPart(watched);
    }
    return false;
}

}  // namespace vurevidi
