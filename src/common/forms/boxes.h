#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "common/forms/control.h"

namespace vurevidi {

class TextLimit;

/// What the one-line boxes share. Enter moves on, and so does typing the last character that fits.
class LineEdit : public QLineEdit {
public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    LineEdit();
    virtual bool isFull() const = 0;
    /// Esc: back to the value that the box was given.
    virtual void revert() = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void switchInputMethodOff();

    /// The width asked of the layout, in Latin characters.
    int characters_ = 10;

private:
    void moveOnWhenFull(const QString& before);
};

template <class Self>
class LineBox : public ControlOf<Self, LineEdit, Input> {
public:
    Self& readOnly() {
        this->setReadOnly(true);
        return this->self();
    }
    /// Exactly as wide as that many Latin characters, whatever room the layout has.
    Self& sized(int characters) {
        this->characters_ = characters;
        this->setFixedWidth(this->sizeHint().width());
        return this->self();
    }
    void clear() { this->setValue({}); }

protected:
    explicit LineBox(const Words& caption) {
        if (!caption.isEmpty()) this->setCaption(caption);
        QObject::connect(this, &QLineEdit::textEdited, this, [this] { this->edited_ = true; });
    }
    void revert() override { this->setValue(given_); }
    void present(const Value& value, const QString& shown) {
        given_ = value;
        this->edited_ = false;
        QLineEdit::setText(shown);
        this->setCursorPosition(0);
    }

    Value given_;
};

/// Text of at most `limit` bytes in code page 950. The input method is on unless it is `latin`.
class TextBox : public LineBox<TextBox> {
public:
    TextBox(const Words& caption, int limit);

    TextBox& latin();
    /// Latin, with its letters forced to upper case.
    TextBox& upperCase();
    TextBox& password();
    void setLimit(int bytes);

    /// Without trailing blanks.
    Text text() const;
    void setText(const Text& text);
    Value value() const override { return text(); }
    void setValue(const Value& value) override { setText(value.text()); }
    bool isAcceptable() override;

private:
    bool isFull() const override;

    TextLimit* limit_;
};

/// A number, right-aligned and blank when zero.
class NumberBox : public LineBox<NumberBox> {
public:
    NumberBox(const Words& caption, Mask mask);

    NumberBox& showingZero();
    void setMask(Mask mask);

    Decimal number() const;
    void setNumber(Decimal number);
    Value value() const override { return number(); }
    void setValue(const Value& value) override { setNumber(value.number()); }

private:
    bool isFull() const override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Why the box cannot hold `typed`, a character that its mask refuses.
    Words whyRefused(const QString& typed) const;

    Mask mask_;
    bool showsZero_ = false;
};

/// An ROC date, or none. It shows 0114/12/31 and also takes 114/12/31, 114.12.31 and 1141231.
class DateBox : public LineBox<DateBox> {
public:
    explicit DateBox(const Words& caption);

    /// An empty date is refused.
    DateBox& required() {
        required_ = true;
        return *this;
    }

    Date date() const;
    void setDate(Date date) { present(date, Words(date.rocText())); }
    Value value() const override { return date(); }
    void setValue(const Value& value) override { setDate(value.date()); }
    bool isAcceptable() override;

private:
    bool isFull() const override;

    bool required_ = false;
};

/// Text of any length over several lines. Tab leaves it, and so does Enter while it is empty.
class MemoBox : public ControlOf<MemoBox, QPlainTextEdit, Input> {
public:
    explicit MemoBox(const Words& caption, int lines = 3);

    /// With CRLF between its lines.
    Text text() const;
    void setText(const Text& text);
    void clear() { setText({}); }
    Value value() const override { return text(); }
    void setValue(const Value& value) override { setText(value.text()); }
    bool isAcceptable() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool takes(const QString& text);

    int lines_;
    Text given_;
};

class SpinBox : public ControlOf<SpinBox, QSpinBox, Input> {
public:
    SpinBox(const Words& caption, int lowest, int highest);

    int number() const { return QSpinBox::value(); }
    Value value() const override { return number(); }
    void setValue(const Value& value) override;
    SpinBox& onChange(Action rule);

private:
    /// A character that would make no number of the range is refused out loud.
    void keyPressEvent(QKeyEvent* event) override;

    Action changeRule_;
};

}  // namespace vurevidi
