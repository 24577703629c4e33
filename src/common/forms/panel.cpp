/*
 * Gives screens their message boxes, report output and progress display, and turns exceptions into
 * a stop message. A report is laid out under a progress card and then goes to the preview or the
 * printer. Every progress update that paints ends by letting Qt process events, which keeps the
 * windows alive while the work holds the thread. In a cancellable run an application-wide filter
 * decides which input gets through; otherwise user input waits. Cancelling sets a flag that the
 * work has to look at itself.
 */
#include "common/forms/panel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

#include "common/forms/labels.h"
#include "common/report/document.h"

namespace vurevidi {

using Icon = Message::Icon;
using Buttons = Message::Buttons;

namespace {

/// How long the windows wait for an answer at most while pages are printed.
constexpr qint64 answerMilliseconds = 40;

}  // namespace

// The text of an Error is shown as it stands, while any other standard exception gets a general
// sentence in front. Something thrown that is not a std::exception passes through. The message
// opens after the handler has ended, with the text kept in `failure`.
bool attempt(Desktop& desktop, const Action& work) {
    Words failure;
    try {
        work();
        return true;
    } catch (const Error& error) {
        failure = error.what();
    } catch (const std::exception& unforeseen) {
        failure = std::string("發生未預期的錯誤，這項作業沒有完成。\n") + unforeseen.what();
    }
    desktop.show({failure, Icon::Stop});
    return false;
}

bool Panel::confirm(const Words& question) const {
    return desktop().show({question, Icon::Question, Buttons::OkCancel}) == Answer::Ok;
}

bool Panel::confirmWarily(const Words& question) const {
    return desktop().show({.text = question,
                           .icon = Icon::Question,
                           .buttons = Buttons::OkCancel,
                           .cancelPreselected = true}) == Answer::Ok;
}

std::optional<Output> Panel::askOutput(const Words& question) const {
    switch (desktop().show({question, Icon::Question, Buttons::YesNoCancel})) {
        case Answer::Yes: return Output::Preview;
        case Answer::No: return Output::Printer;
        default: return {};
    }
}

void Panel::inform(const Words& text) const {
    desktop().show({text, Icon::Information});
}

void Panel::warn(const Words& text) const {
    desktop().show({text, Icon::Exclamation});
}

void Panel::refuse(const Words& text) const {
    desktop().show({text, Icon::Stop});
}

void Panel::say(const Words& text, const Words& title) const {
    desktop().show({text, Icon::None, Buttons::Ok, title});
}

bool Panel::print(Report report, Output output) {
    // Once the document is gone.
    const QScopeGuard giveBackMemory(returnFreedMemory);
    // The lambda confines the progress card to the layout work: the card is gone and the cursor
    // restored before a preview or printer dialog opens. The guard stands before the document
    // because locals are destroyed in reverse order.
    const Document document = [&] {
        Progress progress(*this, "報表編排中…");
        return Document(std::move(report), root().pathOf("paper"),
                        [&](std::size_t done, std::size_t total) { progress.step(done, total); });
    }();
    // Printer brings up the dialog, PrinterWithoutDialog asks for none. A preview counts as
    // success whatever is done in it.
    if (output != Output::Preview) return desktop().print(document, output == Output::Printer);
    desktop().preview(document);
    return true;
}

// Call it once per panel, as Qt does not replace a layout that is already set. Without margins,
// nested panels add no space of their own.
void Panel::setContent(const ui::Item& content) {
    setLayout(ui::Column{content}.asLayout());
    layout()->setContentsMargins({});
}

/// While a cancellable work runs, keeps every input from the windows but 取消 and Esc, and keeps them open.
class Progress::InputGate : public QObject {
public:
    explicit InputGate(Progress& progress) : progress_(progress) { qApp->installEventFilter(this); }
    ~InputGate() override { qApp->removeEventFilter(this); }
    InputGate(const InputGate&) = delete;
    InputGate& operator=(const InputGate&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window system's events reach a window before its widgets: the widgets are judged.
        if (!watched->isWidgetType()) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                // Esc just records the wish; the key then falls through and is swallowed like the
                // others, unless 取消 itself has the focus.
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) progress_.isCancelled_ = true;
                [[fallthrough]];
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick: return watched != progress_.cancel_;
            case QEvent::Close:
                // Closing the window of the progress itself asks to cancel; no other window closes meanwhile.
                if (watched == progress_.card_) progress_.isCancelled_ = true;
                // The ignored event tells Qt to leave the window open, and true keeps the window
                // from handling it and accepting after all.
                event->ignore();
                return true;
            default: return false;
        }
    }

