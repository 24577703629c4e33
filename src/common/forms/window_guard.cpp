#include "common/forms/window_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace vurevidi {
namespace {

/// How far a hand may slip between the two clicks, in pixels.
constexpr int slip = 3;

void activateBlockingWindow() {
    QWindow *blocking = QGuiApplication::modalWindow(), *active = QGuiApplication::focusWindow();
    if (blocking && active && active->isAncestorOf(blocking)) blocking->requestActivate();
}

}  // namespace

WindowGuard::WindowGuard() {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, activateBlockingWindow, Qt::QueuedConnection);
}

bool WindowGuard::eventFilter(QObject* watched, QEvent* event) {
    const bool presses =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!presses || !watched->isWindowType()) return false;

    const auto& press = *static_cast<QMouseEvent*>(event);
    const QPoint place = press.globalPosition().toPoint();
    const bool isSecondClick = press.timestamp() - time_ < quint64(QApplication::doubleClickInterval()) &&
                               (place - place_).manhattanLength() <= slip;
    if (isSecondClick && watched != window_) return true;
    window_ = watched;
    place_ = place;
    time_ = press.timestamp();
    return false;
}

}  // namespace vurevidi
