/*
 * Lays out the report choices above the screening panel and prints three lists drawn from the same
 * movables_. Each print method reads the dates and option boxes when its button is clicked, builds
 * its list inside withProgress, and passes the result to print with the output chosen by the
 * preview box. The panel shares movables_ with the reports and supplies the holder that can narrow
 * the scrappable list.
 */
#include "documents/screens/screening_screen.h"

#include "common/forms/with_progress.h"
#include "documents/handover_list.h"
#include "documents/scrapping/scrapped_list.h"

namespace vurevidi::documents {
namespace {

/// Wide enough for every column of the screening.
constexpr QSize windowSize{1200, 670};

}  // namespace

ScreeningScreen::ScreeningScreen(Session& session) : WorkScreen(session, "yc2", "特殊報表、報廢篩選") {
    setSubtitle(nameOf(movables_.area));
    const ui::Group range{"設定日期範圍", ui::Form{1, {ui::Row{start_}, ui::Row{end_}, preview_}}};
    const ui::Cells reports{{{handover_, make<Label>("各編號財產的上期結存、本期增減與本期結存").note()},
                             {scrappable_, ui::Row{withBooks_, unpaged_, restricted_}},
                             {scrapped_, ui::Row{byCustodian_, asWorkbook_}}}};
    setContent(
        ui::Column{ui::Row{range, ui::Grow{ui::Group{"列 印 報 表 選 擇", ui::Row{reports, ui::Stretch{}}}}},
                   ui::Grow{ui::Group{"篩選選項", ui::Grow{screening_}}}},
        {returnButton()});
    resize(windowSize);
    // The unsaved input is the panel's marks alone, so leaving the screen is tied to the panel's
    // save; the report dates and options are not part of it.
    askBeforeLeaving(screening_.typedInput(), [this] { screening_.save(); });
}

CheckBox& ScreeningScreen::optionOf(Button& button, const Words& caption) {
    return make<CheckBox>(caption).onClick([&button] { button.setFocus(); });
}

void ScreeningScreen::printHandover() {
    print(withProgress(*this, buildingText, [this] { return handoverList(movables_, days()); }),
          outputOf(preview_));
}

void ScreeningScreen::printScrappable() {
    // Takes only the end of the period. A ticked restriction with no holder in the panel yields
    // nullopt, the same request as an unticked box.
    const ScrappableListRequest request{.day = days().end,
                                        .withBooks = withBooks_.isChecked(),
                                        .unpaged = unpaged_.isChecked(),
                                        .only = restricted_.isChecked() ? screening_.holder() : std::nullopt};
    print(withProgress(*this, buildingText, [&] { return scrappableList(movables_, request); }),
          outputOf(preview_));
}

void ScreeningScreen::printScrapped() {
    // This path returns before print, so neither the preview box nor the paging by custodian is
    // read for a workbook.
    if (asWorkbook_.isChecked()) {
        withProgress(*this, buildingText,
                     [this] { desktop().showWorkbook(excel_已(movables_, days()), "已報廢清冊"); });
        return say("處理完畢", "注意");
    }
    print(withProgress(*this, buildingText,
                       [this] { return scrappedList(movables_, days(), byCustodian_.isChecked()); }),
          outputOf(preview_));
}

}  // namespace vurevidi::documents
