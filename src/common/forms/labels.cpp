/*
 * Shows plain text that can react to clicks, and image files fitted to the room they get. A
 * label's press handler notes whether the press belongs to a double click, and the release handler
 * reads that note before it runs a rule. A picture reads its file when the path is set, and each
 * repaint scales the stored pixels to the current size.
 */
#include "common/forms/labels.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "common/table/files.h"

namespace vurevidi {

Label::Label(const Words& text) {
    setTextFormat(Qt::PlainText);
    setText(text);
}

Label& Label::inRole(const char* role) {
    setProperty("role", role);
    return *this;
}

Label& Label::wrapping() {
    setWordWrap(true);
    return *this;
}

Label& Label::onClick(Action rule) {
    clickRule_ = std::move(rule);
    setCursor(Qt::PointingHandCursor);
    return inRole("link");
}

Label& Label::onRightClick(Action rule) {
    rightClickRule_ = std::move(rule);
    return *this;
}

void Label::mousePressEvent(QMouseEvent* event) {
    // Qt's default double-click handler sends the second press here as well; noting it keeps the
    // rule from running twice.
    secondClick_ = event->type() == QEvent::MouseButtonDblClick;
    event->setAccepted(clickRule_ || rightClickRule_);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const Action& rule = event->button() == Qt::RightButton ? rightClickRule_ : clickRule_;
    event->setAccepted(bool(rule));
    if (!secondClick_) guarded(*this, rule);
}

Picture::Picture(int width, int height) : size_(width, height) {
    setProperty("role", "picture");
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    clear();
}

void Picture::setPath(const Text& path) {
    path_ = path;
    picture_ = {};
    if (!path.isBlank()) {
        QImageReader reader(Words(disk().resolve(".", path.trimmed().utf8()).string()));
        reader.setAutoTransform(true);
        picture_ = QPixmap::fromImage(reader.read());
    }
    QLabel::setText(!picture_.isNull() ? "" : path.isBlank() ? "無圖片" : "找不到圖片檔");
    setToolTip(Words(path));
    update();
}

void Picture::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (picture_.isNull()) return;
    // A 400 by 300 picture in a 200 by 200 area is drawn 200 by 150, centred.
    QRect place({}, picture_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio));
    place.moveCenter(contentsRect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, picture_);
}

}  // namespace vurevidi
