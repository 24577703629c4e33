/*
 * Replaces one holder by another across the items. Choosing the kind of holder fills both name
 * lists and enables the inputs, picking the present holder offers the units, and applying changes
 * the table and starts over.
 */
#include "register/old_software/screens/batch_change.h"

namespace vurevidi::old_software {

BatchChange::BatchChange(Panel& parent) : Panel(parent) {
    setContent(ui::Group{
        "批次變更", ui::Column{holder_, ui::Form{1, {from_, to_, unit_}}, ui::Row{ui::Stretch{}, apply_}}});
}

void BatchChange::chooseHolder() {
    const std::vector<Text> holders = holdersOf(softwareItems(root()), holder());
    clearAll(from_, to_, unit_);
    from_.setTexts(holders);
    to_.setTexts(holders);
    // Units depend on the present holder, so there are none to offer until one is picked.
    unit_.setTexts({});
    setAllEnabled(true, from_, to_, unit_, apply_);
    typed_.forget();
}

void BatchChange::offerUnits() {
    // Only the field, the present holder and the narrowing field matter here, so the successor is
    // left blank.
    unit_.setTexts(narrowingValues(softwareItems(root()), holderChange(holder(), from_.text(), {})));
    unit_.clear();
}

void BatchChange::apply() {
    if (!confirm("確認如上變更??")) return;
    shell::changeCustody(softwareItems(root()),
                         holderChange(holder(), from_.text(), to_.text(), unit_.text()));
    inform("變更完成!!");
    // The lists are offered afresh, since they have just changed.
    chooseHolder();
}

}  // namespace vurevidi::old_software
