#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <optional>

#include "common/forms/control.h"
#include "common/table/files.h"

namespace vurevidi {

/// Shows a picked file or folder, whatever characters its name holds. Nothing can be typed into it.
class PathBox : public ControlOf<PathBox, QLineEdit> {
public:
    explicit PathBox(const Words& caption) {
        if (!caption.isEmpty()) setCaption(caption);
        setReadOnly(true);
    }

    /// `hint` stands in the box while it is empty. The space bar acts as a click.
    PathBox& onClick(const Words& hint, Action rule) {
        setPlaceholderText(hint);
        setCursor(Qt::PointingHandCursor);
        clickRule_ = std::move(rule);
        return *this;
    }

    const std::optional<Path>& path() const { return path_; }
    void setPath(std::optional<Path> path) {
        path_ = std::move(path);
        setText(Words(path_.value_or(Path()).string()));
        setToolTip(text());
    }

    QWidget* focusTarget() override { return clickRule_ ? Control::focusTarget() : nullptr; }

private:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Space) return QLineEdit::keyPressEvent(event);
        guarded(*this, clickRule_);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton) guarded(*this, clickRule_);
    }

    std::optional<Path> path_;
    Action clickRule_;
};

}  // namespace vurevidi
