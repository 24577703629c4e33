/*
 * Turns names and captions into widgets of the front screen and sends them synthetic Qt events, so
 * that tests can work a screen without a display. An action looks its target up, gives up with an
 * exception if it cannot be used, sends the events and then settles, so the next step sees the
 * finished result. Queries use the same lookup but send no events. Nothing holds on to a widget
 * between calls, because an action may close or replace the screen.
 */
#include "support/driver.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "common/forms/style.h"
#include "records/installation.h"

namespace vurevidi::test {
namespace {

/// Not an `Error`: nothing in the program may take it for a fault of its own.
[[noreturn]] void giveUp(const QString& why) {
    throw std::logic_error(why.toStdString());
}

// The match is exact and takes the object name, the accessible name or, for buttons and labels,
// the caption.
bool isCalled(const QWidget& widget, const QString& name) {
    const auto* button = dynamic_cast<const QAbstractButton*>(&widget);
    const auto* label = dynamic_cast<const Label*>(&widget);
    return widget.objectName() == name || widget.accessibleName() == name ||
           (button && button->text() == name) || (label && label->text() == name);
}

/// Every control and every option, in reading order; plain labels come last.
std::vector<QWidget*> widgetsOf(WorkScreen& screen) {
    std::vector<QWidget*> widgets;
    for (Control* control : controlsInReadingOrder(screen)) {
        widgets.push_back(&control->widget());
        for (auto* option : control->widget().findChildren<QRadioButton*>()) widgets.push_back(option);
    }
    // The partition is stable, so reading order survives within both groups. A box that shares its
    // name with the label beside it is therefore found before that label.
    std::ranges::stable_partition(widgets, [](QWidget* widget) { return !dynamic_cast<Label*>(widget); });
    return widgets;
}

// Gives a null bar when no visible tab bar has the caption, so callers must test the bar before
// using the index.
std::pair<QTabBar*, int> tabOf(WorkScreen& screen, const QString& caption) {
    for (auto* bar : screen.findChildren<QTabBar*>()) {
        for (int tab = 0; bar->isVisible() && tab < bar->count(); ++tab) {
            if (bar->tabText(tab) == caption) return {bar, tab};
        }
    }
    return {};
}

std::pair<Grid*, int> columnOf(WorkScreen& screen, const QString& caption) {
    for (QWidget* widget : widgetsOf(screen)) {
        auto* grid = dynamic_cast<Grid*>(widget);
        for (int column = 0; grid && grid->isVisible() && column < grid->model()->columnCount(); ++column) {
            if (grid->model()->headerData(column, Qt::Horizontal) == caption) return {grid, column};
        }
    }
    giveUp("No grid in view has the column " + caption);
}

std::vector<std::string> textsOf(const QAbstractItemModel& model, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.push_back(model.index(row, column).data().toString().toStdString());
    }
    return texts;
}

// A drop-down keeps its entries in a popup view, while a list is itself the view. Any other widget
// makes the reference cast throw `std::bad_cast`.
QAbstractItemView& viewOf(QWidget& list) {
    auto* dropDown = dynamic_cast<QComboBox*>(&list);
    return dropDown ? *dropDown->view() : dynamic_cast<QAbstractItemView&>(list);
}

void typeInto(QWidget& target, QChar character) {
    if (character == '\n') return QTest::keyClick(&target, Qt::Key_Return);
    // Key clicks can carry ASCII only. Other characters, such as 王, arrive as text committed by an
    // input method.
    if (character.unicode() < 0x80) return QTest::keyClick(&target, character.toLatin1());
    QInputMethodEvent composed;
    composed.setCommitString(character);
    QApplication::sendEvent(&target, &composed);
}

}  // namespace

std::unique_ptr<QApplication> startOffScreen(int& argc, char** argv) {
    // Qt chooses its platform while `QApplication` is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The off-screen platform warns of every window hint that it ignores.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        // So does Qt Test, of the key that picks an entry, when the pick disables its drop-down.
        if (!text.contains("does not support") && !text.contains("XDG_RUNTIME_DIR") &&
            !text.contains("Keyboard event not accepted")) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    auto application = std::make_unique<QApplication>(argc, argv);
    applyStyle();
    return application;
}

// `scratch_` and `files` are declared before `root`, so both exist when the register opens and
// outlive it on destruction.
Driver::Driver() : scratch_(std::in_place), root(scratch_->path(), files) {
    prepareInstallation(root);
}

// `scratch_` stays empty here, so the driver does not own the folder.
Driver::Driver(const Path& folder) : root(folder, files) {
    prepareInstallation(root);
}

// Screens use the session, the desktop and the register, so they must go before those members do.
// Pending deletions run first, and the loop then deletes whatever screen is in front until none is
// left.
Driver::~Driver() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (isOpen()) delete WorkScreen::front();
}

