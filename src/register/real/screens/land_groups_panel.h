#pragma once

#include "common/forms/forms.h"
#include "register/real/documents/parcel_groups.h"
#include "register/real/screens/date_range_boxes.h"

namespace vurevidi::real {

/// Prints the list or the cards of chosen groups of parcels.
class LandGroupsPanel : public Panel {
public:
    /// The seal box is the screen's.
    LandGroupsPanel(Panel& screen, const RealTables& tables, const CheckBox& withSeals);

private:
    void groupingChosen();
    void printList();
    void printGroupCards();
    ParcelChoice choice() const;

    const RealTables& tables_;
    const CheckBox& withSeals_;

    Options& grouping_;
    ListBox& offered_ = make<ListBox>("", 28, 6).named("List1");
    ListBox& chosen_ = make<ListBox>("", 28, 6).named("List2").tip("沒有選入任何一項時，全部列印");
    DateRangeBoxes& dates_ =
        make<DateRangeBoxes>("全部日期", DateRangeBoxes::Names{"Text1", "Text2", "Check12"});
    CheckBox& preview_ = make<CheckBox>("預覽列印").named("Check11");
};

}  // namespace vurevidi::real
