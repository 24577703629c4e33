#pragma once

#include <QLabel>
#include <QPixmap>

#include "common/forms/control.h"

namespace vurevidi {

/// Plain text, whatever characters it holds.
class Label : public ControlOf<Label, QLabel> {
public:
    explicit Label(const Words& text = {});

    Label& heading() { return inRole("heading"); }
    /// Small and grey.
    Label& note() { return inRole("note"); }
    Label& wrapping();
    /// Makes it a link.
    Label& onClick(Action rule);
    Label& onRightClick(Action rule);

    void setText(const Words& text) { QLabel::setText(text); }

private:
    Label& inRole(const char* role);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    Action clickRule_, rightClickRule_;
    bool secondClick_ = false;
};

/// Shows a picture file, scaled with its proportions kept. Its value is the file's path, which it keeps even
/// when the file cannot be reached.
class Picture : public ControlOf<Picture, QLabel, Input> {
public:
    /// The size that it asks of the layout, in pixels.
    Picture(int width, int height);

    const Text& path() const { return path_; }
    void setPath(const Text& path);
    void clear() { setPath({}); }
    Value value() const override { return path_; }
    void setValue(const Value& value) override { setPath(value.text()); }

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_ / 2; }

private:
    void paintEvent(QPaintEvent* event) override;

    QSize size_;
    Text path_;
    QPixmap picture_;
};

}  // namespace vurevidi
