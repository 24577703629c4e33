#include "register/real/screens/code_box.h"

#include <QStyledItemDelegate>
#include <algorithm>

namespace vurevidi::real {
namespace {

class TextAndCode : public QStyledItemDelegate {
public:
    explicit TextAndCode(ComboBox& box) : QStyledItemDelegate(&box), box_(box) {}

private:
    void initStyleOption(QStyleOptionViewItem* look, const QModelIndex& entry) const override {
        QStyledItemDelegate::initStyleOption(look, entry);
        if (entry.isValid()) look->text += "　" + Words(box_.choices().at(entry.row()).key);
    }

    const ComboBox& box_;
};

}  // namespace

CodeBox::CodeBox(const Words& caption, int limit, Source source)
    : ComboBox(caption), source_(std::move(source)) {
    typable(limit).onPick([this] {
        held_ = {.code = key(), .text = text()};
        shownForHeld_ = text();
        if (afterPick_) afterPick_();
    });
}

CodeBox& CodeBox::listedOnly() {
    listedOnly_ = true;
    return *this;
}

CodeBox& CodeBox::shownByCode() {
    shownByCode_ = true;
    return *this;
}

CodeBox& CodeBox::showingCodes() {
    setItemDelegate(new TextAndCode(*this));
    return *this;
}

CodeBox& CodeBox::afterPick(Action rule) {
    afterPick_ = std::move(rule);
    return *this;
}

void CodeBox::refreshList() {
    std::vector<Choice> entries;
    for (const Code& entry : source_()) entries.push_back({entry.text, entry.code});
    setChoices(std::move(entries));
}

void CodeBox::startOver() {
    setEntry({});
    refreshList();
}

void CodeBox::setEntry(const Code& entry) {
    const auto hasCode = [&](const Choice& choice) { return choice.key.trimmedEquals(entry.code); };
    if (shownByCode_ && !entry.code.isBlank() && std::ranges::any_of(choices(), hasCode)) {
        setKey(entry.code);
    } else {
        setText(entry.text);
    }
    held_ = entry;
    shownForHeld_ = text();
    if (held_.text.isBlank()) held_.text = shownForHeld_;
}

Code CodeBox::entry() const {
    return text() == shownForHeld_ ? held_ : Code{.code = key(), .text = text()};
}

bool CodeBox::finishEntry() {
    if (listedOnly_ && isEdited() && text() != shownForHeld_ && !position()) clear();
    return ComboBox::finishEntry();
}

}  // namespace vurevidi::real
