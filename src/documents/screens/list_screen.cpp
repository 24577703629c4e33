/*
 * Turns the report kind, the paging basis and the picked values into one `ListRequest`, then
 * prints the result and saves it as a workbook if asked. The kind decides which options are shown,
 * and the basis decides which values the lists offer. Picked values collect in `chosen_`, which
 * `request` reads only when printing starts.
 */
#include "documents/screens/list_screen.h"

#include <array>
#include <utility>

#include "common/forms/with_progress.h"
#include "documents/lists/list_print.h"
#include "documents/lists/paging.h"
#include "records/lists.h"
#include "records/structure.h"

namespace vurevidi::documents {
namespace {

// Entries for each of the three boxes, with the rest in the last: 65 values of a basis are split
// into 30, 30 and 5, and 65 found by a search into 27, 27 and 11.
constexpr std::size_t valuesPerList = 30, foundValuesPerList = 27;

}  // namespace

ListScreen::ListScreen(Session& session) : WorkScreen(session, "yc1", "列印財產明細標籤") {
    complete(root(), sealNames, {"用印"});
    setSubtitle(nameOf(movables_.area));
    nonConsumables_.setVisible(movables_.area == WorkArea::General);
    keepRoomOf(basis_, withinUnit_, withinCustodian_, withinLocation_, unpaged_, software_, barCodes_,
               withoutBooks_);
    setContent(
        ui::Column{settingsRow(), ui::Grow{ui::Row{ui::Grow{contentGroup(), 3},
                                                   ui::Grow{ui::Group{"報表用印人設定", ui::Grow{seals_}}}}}},
        {preview_, print_, resetButton("清空畫面"), return_});
}

ui::Item ListScreen::settingsRow() {
    const ui::Column subOrders{withinUnit_, withinCustodian_, withinLocation_, unpaged_};
    return ui::Row{ui::Group{"報    表　選　項", ui::Column{kind_, ui::Row{ownTitle_}}},
                   ui::Group{"分  頁  依  據", ui::Row{ui::Column{basis_}, subOrders}},
                   ui::Group{"日期範圍", ui::Column{allDates_, ui::Form{1, {start_, end_}}}},
                   ui::Group{"單價區間", ui::Column{make<Label>("空白表示不限").note(),
                                                    ui::Form{1, {lowestPrice_, highestPrice_}}}},
                   ui::Group{"列印選項", ui::Cells{{{counted_, software_},
                                                    {itemByItem_, barCodes_},
                                                    {toFile_, withoutBooks_},
                                                    {ui::Span{nonConsumables_}}}}}};
}

ui::Item ListScreen::contentGroup() {
    Button& clearChosen = make<Button>("重新設定", [this] {
                              chosen_.clear();
                              values_.setFocus();
                          }).named("Command2");
    values_.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const ui::Row lists{ui::Grow{ui::Captioned{"內 容 選 項", values_}, 3}, ui::Grow{chosen_}};
    return ui::Group{
        "列印內容設定選入",
        ui::Grow{ui::Column{ui::Grow{lists}, ui::Row{search_, ui::Stretch{}, all_, clearChosen}}}};
}

// The order within a page basis, read from the control that belongs to that basis. The choice is
// the index into the array, with None at 0: under Unit, choice 1 gives Custodian and choice 2
// gives Location. A basis without such a control gives None.
PagingBasis ListScreen::subOrder() const {
    using enum PagingBasis;
    constexpr std::array withinUnit{None, Custodian, Location}, withinCustodian{None, Unit, Location};
    switch (basis()) {
        case Unit: return withinUnit.at(withinUnit_.choice());
        case Custodian: return withinCustodian.at(withinCustodian_.choice());
        case Location: return withinLocation_.isChecked() ? Custodian : None;
        default: return None;
    }
}

void ListScreen::kindChosen() {
    // Subsidy labels are always paged by funding source, which is set below, so there is nothing
    // to choose here.
    setAllVisible(kind() != ListKind::SubsidyLabels, basis_, withinUnit_, withinCustodian_, withinLocation_);
    basis_.setEnabled(true);
    ownTitle_.setEnabled(kind() == ListKind::OwnTitle);
    if (kind() == ListKind::OwnTitle) {
        ownTitle_.setText("移交");
        ownTitle_.setFocus();
    }
    // Cleared for every kind, since `request` reads these boxes even while they are hidden. A tick
    // left from the labels would otherwise go along with another report.
    clearAll(barCodes_, withoutBooks_, software_);
    setAllVisible(kind() == ListKind::Labels, barCodes_, withoutBooks_, software_);
    print_.setEnabled(true);
    if (kind() == ListKind::SubsidyLabels) {
        basis_.setChoice(static_cast<int>(PagingBasis::FundingSource));
        // Called here so that the value lists hold the funding sources at once, as if the user had
        // chosen that basis.
        basisChosen();
    }
    // Comes last because it depends on the basis as well as the kind, and the basis may just have
    // changed.
    offerUnpaged();
}

void ListScreen::basisChosen() {
    // The chosen values belong to the former basis and would mean nothing under the new one.
    chosen_.clear();
    search_.setEnabled(true);
    if (basis() == PagingBasis::Unit) withinUnit_.clear();
    values_.setChoices(choicesOf(pagingValues(movables_, basis())), valuesPerList);
    offerUnpaged();
}

// Called whenever the kind or the basis changes, since both decide: there must be a basis, and
// neither sort of label offers the box.
void ListScreen::offerUnpaged() {
    unpaged_.setVisible(basis() != PagingBasis::None && kind() != ListKind::Labels &&
                        kind() != ListKind::SubsidyLabels);
}

// Replaces the offered values with those found under the current basis. What was already chosen
// stays, so several searches can add to one request. A blank box leaves the lists as they are.
void ListScreen::searchLeft() {
    const Text typed = search_.text();
    if (typed.isBlank()) return;
    search_.clear();
    values_.setChoices(choicesOf(searchPagingValues(movables_, basis(), typed)), foundValuesPerList);
}

void ListScreen::valuePicked(const Choice& value) {
    // With all values asked for, single picks have no effect, and `allClicked` has already emptied
    // the chosen list.
    if (all_.isChecked()) return;
    chosen_.add(value);
    print_.setEnabled(true);
}

// Runs on ticking and on unticking, so either way picking starts again from an empty list.
void ListScreen::allClicked() {
    chosen_.clear();
    print_.setEnabled(true);
    unpaged_.setChecked(false);
}

void ListScreen::allDatesClicked() {
    // The dates are emptied as well as disabled, so none stays in view while all dates are asked
    // for.
    clearAll(start_, end_);
    setAllEnabled(!allDates_.isChecked(), start_, end_);
    if (!allDates_.isChecked()) start_.setFocus();
    search_.setEnabled(false);
}

ListRequest ListScreen::request() {
    ListRequest request{.kind = kind(),
                        .ownTitle = ownTitle_.text(),
                        .basis = basis(),
                        .subOrder = subOrder(),
                        .allValues = all_.isChecked(),
                        .lowestPrice = lowestPrice_.number(),
                        .highestPrice = highestPrice_.number(),
                        .withNonConsumables = nonConsumables_.isChecked(),
                        .unpaged = unpaged_.isChecked(),
                        .counted = counted_.isChecked(),
                        .toFile = toFile_.isChecked(),
                        .sealLine = seals_.line(),
                        .itemByItem = itemByItem_.isChecked(),
                        .withSoftware = software_.isChecked(),
                        .barCodes = barCodes_.isChecked(),
                        .withoutBooks = withoutBooks_.isChecked()};
    for (const Choice& value : chosen_.choices()) request.chosenValues.insert(value.key.trimmed());
    // With all dates ticked the period keeps its default. Otherwise an empty end becomes today, in
    // the box too.
    if (!allDates_.isChecked()) request.days = daysOf(start_, end_, today());
    return request;
}

void ListScreen::saveWorkbook(const RowSet& details) {
    const auto file = desktop().pickFileToSave(root().pathOf("明細.xls"), "Excel 活頁簿 (*.xls)");
    // Cancelling the file dialog skips only the workbook; `printList` goes on to the report.
    if (!file) return;
    withProgress(*this, buildingText, [&] { writeListWorkbook(root().files(), *file, details, today()); });
    desktop().beep();
    inform("資料檔轉換完畢!!");
}

void ListScreen::printList() {
    ListPrint result = withProgress(*this, buildingText, [this] { return listPrint(movables_, request()); });
    if (toFile_.isChecked()) saveWorkbook(result.details);
    // There may be no report to print. It is moved out of the result only here, after the workbook
    // has used the details.
    if (result.report) print(std::move(*result.report), outputOf(preview_));
    return_.setFocus();
}

void ListScreen::cleanUp() {
    removeBlankListEntries(root());
}

}  // namespace vurevidi::documents
