#pragma once

#include <QObject>
#include <QPoint>

namespace vurevidi {

/// For as long as it lives, keeps stray input from the wrong window. The second click of a double click does
/// not reach a window that the first one opened or uncovered, and a window that is blocked by another hands
/// the keyboard on to that one.
class WindowGuard : public QObject {
public:
    WindowGuard();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The last press that was let through. Its window may be gone, and is only compared.
    const QObject* window_ = nullptr;
    QPoint place_;
    quint64 time_ = 0;
};

}  // namespace vurevidi
