/*
 * Implements the entry boxes for text, numbers, dates, memos and spin values. Code that sets a box
 * also clears `edited_`, and input sets it. Apart from the spin box, each box returns the value it
 * was given until that flag is set, and only then reads its widget. In the one-line boxes a key
 * first has to get past the validator; if it then fills the box at its end, the box sends itself
 * an Enter. Refusals are reported through `explain` or `refuse`.
 */
#include "common/forms/boxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "common/forms/style.h"
#include "common/forms/text_limit.h"

namespace vurevidi {
namespace {

/// Frame and padding on both sides of a box's text, in pixels.
constexpr int boxMargins = 16;

// Text that cannot be converted comes back empty, not as an error, so `isAcceptable` has to ask
// `whyNotStorable` about the raw text.
Text storable(const QString& text) {
    return Text::fromUtf8(text.toStdString()).value_or(Text());
}

/// Takes no more digits than its mask has. A longer stored number is still shown whole.
class NumberLimit : public QValidator {
public:
    NumberLimit(QObject& parent, Mask mask) : QValidator(&parent) {
        // Five digits and two decimals give ^-?\d{0,5}(\.\d{0,2})?$, so an empty box, a lone minus
        // and "12." all pass while typing is under way.
        const QString decimals = mask.decimals > 0 ? QString(R"((\.\d{0,%1})?)").arg(mask.decimals) : "";
        form_.setPattern(QString(R"(^-?\d{0,%1}%2$)").arg(mask.digits).arg(decimals));
    }

    // Commas are removed from a copy only, so 1,234 counts as four digits and stays on show as it
    // is.
    State validate(QString& input, int&) const override {
        return form_.match(QString(input).remove(',').trimmed()).hasMatch() ? Acceptable : Invalid;
    }

private:
    QRegularExpression form_;
};

/// Acts whenever a box becomes read-only or stops being so.
class ReadOnlyWatcher : public QObject {
public:
    // The box is the parent and deletes the watcher, so `changed` may refer to the box.
    ReadOnlyWatcher(QLineEdit& box, Action changed) : QObject(&box), changed_(std::move(changed)) {
        box.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange) changed_();
        return false;
    }

    Action changed_;
};

/// 「比例」 for a box captioned 比例：, or 這一欄 for one without a name.
QString nameInMessages(const QWidget& box) {
    const QString caption = box.accessibleName().remove("：").remove(':').trimmed();
    return caption.isEmpty() ? QString("這一欄") : "「" + caption + "」";
}

}  // namespace

LineEdit::LineEdit() {
    setProperty("highlight", true);
    keepPlaceholderLegible(*this, *this);
}

QSize LineEdit::sizeHint() const {
    return {fontMetrics().horizontalAdvance('0') * characters_ + boxMargins, boxHeight};
}

QSize LineEdit::minimumSizeHint() const {
    // A box of 24 characters may be squeezed to 11, while one of 3 keeps its full width.
    return sizeHint().boundedTo({fontMetrics().horizontalAdvance('0') * 11 + boxMargins, QWIDGETSIZE_MAX});
}

void LineEdit::switchInputMethodOff() {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Qt switches it on again whenever the box stops being read-only.
    new ReadOnlyWatcher(*this, [this] { setAttribute(Qt::WA_InputMethodEnabled, false); });
    setInputMethodHints(inputMethodHints() | Qt::ImhLatinOnly);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    // `revert` goes through `setValue`, which clears `edited_`, so leaving the box after Esc
    // stores nothing.
    if (event->key() == Qt::Key_Escape) {
        // Selected, so that what is typed next replaces it even in a box that is full.
        revert();
        return selectAll();
    }
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    // Backspace, arrows and Enter carry no printable text, so they never move the focus on by this
    // route.
    if (!event->text().isEmpty() && event->text()[0].isPrint()) moveOnWhenFull(before);
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString before = text();
    QLineEdit::inputMethodEvent(event);
    // While there is preedit text the character is still being composed, and moving on would cut
    // it short.
    if (event->preeditString().isEmpty()) moveOnWhenFull(before);
}

void LineEdit::moveOnWhenFull(const QString& before) {
    // Correcting a character in the middle of a full box must not move on, hence the test that the
    // cursor stands at the end.
    if (text() == before || cursorPosition() < text().size() || !isFull()) return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(this, &enter);
}

TextBox::TextBox(const Words& caption, int limit)
    : LineBox(caption), limit_(new TextLimit(*this, [this](const Words& why) { explain(why); })) {
    limit_->bytes = limit;
    // The width follows the limit only within bounds: a limit of 1 asks for 3 characters, and one
    // of 60 asks for 24.
    characters_ = std::clamp(limit, 3, 24);
    setValidator(limit_);
}

