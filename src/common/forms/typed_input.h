#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace vurevidi {

/// Whether the clerk has typed into a part of a screen, or picked from one of its drop-downs, since the part
/// was last saved or shown afresh. What code sets in the boxes does not count.
class TypedInput : public QObject {
public:
    /// Watches `part` and everything in it, its grids' cell editors included.
    explicit TypedInput(QWidget& part);
    /// Watches the boxes of one entry that shares its screen with others, such as those of a `RowForm`.
    TypedInput(QObject& owner, const std::vector<QWidget*>& parts);

    /// Never while every part is disabled, as a closed page is.
    bool any() const;
    /// After a save, or when the part shows another entry.
    void forget() { typed_ = false; }
    /// For what the clerk gives by a click and a save stores, such as a mark set in a grid.
    void note() { typed_ = true; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isInPart(QObject* object) const;

    std::vector<QPointer<QWidget>> parts_;
    bool typed_ = false;
};

}  // namespace vurevidi
