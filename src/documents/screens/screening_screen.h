/*
 * Holds the screen's boxes, buttons and screening panel as members that are created in the order
 * of their declaration. That order matters: movables_ and restricted_ must exist before
 * screening_, which receives both, and each button must exist before the option boxes that move
 * the focus to it.
 */
#pragma once

#include "documents/screens/screening_panel.h"
#include "records/settings.h"

namespace vurevidi::documents {

/// Prints the handover, scrappable and scrapped lists, above the screening.
class ScreeningScreen : public WorkScreen {
public:
    explicit ScreeningScreen(Session& session);

private:
    void printHandover();
    void printScrappable();
    void printScrapped();
    // Reads the boxes afresh at each call, so a report follows the dates as they stand when it is
    // built.
    Period days() { return daysOf(start_, end_, today()); }
    /// A box that leads on to a button.
    CheckBox& optionOf(Button& button, const Words& caption);

    Movables movables_{root(), currentArea(root())};

    DateBox& start_ = make<DateBox>("開始日期");
    DateBox& end_ = make<DateBox>("結束日期");
    CheckBox& preview_ = make<CheckBox>("是否預覽列印");
    Button& handover_ = make<Button>("首長財產移交清冊", [this] { printHandover(); });
    Button& scrappable_ = make<Button>("可報廢財產清冊", [this] { printScrappable(); });
    Button& scrapped_ = make<Button>("已報廢財產清冊", [this] { printScrapped(); });
    CheckBox& withBooks_ = optionOf(scrappable_, "含圖書");
    CheckBox& unpaged_ = optionOf(scrappable_, "不分頁");
    CheckBox& byCustodian_ = optionOf(scrapped_, "依「保管人」分頁");
    CheckBox& asWorkbook_ = optionOf(scrapped_, "Excel");
    CheckBox& restricted_ = optionOf(scrapped_, "指定如下表列");
    ScreeningPanel& screening_ = make<ScreeningPanel>(movables_, restricted_);
};

}  // namespace vurevidi::documents
