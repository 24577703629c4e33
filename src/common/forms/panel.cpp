#include "common/forms/panel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QProgressBar>

#include "common/forms/labels.h"
#include "common/report/document.h"

namespace vurevidi {

using Icon = Message::Icon;
using Buttons = Message::Buttons;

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
    const Document document = [&] {
        const Progress progress(*this, "報表編排中…");
        return Document(std::move(report), root().pathOf("paper"));
    }();
    if (output != Output::Preview) return desktop().print(document, output == Output::Printer);
    desktop().preview(document);
    return true;
}

void Panel::setContent(const ui::Item& content) {
    setLayout(ui::Column{content}.asLayout());
    layout()->setContentsMargins({});
}

Progress::Progress(QWidget& screen, const Words& text)
    : card_(new QFrame(screen.window())), text_(new Label), bar_(new QProgressBar) {
    card_->setObjectName("progress");
    card_->setLayout(ui::Column{*text_, *bar_}.asLayout());
    card_->layout()->setContentsMargins(28, 16, 28, 16);
    card_->setMinimumWidth(320);
    text_->setAlignment(Qt::AlignCenter);
    bar_->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    step(text);
}

Progress::~Progress() {
    QApplication::restoreOverrideCursor();
    delete card_;
}

void Progress::step(const Words& text) {
    text_->setText(text);
    paint();
}

void Progress::step(std::size_t done, std::size_t total) {
    const int percent = total == 0 ? 100 : int(done * 100 / total);
    if (percent == bar_->value()) return;
    bar_->setValue(percent);
    bar_->show();
    paint();
}

void Progress::paint() {
    if (!card_->parentWidget()->isVisible()) return;
    card_->adjustSize();
    card_->move(card_->parentWidget()->rect().center() - card_->rect().center());
    card_->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vurevidi