private:
    Progress& progress_;
};

Progress::Progress(QWidget& screen, const Words& text)
    : card_(new QFrame(screen.window())), text_(new Label), bar_(new QProgressBar) {
    card_->setObjectName("progress");
    card_->setLayout(ui::Column{*text_, *bar_}.asLayout());
    card_->layout()->setContentsMargins(28, 16, 28, 16);
    card_->setMinimumWidth(320);
    text_->setAlignment(Qt::AlignCenter);
    bar_->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sinceAnswered_.start();
    step(text);
}

// The gate must be in place before the first `step`, because that already processes events, user
// input included. The range from 0 to 0 shows a busy bar until `pages` sets a real total.
Progress::Progress(QWidget* screen, const Words& text, Cancellable)
    : card_(new QFrame(screen ? screen->window() : nullptr)),
      text_(new Label),
      bar_(new QProgressBar),
      cancel_(new QPushButton("取消")) {
    card_->setObjectName("progress");
    if (!screen) {
        card_->setWindowTitle(text);
        card_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    cancel_->setAutoDefault(false);
    QObject::connect(cancel_, &QPushButton::clicked, [this] { isCancelled_ = true; });
    card_->setLayout(ui::Column{*text_, ui::Row{ui::Grow{*bar_}, *cancel_}}.asLayout());
    card_->layout()->setContentsMargins(28, 16, 28, 16);
    card_->setMinimumWidth(420);
    text_->setAlignment(Qt::AlignCenter);
    bar_->setRange(0, 0);
    gate_ = std::make_unique<InputGate>(*this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    sinceAnswered_.start();
    step(text);
}

// Each constructor pushes one override cursor and this pops one, so nested progresses stay
// balanced. Deleting the card deletes the label, bar and button inside it.
Progress::~Progress() {
    QApplication::restoreOverrideCursor();
    delete card_;
}

void Progress::step(const Words& text) {
    text_->setText(text);
    paint();
}

void Progress::step(std::size_t done, std::size_t total) {
    // Whole percents, rounded down: of 1000 rows, 10 to 19 all give 1, so nine of those calls end
    // at the next line. An empty run counts as finished.
    const int percent = total == 0 ? 100 : int(done * 100 / total);
    if (percent == bar_->value()) return;
    // Painting the windows for every percent of a quick run would cost more than a tenth of it.
    if (sinceAnswered_.elapsed() < answerMilliseconds && done < total && !bar_->isHidden()) return;
    bar_->setValue(percent);
    bar_->show();
    paint();
}

bool Progress::pages(int done, int total) {
    if (bar_->maximum() != total) bar_->setRange(0, total);
    bar_->show();
    // Painting the bar for every page would cost more than the pages.
    if (sinceAnswered_.isValid() && sinceAnswered_.elapsed() < answerMilliseconds && done < total)
        return !isCancelled_;
    const QLocale taiwan(QLocale::Chinese, QLocale::Taiwan);
    bar_->setFormat(QString("第 %1 頁，共 %2 頁").arg(taiwan.toString(done), taiwan.toString(total)));
    bar_->setValue(done);
    paint();
    // The flag can change while `paint` processes events, so it is read afterwards. Calls that
    // skip painting may report a cancellation some milliseconds late.
    return !isCancelled_;
}

void Progress::paint() {
    QWidget* window = card_->parentWidget();
    // Behind a hidden window nothing is painted and no events are processed either.
    if (window && !window->isVisible()) return;
    card_->adjustSize();
    // In a window 1000 pixels wide, a card of 420 starts at 499 - 209 = 290. A card without a
    // parent is placed by the window system.
    if (window) card_->move(window->rect().center() - card_->rect().center());
    card_->show();
    answer();
}

void Progress::answer() {
    if (gate_) {
        QApplication::processEvents();
    } else {
        // Excluded input is not lost: Qt keeps it queued and delivers it later.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    sinceAnswered_.restart();
}

}  // namespace vurevidi
