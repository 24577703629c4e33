#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "common/forms/control.h"

namespace vurevidi {

class Button : public ControlOf<Button, QPushButton> {
public:
    explicit Button(const Words& caption, Action rule = {});

    /// The one action that a page is there for.
    Button& primary();
    /// For a button that deletes or replaces the entry: going through the boxes with Enter never ends on it.
    Button& passedByEnter();
    bool isPassedByEnter() const { return passedByEnter_; }
    Button& onClick(Action rule);
    Button& onRightClick(Action rule);

private:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    Action clickRule_, rightClickRule_;
    bool passedByEnter_ = false;
};

/// A bound check box stores its value at once.
class CheckBox : public ControlOf<CheckBox, QCheckBox, Input> {
public:
    explicit CheckBox(const Words& caption, bool ticked = false);

    CheckBox& onClick(Action rule);

    Value value() const override { return isChecked(); }
    void setValue(const Value& value) override;

private:
    Action clickRule_;
};

/// An option group. Its options count from 1, and 0 is "none chosen". A bound group stores its value at once.
/// The arrow keys move among the options; the space bar or Enter chooses one.
class Options : public ControlOf<Options, QWidget, Input> {
public:
    /// The options run down each of `columns` columns; with 0 they all stand in one row.
    Options(const Words& caption, const std::vector<Words>& options, int columns = 0);

    /// Runs at every click, also on the option that is already chosen.
    Options& onChoose(Action rule);
    /// The option chosen at first.
    Options& starting(int choice);

    int choice() const { return choice_; }
    void setChoice(int choice);
    void clear() { setChoice(0); }
    QRadioButton& option(int number) { return *options_.at(number - 1); }

    Value value() const override { return choice_; }
    void setValue(const Value& value) override { setChoice(value.as<int>()); }
    QWidget* focusTarget() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isOffered(const QRadioButton& option) const;

    std::vector<QRadioButton*> options_;
    int choice_ = 0;
    Action chooseRule_;
};

}  // namespace vurevidi
