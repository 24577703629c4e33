/*
 * Builds a bar of four buttons that step through records, followed by the caller's own items, and
 * ties its visibility to a page. The constructor hides the bar and installs it as an event filter
 * on that page; later shows and hides of the page then switch the bar.
 */
#include "common/forms/page_buttons.h"

#include <QEvent>
#include <QStyle>
#include <tuple>
#include <vector>

#include "common/forms/buttons.h"

namespace vurevidi {

PageButtons::PageButtons(Panel& page) : Panel(page) {
    hide();
    page.installEventFilter(this);
}

void PageButtons::layOut(const std::function<void(Step)>& step, const std::vector<ui::Item>& others) {
    std::vector<ui::Item> buttons;
    for (const auto& [to, name, icon] : {std::tuple(Step::First, "第一筆", QStyle::SP_MediaSkipBackward),
                                         {Step::Previous, "上一筆", QStyle::SP_MediaSeekBackward},
                                         {Step::Next, "下一筆", QStyle::SP_MediaSeekForward},
                                         {Step::Last, "最末筆", QStyle::SP_MediaSkipForward}}) {
        Button& button = make<Button>("", [step, to] { step(to); }).tip(name).passedByEnter();
        button.setAccessibleName(name);
        button.setIcon(style()->standardIcon(icon));
        // Holding the button down keeps stepping.
        button.setAutoRepeat(true);
        // As high as the buttons with a caption.
        button.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        buttons.push_back(button);
    }
    buttons.push_back(ui::Stretch{});
    buttons.insert(buttons.end(), others.begin(), others.end());
    setContent(ui::Grow{ui::Row(buttons)});
}

bool PageButtons::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // Spontaneous events come from the window system, as when the window is minimised; the bar
        // keeps its state through them.
        if (!event->spontaneous()) setVisible(event->type() == QEvent::Show);
    }
    // The page still gets its own event.
    return false;
}

}  // namespace vurevidi
