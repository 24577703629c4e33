#include "common/forms/window_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace vurevidi {
namespace {

/// How far a hand may slip between the two clicks, in pixels.
constexpr int slip = 3;
/// A click that has waited longer than this, in milliseconds, was made while the program was busy.
constexpr int longestWait = 500;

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
    if (window_ && (place - place_).manhattanLength() <= slip) {
        const qint64 interval = qint64(press.timestamp()) - time_;
        if (watched != window_ && interval < QApplication::doubleClickInterval()) return true;
        if (sinceHandled_.elapsed() - interval > longestWait) return true;
    }
    window_ = watched;
    place_ = place;
    time_ = qint64(press.timestamp());
    sinceHandled_.start();
    return false;
}

}  // namespace vurevidi
