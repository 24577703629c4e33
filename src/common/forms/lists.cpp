#include "common/forms/lists.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "common/forms/style.h"
#include "common/forms/text_limit.h"

namespace vurevidi {

class ChoiceModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(choices.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const bool wantsText = role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole;
        return wantsText && index.isValid() ? QVariant(Words(choices[index.row()].text)) : QVariant();
    }

    void replace(std::vector<Choice> next) {
        beginResetModel();
        choices = std::move(next);
        endResetModel();
    }

    void add(Choice choice) {
        beginInsertRows({}, int(choices.size()), int(choices.size()));
        choices.push_back(std::move(choice));
        endInsertRows();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Qt::ItemFlags flags = QAbstractListModel::flags(index);
        if (!movable) return flags;
        // An entry is dropped between others, never onto one.
        return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags | Qt::ItemIsDropEnabled;
    }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

    /// `before` is the position in front of which the entry goes, counted before it is taken out.
    bool moveRows(const QModelIndex& from, int row, int count, const QModelIndex& to, int before) override {
        if (from.isValid() || to.isValid() || count != 1 || row < 0 || row >= int(choices.size()))
            return false;
        if (before < 0 || before > int(choices.size())) return false;
        if (!beginMoveRows({}, row, row, {}, before)) return false;
        Choice moved = std::move(choices[row]);
        choices.erase(choices.begin() + row);
        choices.insert(choices.begin() + (before > row ? before - 1 : before), std::move(moved));
        endMoveRows();
        return true;
    }

    bool movable = false;

    /// -1 when there is none.
    int find(Text Choice::*part, const Text& wanted) const {
        const auto found = std::ranges::find_if(
            choices, [&](const Choice& choice) { return (choice.*part).trimmedEquals(wanted); });
        return found == choices.end() ? -1 : int(found - choices.begin());
    }

    std::vector<Choice> choices;
};

namespace {

/// Lets a click into the typing line of a drop-down open its list, as a click does on one that takes no
/// typing. A key that edits, typed while the list is open, closes it and goes into the line, so that a click,
/// Ctrl+A and a new text still type over what the box held.
class ClickOpensList : public QObject {
public:
    explicit ClickOpensList(QComboBox& box)
        : QObject(&box), box_(box), line_(box.lineEdit()), list_(box.view()) {
        line_->installEventFilter(this);
        list_->installEventFilter(this);
    }

private:
    // The line and the list are compared as they were when the box was made: while the box is destroyed,
    // their last events come here after it has ceased to be a combo box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == line_ && event->type() == QEvent::MouseButtonRelease) {
            const auto* click = static_cast<QMouseEvent*>(event);
            if (click->button() == Qt::LeftButton && box_.isEnabled() && box_.count() > 0 &&
                !box_.view()->isVisible() && !box_.lineEdit()->hasSelectedText()) {
                QTimer::singleShot(0, &box_, [this] {
                    if (box_.hasFocus() || box_.lineEdit()->hasFocus()) box_.showPopup();
                });
            }
        }
        if (watched == list_ && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!isListKey(key->key())) {
                box_.hidePopup();
                QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(box_.lineEdit(), &typed);
                return true;
            }
        }
        return false;
    }

    /// Keys that move in the open list, pick from it or close it; every other key edits the line.
    static bool isListKey(int key) {
        switch (key) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_F4:
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta: return true;
            default: return false;
        }
    }

    QComboBox& box_;
    QObject* const line_;
    QObject* const list_;
};

}  // namespace

std::vector<Choice> choicesOf(const std::vector<Text>& texts) {
    std::vector<Choice> choices;
    for (const Text& text : texts) choices.push_back({text, text});
    return choices;
}

ComboBox::ComboBox(const Words& caption, const std::vector<Text>& texts) : model_(new ChoiceModel(this)) {
    if (!caption.isEmpty()) setCaption(caption);
    setProperty("highlight", true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMaxVisibleItems(16);
    sized(12);
    setModel(model_);
    static_cast<QListView*>(view())->setUniformItemSizes(true);
    setTexts(texts);
    connect(this, &QComboBox::activated, this, &ComboBox::picked);
}

void ComboBox::setLimit(int bytes) {
    if (limit_) limit_->bytes = bytes;
}

ComboBox& ComboBox::typable(int limit) {
    // As setEditable(true) would, without sizing and so polishing the box and its list at once: every later
    // move of a polished box polishes it again.
    auto* line = new QLineEdit(this);
    line->setPalette(palette());
    setLineEdit(line);
    setInsertPolicy(NoInsert);
    // Completion would turn a short new text into a longer listed one.
    setCompleter(nullptr);
    lineEdit()->setTextMargins(2, 0, 0, 0);
    lineEdit()->setPlaceholderText(placeholderText());
    keepPlaceholderLegible(*this, *lineEdit());
    limit_ = new TextLimit(*this, [this](const Words& why) { explain(why); });
    limit_->bytes = limit;
    setValidator(limit_);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { edited_ = typed_ = true; });
    new ClickOpensList(*this);
    return *this;
}

ComboBox& ComboBox::hint(const Words& text) {
    ControlOf::hint(text);
    if (lineEdit()) lineEdit()->setPlaceholderText(text);
    return *this;
}

ComboBox& ComboBox::sized(int characters) {
    // Qt counts in the width of an X, and adds room for an icon.
    setMinimumContentsLength(std::max(characters - 2, 1));
    return *this;
}

