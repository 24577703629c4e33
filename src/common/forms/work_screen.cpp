#include "common/forms/work_screen.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

namespace vurevidi {
namespace {

constexpr int narrowest = 560;

/// Back to front.
std::vector<WorkScreen*>& openScreens() {
    static std::vector<WorkScreen*> screens;
    return screens;
}

/// A screen stands as a window of its own in front of the one behind it.
Qt::WindowFlags inFrontOf(const QWidget* behind) {
    const Qt::WindowFlags titleOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return titleOnly | (behind ? Qt::Dialog : Qt::Window | Qt::WindowMinimizeButtonHint);
}

QWidget* strip(QWidget& screen, const char* name, const ui::Item& content, int padding) {
    auto* frame = new QFrame(&screen);
    frame->setObjectName(name);
    frame->setLayout(content.asLayout());
    frame->layout()->setContentsMargins(14, padding, 14, padding);
    return frame;
}

}  // namespace

void openScreen(Session& session, ScreenFactory factory, Action onReturn) {
    std::unique_ptr<WorkScreen> screen;
    const bool made = attempt(session.desktop, [&] {
        std::optional<Progress> progress;
        if (WorkScreen::front()) progress.emplace(*WorkScreen::front(), "開啟中…");
        screen = factory(session);
    });
    if (!made) {
        if (onReturn) attempt(session.desktop, onReturn);
        return;
    }
    screen->factory_ = std::move(factory);
    screen->onReturn_ = std::move(onReturn);
    // From here on the window deletes itself when it is left.
    screen.release()->present();
}

WorkScreen* WorkScreen::front() {
    return openScreens().empty() ? nullptr : openScreens().back();
}

// The window takes its place before it is built: moving it later would restyle every control in it again.
WorkScreen::WorkScreen(Session& session, const char* name, const Words& caption)
    : Panel(session, front(), inFrontOf(front())) {
    setObjectName(name);
    setCaption(caption);
    // A click beside the controls leaves the current box.
    setFocusPolicy(Qt::ClickFocus);
}

WorkScreen::~WorkScreen() {
    std::erase(openScreens(), this);
}

void WorkScreen::setCaption(const Words& caption) {
    setWindowTitle(caption);
    title_.setText(caption);
}

void WorkScreen::setContent(const ui::Item& content, std::vector<ui::Item> buttons) {
    buttons.insert(buttons.begin(), ui::Grow{ui::Stretch{}, 0});
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(0);
    frame->addWidget(strip(*this, "titleBar", ui::Row{title_, ui::Stretch{}, subtitle_}, 6));
    // The content goes straight into the screen, where its controls already are: a frame of its own would
    // move them all, and moving a control restyles it and everything in it.
    QLayout* body = ui::Column{content}.asLayout();
    body->setContentsMargins(14, 10, 14, 10);
    frame->addLayout(body, 1);
    frame->addWidget(strip(*this, "buttonBar", ui::Row(buttons), 7));
}

Button& WorkScreen::returnButton(const Words& caption) {
    return make<Button>(caption, [this] { returnToMenu(); }).named("回主畫面");
}

Button& WorkScreen::resetButton(const Words& caption) {
    return make<Button>(caption, [this] { reset(); }).named("重新設定");
}

void WorkScreen::present() {
    const QPointer<QWidget> firstFocus = focusWidget();
    WorkScreen* behind = front();
    // A screen is made in front of the one in front (see the constructor); it moves only if that changed.
    if (parentWidget() != behind) setParent(behind, inFrontOf(behind));
    if (behind) setWindowModality(Qt::WindowModal);
    openScreens().push_back(this);

    ensurePolished();
    const QSize wanted = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    resize(wanted.expandedTo({narrowest, 0}).boundedTo(largest));
    centre();

    setFocus();
    show();
    activateWindow();
    if (firstFocus) {
        firstFocus->setFocus();
    } else {
        focus_.advance(true);
    }
}

void WorkScreen::centre() {
    const QRect display = screen()->availableGeometry();
    const QPoint centred = display.center() - rect().center();
    move(std::max(centred.x(), display.left()), std::max(centred.y() - 16, display.top()));
}

void WorkScreen::fitContent() {
    if (!isVisible()) return;
    layout()->activate();
    resize(sizeHint().expandedTo({narrowest, 0}).boundedTo(largest));
    centre();
}

void WorkScreen::dismiss() {
    focus_.stop();
    std::erase(openScreens(), this);
    hide();
    deleteLater();
    if (front()) front()->activateWindow();
}

void WorkScreen::askBeforeLeaving(TypedInput& input, Action save) {
    unsaved_.emplace_back(&input, std::move(save));
}

const Message WorkScreen::unsavedQuestion{"輸入的資料尚未存檔，是否存檔？", Message::Icon::Question,
                                          Message::Buttons::SaveDiscardCancel};

bool WorkScreen::mayLeave() {
    for (const auto& [input, save] : unsaved_) {
        if (!input->any()) continue;
        switch (desktop().show(unsavedQuestion)) {
            case Answer::Yes:
                if (!attempt(desktop(), save) || input->any()) return false;
                break;
            case Answer::No: break;
            default: return false;
        }
    }
    return true;
}

void WorkScreen::returnToMenu() {
    if (!mayLeave()) return;
    focus_.stop();
    attempt(desktop(), [this] { cleanUp(); });
    leaveWithoutCleanUp();
}

void WorkScreen::leaveWithoutCleanUp() {
    dismiss();
    if (const Action back = std::exchange(onReturn_, {})) attempt(desktop(), back);
}

void WorkScreen::reset() {
    dismiss();
    root().closeAll();
    openScreen(session(), factory_, std::exchange(onReturn_, {}));
}

void WorkScreen::closeEvent(QCloseEvent* event) {
    if (!isVisible()) return;
    event->ignore();
    if (front() == this && focus_.leaveCurrent() && front() == this)
        guarded(*this, [this] { closeRequested(); });
}

/// Turns the pages around the focus, or else the outermost ones.
void WorkScreen::turnPage(bool forward) {
    Pages* pages = nullptr;
    for (QWidget* widget = focusWidget(); widget && widget != this && !pages; widget = widget->parentWidget())
        pages = dynamic_cast<Pages*>(widget);
    if (!pages) pages = dynamic_cast<Pages*>(findChild<QTabWidget*>());
    if (pages && focus_.leaveCurrent()) pages->turn(forward);
}

void WorkScreen::keyPressEvent(QKeyEvent* event) {
    // Tab comes this far only together with Ctrl.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return turnPage(event->key() == Qt::Key_Tab);
    // Esc does nothing here: one slip of the finger must not throw an entry away.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return;
    if (auto* button = dynamic_cast<QPushButton*>(focusWidget())) {
        if (!event->isAutoRepeat()) button->click();
    } else {
        focus_.moveOn();
    }
}

bool WorkScreen::focusNextPrevChild(bool next) {
    focus_.advance(next);
    return true;
}

}  // namespace vurevidi