void Driver::settle() {
    QApplication::processEvents();
    // `processEvents` does not deliver deferred deletions outside an event loop, so a closed
    // screen would otherwise linger.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After a screen opens or closes, another window may be in front. It has to be active before
    // focus and key events behave as they do for a user.
    if (isOpen() && QApplication::activeWindow() != &screen()) {
        screen().activateWindow();
        if (!QTest::qWaitForWindowActive(&screen())) giveUp("The screen does not become active");
    }
    QApplication::processEvents();
}

// Call this before the action that opens the picker. The picker blocks in its own event loop, and
// the timer fires inside that loop.
void Driver::answerFolderPicker(const Words& typed) {
    desktop.realFolderPicker = true;
    QTimer::singleShot(0, [this, typed] {
        auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!picker) return ADD_FAILURE() << "No folder picker";
        if (typed.isEmpty()) return QTest::keyClick(picker, Qt::Key_Escape);
        auto* name = picker->findChild<QLineEdit*>("fileNameEdit");
        name->setFocus();
        name->selectAll();
        for (const QChar character : typed) typeInto(*name, character);
        // A refusal comes as a message box of its own, which this answers before the picker goes on.
        QTimer::singleShot(0, [this] {
            // When no message box is active the cast gives null, and `refusals` stays as it was.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusals.push_back(box->text().toStdString());
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        auto* buttons = picker->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
        // A picker that is still open has not accepted the folder, and without Esc its event loop
        // would go on and block the test.
        if (picker->isVisible()) QTest::keyClick(picker, Qt::Key_Escape);
    });
}

void Driver::open(ScreenFactory factory) {
    openScreen(session, std::move(factory));
    settle();
}

WorkScreen& Driver::screen() const {
    if (!isOpen()) giveUp("No screen is open");
    return *WorkScreen::front();
}

QWidget* Driver::search(const Words& name) const {
    const QStringList parts = name.split('#');
    std::vector<QWidget*> found = widgetsOf(screen());
    std::erase_if(found, [&](QWidget* widget) { return !isCalled(*widget, parts[0]); });
    // Visible matches move to the front, so a number after `#` counts those first and hidden ones
    // after them.
    std::ranges::stable_partition(found, &QWidget::isVisible);
    // "數量#2" splits into "數量" and "2" and gives position 1; a plain "數量" gives 0. For "#0" the -1
    // wraps to a huge unsigned value, which fails the range check and finds nothing.
    const std::size_t position = parts.size() > 1 ? parts[1].toInt() - 1 : 0;
    return position < found.size() ? found[position] : nullptr;
}

QWidget& Driver::widget(const Words& name) const {
    if (QWidget* found = search(name)) return *found;
    giveUp("The screen has no control called " + name);
}

// Actions go through this check, while queries use `widget` and so can also read hidden or
// disabled controls.
QWidget& Driver::usable(const Words& name) const {
    QWidget& found = widget(name);
    if (!found.isVisible()) giveUp(name + " is hidden");
    if (!found.isEnabled()) giveUp(name + " is disabled");
    return found;
}

void Driver::clickAt(QWidget& widget, QPoint point, Qt::MouseButton button) {
    // The press alone can destroy the widget, and the guarded pointer then turns null and the
    // release is skipped.
    const QPointer<QWidget> alive = &widget;
    QTest::mousePress(&widget, button, {}, point);
    if (alive) QTest::mouseRelease(&widget, button, {}, point);
    settle();
}

void Driver::click(const Words& name, Qt::MouseButton button) {
    const QWidget* control = search(name);
    // A tab is taken unless a visible control has the same name; a hidden control gives way to the
    // tab.
    if (const auto [bar, tab] = tabOf(screen(), name); bar && !(control && control->isVisible())) {
        if (!bar->isTabEnabled(tab)) giveUp("The tab " + name + " is disabled");
        return clickAt(*bar, bar->tabRect(tab).center());
    }
    QWidget& target = usable(name);
    // A check box or option reacts only on its mark and caption, so in a wide one the centre could
    // miss. Eight pixels from the left edge hits it.
    clickAt(target, {8, target.height() / 2}, button);
}

void Driver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(screen().focusWidget(), key, modifiers);
    settle();
}

void Driver::keys(const Words& text) {
    // The focus is looked up again for every character, so if one moves the focus, the next goes
    // to the new widget.
    for (const QChar character : text) typeInto(*screen().focusWidget(), character);
    settle();
}

void Driver::type(const Words& box, const Words& text) {
    QWidget& target = usable(box);
    auto* memo = dynamic_cast<MemoBox*>(&target);
    // The click must land on the child that takes the mouse: the viewport of a memo or the line
    // edit inside a compound box. A plain box has neither and is clicked itself.
    QWidget* inner = memo ? memo->viewport() : target.findChild<QLineEdit*>();
    // The box that is left may send the focus elsewhere; a clerk would then click again.
    for (int tries = 0; tries < 2 && !target.hasFocus(); ++tries) clickAt(inner ? *inner : target, {4, 4});
    if (!target.hasFocus()) giveUp(box + " does not take the focus");

    // Serves as the context of the connection, which ends with it on return; the lambda must not
    // run once `movedOn` is gone.
    QObject watcher;
    bool movedOn = false;
    QObject::connect(qApp, &QApplication::focusChanged, &watcher, [&] { movedOn = true; });
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Backspace);
    for (const QChar character : text) {
        // A box may pass the focus on by itself, for example when it is full. The rest of the text
        // and the closing key are then dropped, so that they do not act on a box already left.
        if (!movedOn) typeInto(target, character);
    }
    if (!movedOn) QTest::keyClick(&target, memo ? Qt::Key_Tab : Qt::Key_Return);
    settle();
}