QSize ComboBox::sizeHint() const {
    return {QComboBox::sizeHint().width(), boxHeight};
}

QSize ComboBox::minimumSizeHint() const {
    return QComboBox::minimumSizeHint().boundedTo({pixelsFor(14), boxHeight});
}

ComboBox& ComboBox::onPick(Action rule) {
    pickRule_ = std::move(rule);
    return *this;
}

void ComboBox::setChoices(std::vector<Choice> choices) {
    const Text shown = text();
    const bool wasEdited = edited_;
    model_->replace(std::move(choices));
    setText(shown);
    edited_ = wasEdited;
    if (hasFocus() && isEditable()) lineEdit()->selectAll();
}

const std::vector<Choice>& ComboBox::choices() const {
    return model_->choices;
}

Text ComboBox::text() const {
    if (!typed_) return given_;
    return Text::fromUtf8(currentText().toStdString()).value_or(given_).rightTrimmed();
}

void ComboBox::setText(const Text& text) {
    // Among entries of one text, the one that was picked stays.
    const auto current = position();
    const bool isShown = current && choices()[*current].text == text;
    present(text, isShown ? int(*current) : model_->find(&Choice::text, text));
}

void ComboBox::setKey(const Text& key) {
    const int found = model_->find(&Choice::key, key);
    present(found < 0 ? Text() : choices()[found].text, found);
}

void ComboBox::present(const Text& text, int position) {
    given_ = text;
    edited_ = typed_ = false;
    if (limit_) {
        limit_->bypass([&] {
            setCurrentIndex(position);
            setEditText(Words(given_));
            lineEdit()->setCursorPosition(0);
        });
    } else {
        setCurrentIndex(position);
    }
    update();
}

std::optional<std::size_t> ComboBox::position() const {
    const int found = typed_ ? model_->find(&Choice::text, text()) : currentIndex();
    return found >= 0 && found < int(choices().size()) ? std::optional<std::size_t>(found) : std::nullopt;
}

Text ComboBox::key() const {
    const auto shown = position();
    return shown ? choices()[*shown].key : Text();
}

bool ComboBox::isAcceptable() {
    const Words why = typed_ ? whyNotStorable(currentText()) : Words();
    if (!why.isEmpty()) explain(why);
    return why.isEmpty();
}

void ComboBox::picked(int position) {
    present(choices().at(position).text, position);
    edited_ = true;
    guarded(*this, pickRule_);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // Stepping through a closed list would pick every entry on the way.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) return showPopup();
    QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

/// Flat, like the boxes beside it. The style would draw a shaded button, which turns the highlight pale.
void ComboBox::paintEvent(QPaintEvent*) {
    const BoxColours colours = boxColoursOf(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours.border);
    painter.setBrush(colours.ground);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    const QPointF tip(width() - 11, height() / 2 + 2);
    painter.setPen(QPen(colours.text, 1.3));
    painter.drawPolyline(QPolygonF({tip + QPointF(-4, -4), tip, tip + QPointF(4, -4)}));
    if (isEditable()) return;
    const QRect field = rect().adjusted(6, 0, -20, 0);
    const bool showsHint = given_.isBlank() && !placeholderText().isEmpty();
    if (showsHint) painter.setPen(QColor(colours.text.red(), colours.text.green(), colours.text.blue(), 140));
    painter.drawText(field, Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(showsHint ? placeholderText() : Words(given_), Qt::ElideRight,
                                              field.width()));
}

ListBox::ListBox(const Words& caption, int characters, int lines)
    : model_(new ChoiceModel(this)), characters_(characters), lines_(lines) {
    if (!caption.isEmpty()) setCaption(caption);
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListView::clicked, this, &ListBox::pick);
}

ListBox& ListBox::onPick(std::function<void(const Choice&)> rule) {
    pickRule_ = std::move(rule);
    return *this;
}

ListBox& ListBox::movable() {
    model_->movable = true;
    setDragDropMode(InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    return *this;
}

void ListBox::moveCurrent(int by) {
    const int row = currentIndex().row(), target = row + by;
    if (row < 0 || target < 0 || target >= int(choices().size())) return;
    model_->moveRow({}, row, {}, by > 0 ? target + 1 : target);
    setCurrentIndex(model_->index(target));
}

void ListBox::setChoices(std::vector<Choice> choices) {
    model_->replace(std::move(choices));
}

void ListBox::add(Choice choice) {
    model_->add(std::move(choice));
}

const std::vector<Choice>& ListBox::choices() const {
    return model_->choices;
}

std::optional<std::size_t> ListBox::position() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? std::nullopt : std::optional<std::size_t>(selected.first().row());
}

void ListBox::setPosition(std::size_t position) {
    setCurrentIndex(model_->index(int(position)));
}

QSize ListBox::sizeHint() const {
    return {pixelsFor(characters_ + 4), fontMetrics().height() * lines_ + 4};
}

void ListBox::pick(const QModelIndex& index) {
    if (!index.isValid()) return;
    setCurrentIndex(index);
    // A copy, since the rule may refill the list.
    if (pickRule_) guarded(*this, [this, choice = choices()[index.row()]] { pickRule_(choice); });
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const bool picks =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (picks && currentIndex().isValid()) return pick(currentIndex());
    const bool moves = model_->movable && event->modifiers() == Qt::ControlModifier &&
                       (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down);
    if (moves) return moveCurrent(event->key() == Qt::Key_Up ? -1 : 1);
    QListView::keyPressEvent(event);
}

}  // namespace vurevidi
