/*
 * Implements push buttons, check boxes and groups of radio buttons, whose rules all run through
 * `guarded`. A click on a check box or an option marks the control edited and calls `finishEntry`,
 * which stores the value, before the rule runs. The group keeps its choice as a number and sets
 * the radio buttons to match, while its event filter handles Enter and the arrow keys.
 */
#include "common/forms/buttons.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <algorithm>

namespace vurevidi {
namespace {

/// In a column, ticks and options then keep step with the boxes of a form beside them.
constexpr int tickHeight = boxHeight - 3;

}  // namespace

Button::Button(const Words& caption, Action rule) : clickRule_(std::move(rule)) {
    setText(caption);
    // The rule is looked up at each click, so `onClick` can replace it without a new connection.
    connect(this, &QPushButton::clicked, this, [this] { guarded(*this, clickRule_); });
}

Button& Button::primary() {
    setProperty("primary", true);
    return *this;
}

Button& Button::passedByEnter() {
    passedByEnter_ = true;
    return *this;
}

Button& Button::onClick(Action rule) {
    clickRule_ = std::move(rule);
    return *this;
}

Button& Button::onRightClick(Action rule) {
    rightClickRule_ = std::move(rule);
    return *this;
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return QPushButton::mouseReleaseEvent(event);
    guarded(*this, rightClickRule_);
}

void Button::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first click has already acted; the second acts again only on a button that is made for repeating.
    if (autoRepeat()) return QPushButton::mouseDoubleClickEvent(event);
    event->accept();
}

CheckBox::CheckBox(const Words& caption, bool ticked) {
    setText(caption);
    setChecked(ticked);
    setFixedHeight(tickHeight);
    // Qt emits `clicked` for the user's clicks but not for `setChecked`, so values set by code run
    // no rule.
    connect(this, &QCheckBox::clicked, this, [this] {
        edited_ = true;
        finishEntry();
        guarded(*this, clickRule_);
    });
}

CheckBox& CheckBox::onClick(Action rule) {
    clickRule_ = std::move(rule);
    return *this;
}

void CheckBox::setValue(const Value& value) {
    setChecked(value.as<bool>());
    edited_ = false;
}

Options::Options(const Words& caption, const std::vector<Words>& options, int columns) {
    if (!caption.isEmpty()) setCaption(caption);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    if (columns == 0) grid->setAlignment(Qt::AlignLeft);
    // Rounds up: five options in two columns make three rows, with positions 0 to 2 in the first
    // column and 3 and 4 in the second.
    const int rows = columns == 0 ? 1 : (int(options.size()) + columns - 1) / columns;
    for (const Words& text : options) {
        const int position = int(options_.size());
        auto* button = options_.emplace_back(new QRadioButton(text));
        // Qt's own exclusion would not let the checked button be cleared, which choice 0 needs;
        // `setChoice` keeps the options exclusive instead.
        button->setAutoExclusive(false);
        button->setFixedHeight(tickHeight);
        button->installEventFilter(this);
        grid->addWidget(button, position % rows, position / rows);
        connect(button, &QRadioButton::clicked, this, [this, position] {
            // A click on the chosen option has just unticked it, and this ticks it again. It also
            // clears `edited_`, so the flag is set afterwards.
            setChoice(position + 1);
            edited_ = true;
            finishEntry();
            guarded(*this, chooseRule_);
        });
    }
}

Options& Options::onChoose(Action rule) {
    chooseRule_ = std::move(rule);
    return *this;
}

Options& Options::starting(int choice) {
    setChoice(choice);
    return *this;
}

// A number that matches no option leaves all of them unticked but is kept, and `value` returns it.
void Options::setChoice(int choice) {
    choice_ = choice;
    edited_ = false;
    for (int number = 1; number <= int(options_.size()); ++number)
        option(number).setChecked(number == choice);
}

bool Options::isOffered(const QRadioButton& option) const {
    // Visibility is judged relative to the group, so the answer also holds while the group itself
    // is hidden.
    return option.isEnabled() && option.isVisibleTo(this);
}

QWidget* Options::focusTarget() {
    QRadioButton* target = nullptr;
    for (QRadioButton* button : options_) {
        // Takes the first option on offer, unless a ticked one is on offer too; with none, the
        // target stays null.
        if (isOffered(*button) && (!target || button->isChecked())) target = button;
    }
    return target;
}

bool Options::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = static_cast<QRadioButton*>(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter on an option that is already ticked is not consumed here and goes on as an ordinary
    // key.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !button->isChecked()) {
        button->click();
        return true;
    }
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!forward && key != Qt::Key_Up && key != Qt::Key_Left) return false;
    const std::size_t count = options_.size();
    std::size_t at = std::ranges::find(options_, button) - options_.begin();
    do {
        // The index is unsigned, so a step back adds `count - 1`: from 0 among four options, (0 +
        // 3) % 4 gives 3. Coming round to the starting button ends the loop even when no other
        // option is on offer.
        at = (at + (forward ? 1 : count - 1)) % count;
    } while (options_[at] != button && !isOffered(*options_[at]));
    options_[at]->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace vurevidi
