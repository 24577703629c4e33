#pragma once

#include <QTabWidget>
#include <map>
#include <vector>

#include "common/forms/control.h"

class QBoxLayout;
class QGroupBox;
class QLayout;

/// Lays a screen out in nested lists that read like the screen. Enter and Tab follow the order of the lists.
///
///     ui::Column{
///         ui::Group{"列印條件", ui::Form{2, {start, end, ui::Span{remark}}}},
///         ui::Row{preview, ui::Stretch{}, print},
///     }
///
/// A control brings its caption with it, and the caption is hidden and disabled when the control is.
namespace vurevidi::ui {

/// A control, a fixed text or a nested list.
class Item {
public:
    Item(QWidget& widget);
    Item(const char* text);

    /// The item with its caption, as one layout.
    QLayout* asLayout() const;

protected:
    Item() = default;
    void addTo(QBoxLayout& box, bool withCaption = true) const;

    friend struct Row;
    friend struct Column;
    friend struct Form;
    friend struct Cells;

    QWidget* widget_ = nullptr;
    QLayout* layout_ = nullptr;
    QLabel* caption_ = nullptr;
    int stretch_ = 0;
    int span_ = 1;
};

/// Side by side. In a `Form`, the first item's caption lines up with the other captions.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(std::vector(items)) {}
    explicit Row(const std::vector<Item>& items);
};

/// One below the other, from the top.
struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(std::vector(items)) {}
    explicit Column(const std::vector<Item>& items);
};

/// Captions and boxes lined up, `columns` pairs to a line, filled line by line.
struct Form : Item {
    Form(int columns, const std::vector<Item>& items);
};

/// A matrix without captions, such as a table of boxes under headings.
struct Cells : Item {
    explicit Cells(const std::vector<std::vector<Item>>& rows);
};

/// A white card with a title, which may be empty. `box()` is for hiding or renaming it later.
struct Group : Item {
    Group(const Words& title, const Item& content);
    QGroupBox& box() const;
};

/// Empty room that takes up what is left; in a `Form` or in `Cells`, an empty place.
struct Stretch : Item {
    Stretch() { stretch_ = 1; }
};

/// The item takes this share of the room of its row or column.
struct Grow : Item {
    Grow(const Item& item, int share = 1) : Item(item) { stretch_ = share; }
};

/// The item covers that many places of a `Form` or `Cells`; by default, the rest of the line.
struct Span : Item {
    Span(const Item& item, int places = 99) : Item(item) { span_ = places; }
};

/// The item under another caption, such as a `Label` that acts when it is clicked.
struct Captioned : Item {
    Captioned(QLabel& caption, const Item& item) : Item(item) { caption_ = &caption; }
    Captioned(const Words& caption, const Item& item);
};

}  // namespace vurevidi::ui

namespace vurevidi {

/// The controls keep their places while they are hidden, so that nothing around them jumps.
template <class... Widgets>
void keepRoomOf(Widgets&... widgets) {
    for (QWidget* widget : {static_cast<QWidget*>(&widgets)...}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
}

/// Tabbed pages, counted from 0.
class Pages : public QTabWidget {
public:
    Pages();

    /// `whenChosen` runs each time the clerk clicks the page's tab, but not for `showPage`.
    int add(const Words& caption, const ui::Item& content, Action whenChosen = {});
    /// Also enables the page.
    void showPage(int page);
    void setPageEnabled(int page, bool enabled);
    /// Chooses the next or the previous page that is enabled, as a click on its tab would.
    void turn(bool forward);

private:
    void keyPressEvent(QKeyEvent* event) override;

    std::map<int, Action> rules_;
    bool fromCode_ = false;
};

}  // namespace vurevidi