void Driver::pick(const Words& list, const Words& text) {
    QWidget& target = usable(list);
    auto* dropDown = dynamic_cast<QComboBox*>(&target);
    // Moving the focus lets the previous box finish its work before the entries are read.
    target.setFocus(Qt::MouseFocusReason);
    settle();

    const std::vector<std::string> texts = entries(list);
    auto found = std::ranges::find(texts, text.toStdString());
    // An exact match wins over an earlier entry that merely contains the text: for 甲, the list 甲乙,
    // 甲 gives the second.
    if (found == texts.end()) {
        found = std::ranges::find_if(texts,
                                     [&](const std::string& entry) { return Words(entry).contains(text); });
    }
    if (found == texts.end()) giveUp(list + " does not offer " + text);

    QAbstractItemView& view = viewOf(target);
    const QModelIndex entry = view.model()->index(int(found - texts.begin()), 0);
    if (dropDown) {
        dropDown->showPopup();
        view.setCurrentIndex(entry);
        // Return in the popup makes the choice as a user would, so the signals of a user's choice
        // are sent too.
        QTest::keyClick(&view, Qt::Key_Return);
        return settle();
    }
    // `visualRect` is relative to the viewport, so the entry has to be scrolled into view before
    // its position is clicked.
    view.scrollTo(entry);
    clickAt(*view.viewport(), view.visualRect(entry).topLeft() + QPoint(4, 4));
}

void Driver::clickCell(const Words& column, int row) {
    const auto [grid, position] = columnOf(screen(), column);
    const QModelIndex cell = grid->model()->index(row, position);
    // Rows count from 0, and a row outside the model gives an invalid index.
    if (!cell.isValid() || !grid->isEnabled())
        giveUp(column + " has no row " + QString::number(row) + " to click");
    grid->scrollTo(cell);
    clickAt(*grid->viewport(), grid->visualRect(cell).center());
}

void Driver::typeCell(const Words& column, int row, const Words& text) {
    clickCell(column, row);
    // The click opens the cell's editor, which takes the focus. It may close and be deleted at any
    // character, hence the guarded pointer.
    const QPointer<QWidget> editor = screen().focusWidget();
    if (!dynamic_cast<Input*>(editor.data())) giveUp(column + " cannot be edited");
    if (auto* dropDown = dynamic_cast<QComboBox*>(editor.data()); dropDown && !dropDown->isEditable()) {
        dropDown->showPopup();
        dropDown->view()->setCurrentIndex(dropDown->model()->index(dropDown->findText(text), 0));
        QTest::keyClick(dropDown->view(), Qt::Key_Return);
    } else {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        for (const QChar character : text) {
            if (editor && editor->isVisible()) typeInto(*editor, character);
        }
    }
    // Return commits the text, unless the editor has already closed by itself.
    if (editor && editor->isVisible()) QTest::keyClick(editor, Qt::Key_Return);
    settle();
}

std::string Driver::text(const Words& name) const {
    QWidget& found = widget(name);
    if (auto* dropDown = dynamic_cast<ComboBox*>(&found)) return dropDown->text().utf8();
    if (auto* memo = dynamic_cast<MemoBox*>(&found)) return memo->toPlainText().toStdString();
    // Labels, line edits and buttons all have a `text` property. A widget without one gives an
    // empty string.
    return found.property("text").toString().toStdString();
}

std::vector<std::string> Driver::entries(const Words& list) const {
    return textsOf(*viewOf(widget(list)).model(), 0);
}

std::vector<std::string> Driver::cells(const Words& column) const {
    const auto [grid, position] = columnOf(screen(), column);
    return textsOf(*grid->model(), position);
}

bool Driver::isEnabled(const Words& name) const {
    const QWidget* control = search(name);
    // Uses the same precedence as `click`, so the answer is about the tab or control that a click
    // would reach.
    if (const auto [bar, tab] = tabOf(screen(), name); bar && !(control && control->isVisible())) {
        return bar->isTabEnabled(tab);
    }
    return widget(name).isEnabled();
}

bool Driver::isVisible(const Words& name) const {
    return widget(name).isVisible();
}

bool Driver::hasFocus(const Words& name) const {
    const QWidget* focused = screen().focusWidget();
    // The focus often sits on an inner line edit, so a focused descendant counts as well.
    return focused == &widget(name) || widget(name).isAncestorOf(focused);
}

const Document& Driver::printed() const {
    if (desktop.prints.empty()) giveUp("Nothing was printed");
    return desktop.prints.back().document;
}

}  // namespace vurevidi::test