TextBox& TextBox::latin() {
    switchInputMethodOff();
    return *this;
}

TextBox& TextBox::upperCase() {
    limit_->upperCase = true;
    return latin();
}

TextBox& TextBox::password() {
    setEchoMode(QLineEdit::Password);
    setStyleSheet("lineedit-password-character: 42");
    return latin();
}

void TextBox::setLimit(int bytes) {
    limit_->bytes = bytes;
}

Text TextBox::text() const {
    // Trailing blanks are cut only from an edited entry; a given text is returned without
    // trimming.
    return edited_ ? storable(QLineEdit::text()).rightTrimmed() : given_.text();
}

void TextBox::setText(const Text& text) {
    // QLineEdit consults its validator for text set by code too, so the limit is bypassed while
    // the given text is put in.
    limit_->bypass([&] { present(text, Words(text)); });
}

bool TextBox::isAcceptable() {
    const Words why = whyNotStorable(QLineEdit::text());
    if (!why.isEmpty()) explain(why);
    return why.isEmpty();
}

bool TextBox::isFull() const {
    // Measured on the converted text, not in QString characters: with a limit of 10, five two-byte
    // characters fill the box.
    return storable(QLineEdit::text()).size() >= limit_->bytes;
}

NumberBox::NumberBox(const Words& caption, Mask mask) : LineBox(caption), mask_(mask) {
    characters_ = std::max(mask.width(), 3);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setValidator(new NumberLimit(*this, mask));
    switchInputMethodOff();
}

NumberBox& NumberBox::showingZero() {
    showsZero_ = true;
    // Setting the number again redraws it under the new rule for zero. It also becomes the given
    // number, and `edited_` is cleared.
    setNumber(number());
    return *this;
}

void NumberBox::setMask(Mask mask) {
    if (mask.digits == mask_.digits && mask.decimals == mask_.decimals) return;
    mask_ = mask;
    // The box owns its validators, so without this each change of mask would leave one more
    // behind. The number on show keeps its old format until it is set again.
    delete validator();
    setValidator(new NumberLimit(*this, mask));
}

Decimal NumberBox::number() const {
    return edited_ ? Decimal::leading(text().remove(',').toStdString()) : given_.number();
}

void NumberBox::setNumber(Decimal number) {
    present(number, number.isZero() && !showsZero_ ? QString() : mask_.show(number));
}

// A character that the box cannot hold is refused out loud, and the box goes back to its number: dropping it
// in silence would turn 1500.50 into 150050.
void NumberBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Combinations with Ctrl, Alt or Meta are shortcuts rather than typing and go straight to the
    // base class.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isReadOnly() || !plain || typed.isEmpty() || !typed[0].isPrint())
        return LineBox::keyPressEvent(event);
    // Works out the text as the key would leave it, a selection being replaced: in 1500 with "50"
    // selected, typing 2 gives 120.
    QString after = text();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    after.replace(from, hasSelectedText() ? selectedText().size() : 0, typed);
    int cursor = from + int(typed.size());
    if (validator()->validate(after, cursor) != QValidator::Invalid) return LineBox::keyPressEvent(event);
    const Words why = whyRefused(typed);
    // The number is restored and selected before the message opens, so that the next key typed
    // replaces all of it.
    revert();
    selectAll();
    refuse(why);
}

Words NumberBox::whyRefused(const QString& typed) const {
    const QString name = nameInMessages(*this);
    const QString restored = "，已還原為原來的數字，請重新輸入。";
    // Tested first, because the next branch also takes a point and would answer with the number of
    // digits allowed.
    if (typed == "." && mask_.decimals == 0) return name + "只收整數，不能輸入小數點" + restored;
    if (typed[0].isDigit() || typed == ".") {
        const QString decimals = mask_.decimals > 0 ? QString("及 %1 位小數").arg(mask_.decimals) : QString();
        return name + QString("最多 %1 位整數").arg(mask_.digits) + decimals + restored;
    }
    return name + "只收數字，不能輸入「" + typed + "」" + restored;
}

bool NumberBox::isFull() const {
    // Sign, commas and point do not count. With five digits and two decimals, 12345.67 is full but
    // 12345 is not, since a point may still follow.
    return std::ranges::count_if(text(), [](QChar c) { return c.isDigit(); }) >=
           mask_.digits + mask_.decimals;
}

DateBox::DateBox(const Words& caption) : LineBox(caption) {
    const auto showHint = [this] { setPlaceholderText(isReadOnly() ? "" : "年/月/日"); };
    showHint();
    new ReadOnlyWatcher(*this, showHint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Limits only the characters and the length; 0114/12/31 takes all ten. Whether such a date
    // exists is left to `isAcceptable`.
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"([0-9/.\- ]{0,10})"), this));
    switchInputMethodOff();
}

