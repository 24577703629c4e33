#pragma once

#include <QComboBox>
#include <QListView>
#include <optional>
#include <vector>

#include "common/forms/control.h"

namespace vurevidi {

class ChoiceModel;
class TextLimit;

/// One entry of a list: what it shows, and the code or number that it stands for.
struct Choice {
    Text text;
    Text key;
};

std::vector<Choice> choicesOf(const std::vector<Text>& texts);

/// A drop-down. It is pick-only unless it is `typable`. A text that it is given need not be in its list.
class ComboBox : public ControlOf<ComboBox, QComboBox, Input> {
public:
    explicit ComboBox(const Words& caption, const std::vector<Text>& texts = {});

    /// Also takes a typed text of up to `limit` bytes.
    ComboBox& typable(int limit);
    void setLimit(int bytes);
    /// Asks the layout for the width of that many Latin characters.
    ComboBox& sized(int characters);
    /// As for every control, and in the typing line too.
    ComboBox& hint(const Words& text);
    /// Runs when the clerk picks an entry, or leaves the box after typing the text of one.
    ComboBox& onPick(Action rule);

    /// The text shown stays.
    void setChoices(std::vector<Choice> choices);
    void setTexts(const std::vector<Text>& texts) { setChoices(choicesOf(texts)); }
    const std::vector<Choice>& choices() const;

    Text text() const;
    void setText(const Text& text);
    void clear() { setText({}); }
    /// The position, from 0, of the entry shown; nothing when the text is not in the list.
    std::optional<std::size_t> position() const;
    /// The key of the entry shown, or "".
    Text key() const;
    /// Shows the first entry with that key, or nothing.
    void setKey(const Text& key);

    Value value() const override { return text(); }
    void setValue(const Value& value) override { setText(value.text()); }
    bool isAcceptable() override;

private:
    void present(const Text& text, int position);
    void picked(int position);
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    ChoiceModel* model_;
    TextLimit* limit_ = nullptr;
    Action pickRule_;
    Text given_;
    bool typed_ = false;
};

/// A list of any length. A click, Enter or the space bar picks an entry.
class ListBox : public ControlOf<ListBox, QListView> {
public:
    /// The size that it asks of the layout is in Latin characters and lines.
    explicit ListBox(const Words& caption, int characters = 24, int lines = 10);

    ListBox& onPick(std::function<void(const Choice&)> rule);
    /// The clerk may drag an entry to another place, or move the highlighted one with Ctrl+↑ and Ctrl+↓.
    ListBox& movable();

    void setChoices(std::vector<Choice> choices);
    void setTexts(const std::vector<Text>& texts) { setChoices(choicesOf(texts)); }
    void add(Choice choice);
    void clear() { setChoices({}); }
    const std::vector<Choice>& choices() const;

    /// The position, from 0, of the highlighted entry.
    std::optional<std::size_t> position() const;
    void setPosition(std::size_t position);

    QSize sizeHint() const override;

private:
    void pick(const QModelIndex& index);
    void moveCurrent(int by);
    void keyPressEvent(QKeyEvent* event) override;

    ChoiceModel* model_;
    std::function<void(const Choice&)> pickRule_;
    int characters_, lines_;
};

}  // namespace vurevidi
