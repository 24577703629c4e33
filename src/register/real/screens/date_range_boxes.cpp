#include "register/real/screens/date_range_boxes.h"

namespace vurevidi::real {

DateRangeBoxes::DateRangeBoxes(Panel& parent, const Words& allCaption, const Names& names)
    : Panel(parent),
      first_(make<DateBox>("開始日期").named(names.first)),
      last_(make<DateBox>("結束日期").named(names.last)),
      all_(make<CheckBox>(allCaption).named(names.all)) {
    first_.onLeave([this] { all_.setChecked(false); });
    all_.onClick([this] {
        if (all_.isChecked()) chooseAll();
    });
    setContent(ui::Form{1, {first_, last_, all_}});
}

void DateRangeBoxes::chooseAll() {
    all_.setChecked(true);
    clearAll(first_, last_);
}

DateRange DateRangeBoxes::completed() {
    if (!first_.date().isEmpty() && last_.date().isEmpty()) last_.setDate(today());
    return {first_.date(), last_.date(), all_.isChecked()};
}

}  // namespace vurevidi::real
