/*
 * Joins the board and the reports as two tabs around one return button; opening the reports tab
 * resets that page, and leaving can save a half-typed member.
 */
#include "foundation/screens/foundation_screen.h"

namespace vurevidi::foundation {

FoundationScreen::FoundationScreen(Session& session) : WorkScreen(session, "yc5", "財團法人有關報表") {
    setSubtitle(nameOf(WorkArea::General));
    pages_.add("財團法人董事會名冊", ui::Grow{board_});
    pages_.add("財團法人財產相關報表", ui::Grow{reports_}, [this] { reports_.resetPage(); });
    setContent(ui::Grow{pages_}, {back_});
    askBeforeLeaving(board_.typedInput(), [this] { board_.saveUnasked(); });
    back_.setFocus();
}

}  // namespace vurevidi::foundation
