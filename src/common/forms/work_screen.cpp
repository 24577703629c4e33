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

QWidget* strip(const char* name, const ui::Item& content, int padding) {
    auto* frame = new QFrame;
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

WorkScreen::WorkScreen(Session& session, const char* name, const Words& caption) : Panel(session) {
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
    frame->addWidget(strip("titleBar", ui::Row{title_, ui::Stretch{}, subtitle_}, 6));
    frame->addWidget(strip("content", ui::Column{content}, 10), 1);
    frame->addWidget(strip("buttonBar", ui::Row(buttons), 7));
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
    const Qt::WindowFlags titleOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    setParent(behind, titleOnly | (behind ? Qt::Dialog : Qt::Window | Qt::WindowMinimizeButtonHint));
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