Date DateBox::date() const {
    // An entry that cannot be read as a date yields the given date.
    return edited_ ? Date::parseRoc(text().toStdString()).value_or(given_.date()) : given_.date();
}

bool DateBox::isAcceptable() {
    const std::optional<Date> typed = Date::parseRoc(text().toStdString());
    // An empty date counts as a successful parse, so it is refused only when the box is required.
    if (typed && required_ && typed->isEmpty()) {
        explain("請輸入日期，例如 0114/12/31；按 Esc 可還原。");
        return false;
    }
    if (typed) return true;
    explain("沒有「" + text() + "」這個日期。請輸入民國年月日，例如 0114/12/31；按 Esc 可還原。");
    selectAll();
    return false;
}

bool DateBox::isFull() const {
    // 01141231 and 0114/12/31 are complete. The seven digits of 1141231 do not count as full,
    // because an eighth may follow.
    static const QRegularExpression whole(R"(^(\d{8}|\d{4}\D\d\d\D\d\d)$)");
    return whole.match(text()).hasMatch();
}

MemoBox::MemoBox(const Words& caption, int lines) : lines_(lines) {
    if (!caption.isEmpty()) setCaption(caption);
    setProperty("highlight", true);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
}

Text MemoBox::text() const {
    // The widget separates lines with LF alone. An unedited text skips the conversion and keeps
    // the line ends it came with.
    return edited_ ? storable(toPlainText().replace("\n", "\r\n")) : given_;
}

void MemoBox::setText(const Text& text) {
    given_ = text;
    // This fires `textChanged`, whose handler sets `edited_`, so the flag has to be cleared
    // afterwards.
    setPlainText(Words(text));
    edited_ = false;
}

bool MemoBox::isAcceptable() {
    return takes(toPlainText());
}

bool MemoBox::takes(const QString& text) {
    const Words why = whyNotStorable(text);
    if (!why.isEmpty()) explain(why);
    return why.isEmpty();
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    // Someone who goes through the boxes with Enter must not be caught here, piling up empty lines.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // An ignored key is passed by Qt to the parent widget.
    if (isEnter && document()->isEmpty()) return event->ignore();
    if (takes(event->text())) QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event) {
    // Only the commit string is emptied; the event still reaches the base class, so that the
    // composition is brought to its end.
    if (!takes(event->commitString())) event->setCommitString({});
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoBox::insertFromMimeData(const QMimeData* source) {
    if (takes(source->text())) QPlainTextEdit::insertFromMimeData(source);
}

QSize MemoBox::sizeHint() const {
    return {pixelsFor(24), fontMetrics().lineSpacing() * lines_ + 8};
}

QSize MemoBox::minimumSizeHint() const {
    return {pixelsFor(10), fontMetrics().lineSpacing() * std::min(lines_, 2) + 8};
}

SpinBox::SpinBox(const Words& caption, int lowest, int highest) {
    if (!caption.isEmpty()) setCaption(caption);
    setRange(lowest, highest);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Connected after `setRange`, which may shift the initial value and would otherwise count as
    // an edit.
    connect(this, &QSpinBox::valueChanged, this, [this] {
        edited_ = true;
        guarded(*this, changeRule_);
    });
}

void SpinBox::setValue(const Value& value) {
    // Without the blocker, a value set by code would run the change rule. Qt clips it to the
    // range: 12 becomes 10 in a box from 1 to 10.
    const QSignalBlocker quiet(this);
    QSpinBox::setValue(value.as<int>());
    edited_ = false;
}

void SpinBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isReadOnly() || !plain || typed.isEmpty() || !typed[0].isPrint())
        return QSpinBox::keyPressEvent(event);
    QLineEdit& line = *lineEdit();
    QString after = line.text();
    const int from = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    after.replace(from, line.hasSelectedText() ? line.selectedText().size() : 0, typed);
    int cursor = from + int(typed.size());
    // The beginning of a number is not Invalid: with a range of 10 to 99, a first 1 passes
    // although it is still too low.
    if (validate(after, cursor) != QValidator::Invalid) return QSpinBox::keyPressEvent(event);
    selectAll();
    refuse(nameInMessages(*this) +
           QString("只收 %1 至 %2 的整數，不能輸入「%3」。").arg(minimum()).arg(maximum()).arg(typed));
}

SpinBox& SpinBox::onChange(Action rule) {
    changeRule_ = std::move(rule);
    return *this;
}

}  // namespace vurevidi
