#pragma once

#include "common/forms/forms.h"
#include "register/real/documents/date_range.h"

namespace vurevidi::real {

/// A start date and an end date, or a tick for all dates.
class DateRangeBoxes : public Panel {
public:
    struct Names {
        const char *first, *last, *all;
    };

    DateRangeBoxes(Panel& parent, const Words& allCaption, const Names& names);

    void chooseAll();
    /// A start without an end runs up to today, which the end box then shows.
    DateRange completed();

private:
    DateBox& first_;
    DateBox& last_;
    CheckBox& all_;
};

}  // namespace vurevidi::real
