#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

namespace vurevidi {

/// For as long as it lives, keeps stray input away:
/// - the second click of a double click does not reach a window that the first one opened or uncovered;
/// - a click that is repeated while its work is still going on does not start the work again;
/// - a window that is blocked by another hands the keyboard on to that one.
class WindowGuard : public QObject {
public:
    WindowGuard();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The last press that was let through. Its window may be gone, and is only compared.
    const QObject* window_ = nullptr;
    QPoint place_;
    qint64 time_ = 0;
    QElapsedTimer sinceHandled_;
};

}  // namespace vurevidi
