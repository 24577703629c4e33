/*
 * Turns nested lists of controls into Qt layouts, and shows such layouts on tabbed pages. Inner
 * lists are built first, so an outer one receives finished layouts and only places them. A caption
 * travels beside its item until an enclosing list decides where it goes: next to the box, above
 * it, in a column of captions, or nowhere. The pages run a rule when the current tab changes,
 * unless a flag says that the change came from code.
 */
#include "common/forms/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <algorithm>

#include "common/forms/labels.h"

namespace vurevidi {
namespace ui {
namespace {

constexpr int gap = 8, lineGap = 5, pairGap = 12;

// Tall widgets get their caption above them instead of beside them. Null, as for a layout or a
// stretch, is not tall.
bool isTall(const QWidget* widget) {
    return widget && (widget->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag) != 0;
}

/// Frees a control's caption for a layout, in the state that the control is in.
QLabel* takeCaption(QWidget& widget) {
    auto* control = dynamic_cast<Control*>(&widget);
    QLabel* caption = control ? control->captionLabel() : nullptr;
    if (!caption) return nullptr;
    caption->setParent(widget.parentWidget());
    // Only a control that was itself disabled counts. One that is merely inside a disabled parent
    // would otherwise leave its caption disabled after the parent is enabled again.
    caption->setEnabled(!widget.testAttribute(Qt::WA_ForceDisabled));
    // A widget that was never shown also reports itself hidden, so only hiding on purpose counts.
    const bool shown = !widget.isHidden() || !widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
    // Showing a label polishes it at once, and every later move would polish it again: a caption that is to
    // be seen is only no longer hidden on purpose, and shows with its window.
    if (!shown || (caption->parentWidget() && caption->parentWidget()->isVisible())) {
        caption->setVisible(shown);
    } else {
        caption->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
    return caption;
}

QGridLayout* newGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(lineGap);
    grid->setAlignment(Qt::AlignTop);
    return grid;
}

}  // namespace

Item::Item(QWidget& widget) : widget_(&widget), caption_(takeCaption(widget)) {}

Item::Item(const char* text) : widget_(new Label(text)) {}

QLayout* Item::asLayout() const {
    if (layout_ && !caption_) return layout_;
    auto* box = new QBoxLayout(isTall(widget_) ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(isTall(widget_) ? lineGap / 2 : gap);
    if (caption_) box->addWidget(caption_);
    // The copy fills this inner box, while the item's own stretch is left for the outer one.
    // Leaving out the caption also ends the recursion between `addTo` and `asLayout`.
    Item body = *this;
    body.stretch_ = 1;
    body.addTo(*box, false);
    return box;
}

void Item::addTo(QBoxLayout& box, bool withCaption) const {
    const bool captioned = withCaption && caption_;
    if (captioned && box.direction() == QBoxLayout::LeftToRight && !isTall(widget_)) {
        box.addWidget(caption_);
        addTo(box, false);
    } else if (captioned) {
        box.addLayout(asLayout(), stretch_);
    } else if (widget_) {
        box.addWidget(widget_, stretch_);
    } else if (layout_) {
        box.addLayout(layout_, stretch_);
    } else {
        box.addStretch(stretch_);
    }
}

Row::Row(const std::vector<Item>& items) {
    auto* row = new QHBoxLayout;
    row->setSpacing(gap);
    row->setAlignment(Qt::AlignLeft);
    for (const Item& item : items) {
        // The first caption becomes the row's own, for a `Form` to line up or `asLayout` to put in
        // front. It must then not be added here too. A tall first item keeps its caption, which
        // belongs above it.
        const bool lendsCaption = &item == &items.front() && !isTall(item.widget_);
        if (lendsCaption) caption_ = item.caption_;
        item.addTo(*row, !lendsCaption);
    }
    layout_ = row;
}

Column::Column(const std::vector<Item>& items) {
    auto* column = new QVBoxLayout;
    column->setSpacing(gap);
    column->setAlignment(Qt::AlignTop);
    for (const Item& item : items) item.addTo(*column);
    layout_ = column;
}

Form::Form(int columns, const std::vector<Item>& items) {
    QGridLayout* grid = newGrid();
    int place = 0;
    for (const Item& item : items) {
        const int line = place / columns, column = place % columns;
        const int span = std::min(item.span_, columns - column);
        place += span;
        if (item.caption_) {
            item.caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item.caption_->setContentsMargins(column > 0 ? pairGap - gap : 0, isTall(item.widget_) ? 2 : 0, 0,
                                              0);
            grid->addWidget(item.caption_, line, 2 * column,
                            Qt::AlignRight | (isTall(item.widget_) ? Qt::AlignTop : Qt::AlignVCenter));
        }
        if (item.widget_) grid->addWidget(item.widget_, line, 2 * column + 1, 1, 2 * span - 1);
        if (item.layout_) {
            // `addLayout` overwrites the layout's alignment with its argument, so the present one
            // is handed back.
            grid->addLayout(item.layout_, line, 2 * column + 1, 1, 2 * span - 1, item.layout_->alignment());
        }
    }
    for (int column = 0; column < columns; ++column) grid->setColumnStretch(2 * column + 1, 1);
    layout_ = grid;
}

Cells::Cells(const std::vector<std::vector<Item>>& rows) {
    QGridLayout* grid = newGrid();
    // Needs at least one row. The width is the largest number of entries, where a `Span` counts as
    // one.
    const int columns = int(std::ranges::max(rows, {}, &std::vector<Item>::size).size());
    for (int line = 0; line < int(rows.size()); ++line) {
        int column = 0;
        for (const Item& item : rows[line]) {
            // With 4 columns, a `Span` of 99 at column 1 gets clamp(3, 1, 99) = 3, and a plain
            // item gets 1.
            const int span = std::clamp(columns - column, 1, item.span_);
            if (item.caption_) {
                item.caption_->setParent(item.widget_);
                item.caption_->hide();
            }
            if (item.widget_) grid->addWidget(item.widget_, line, column, 1, span);
            if (item.layout_) grid->addLayout(item.layout_, line, column, 1, span, item.layout_->alignment());
            column += span;
        }
    }
    layout_ = grid;
}

Group::Group(const Words& title, const Item& content) {
    auto* card = new QGroupBox(title);
    card->setProperty("titled", !title.isEmpty());
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    card->setLayout(Column{content}.asLayout());
    card->layout()->setContentsMargins(10, gap, 10, gap);
    widget_ = card;
}

QGroupBox& Group::box() const {
    return *static_cast<QGroupBox*>(widget_);
}

Captioned::Captioned(const Words& caption, const Item& item) : Captioned(*new Label(caption), item) {}

}  // namespace ui

Pages::Pages() {
    setUsesScrollButtons(false);
    const auto chosen = [this](int page) {
        if (!fromCode_ && page >= 0) guarded(*this, rules_[page]);
    };
    connect(this, &QTabWidget::currentChanged, this, chosen);
    // Clicking the current tab changes no page, so `currentChanged` stays silent and the rule is
    // run from here. For another tab this signal comes before the page turns, so the test fails
    // and the rule runs only once.
    connect(this, &QTabWidget::tabBarClicked, this, [this, chosen](int page) {
        if (page == currentIndex() && isTabEnabled(page)) chosen(page);
    });
}

int Pages::add(const Words& caption, const ui::Item& content, Action whenChosen) {
    const QScopedValueRollback quiet(fromCode_, true);
    auto* page = new QWidget;
    // Before `addTab`, the count is the index that the new page will get. The rule has to be
    // stored under it now, as the count grows with the page.
    rules_[count()] = std::move(whenChosen);
    // The first page is shown, and so polished, as it is added: an empty one costs nothing.
    const int added = addTab(page, caption);
    page->setLayout(ui::Column{content}.asLayout());
    page->layout()->setContentsMargins(0, ui::gap, 0, 0);
    return added;
}

void Pages::showPage(int page) {
    const QScopedValueRollback quiet(fromCode_, true);
    setTabEnabled(page, true);
    setCurrentIndex(page);
}

void Pages::turn(bool forward) {
    int page = currentIndex();
    do {
        // Going back adds count - 1: from page 0 of 3, (0 + 2) % 3 = 2. The loop ends at the
        // starting page when no other is enabled. It needs at least one page.
        page = (page + (forward ? 1 : count() - 1)) % count();
    } while (page != currentIndex() && !isTabEnabled(page));
    setCurrentIndex(page);
}

void Pages::keyPressEvent(QKeyEvent* event) {
    // The screen turns the pages, once the current box has been left.
    event->ignore();
}

void Pages::setPageEnabled(int page, bool enabled) {
    // Disabling the current page makes Qt choose another, which must not run that page's rule.
    const QScopedValueRollback quiet(fromCode_, true);
    setTabEnabled(page, enabled);
}

}  // namespace vurevidi
