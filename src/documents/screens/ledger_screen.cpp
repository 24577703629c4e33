/*
 * Gathers catalogue items and prints ledger cards or the detail list for them. A category fills
 * the class list, and a class or a keyword fills the item list; items move from there, or straight
 * from a typed number, into `selected_`. The print button passes the keys of `selected_` to
 * `printReport`, while `printAll` passes an empty selection after a question.
 */
#include "documents/screens/ledger_screen.h"

#include <utility>

#include "common/forms/with_progress.h"
#include "documents/ledger/ledger.h"

namespace vurevidi::documents {
namespace {

constexpr int firstCategory = 3, nonConsumablesOption = 4;
constexpr std::size_t entriesInFirstList = 27;
constexpr int noticeMilliseconds = 2000;

// The key is the trimmed code, so a pick handler gets it without the padding it may have in the
// catalogue.
std::vector<Choice> withCodes(const CatalogueItems& items) {
    std::vector<Choice> choices;
    for (const CatalogueItem& item : items)
        choices.push_back({item.編號.trimmed() + "　" + item.品名, item.編號.trimmed()});
    return choices;
}

}  // namespace

LedgerScreen::LedgerScreen(Session& session) : WorkScreen(session, "yb5", "財產明細分類報表") {
    setSubtitle(nameOf(movables_.area));
    category_.option(nonConsumablesOption).setVisible(movables_.area == WorkArea::NonConsumables);
    keepRoomOf(depreciation_);

    const ui::Group choice{
        "選擇財產",
        ui::Column{ui::Row{category_}, ui::Grow{ui::Row{ui::Grow{classes_, 5}, ui::Grow{items_, 6}}},
                   ui::Row{keyword_, number_, ui::Stretch{}, selectAll_}}};
    const ui::Group options{"列印設定",
                            ui::Form{1,
                                     {report_, ui::Row{start_, end_},
                                      ui::Captioned{"內容", ui::Row{byUnit_, withoutReduced_, depreciation_}},
                                      ui::Captioned{"另存", toFile_}}}};
    setContent(
        ui::Column{
            ui::Grow{ui::Row{ui::Grow{choice, 5}, ui::Grow{ui::Group{"待列印", ui::Grow{selection_}}, 4}}},
            ui::Row{ui::Grow{options, 5}, ui::Grow{ui::Group{"明細清冊用印設定", seals_}, 4}}},
        {preview_, print_, make<Button>("全部列印", [this] { printAll(); }), resetButton(), returnButton()});
}

void LedgerScreen::categoryChosen() {
    // Choices count from 1, so option 1 asks for category 3 and option 4 for category 6.
    classes_.setChoices(withCodes(acquiredClasses(movables_, firstCategory + category_.choice() - 1)));
    showItems({});
    // Must follow `showItems`, which enables the button even for an empty list.
    selectAll_.setEnabled(false);
}

void LedgerScreen::classPicked(const Text& code) {
    showItems(acquiredItemsUnder(movables_, code));
}

void LedgerScreen::showItems(CatalogueItems items) {
    // Stored in the same order as the entries of `items_`, because a pick is looked up here by its
    // row.
    listedItems_ = std::move(items);
    items_.setChoices(withCodes(listedItems_));
    selectAll_.setEnabled(true);
}

void LedgerScreen::keywordLeft() {
    if (!keyword_.text().isBlank()) showItems(acquiredItemsNamed(movables_, keyword_.text()));
}

void LedgerScreen::numberLeft() {
    const Text code = number_.text().trimmed();
    // Emptied before the lookup, so the box is ready for the next number whether or not this one
    // is found.
    number_.clear();
    if (code.isBlank()) return;
    const std::optional<CatalogueItem> entry = acquiredEntry(movables_, code);
    if (!entry) return notify("無本編號財產", noticeMilliseconds);
    select({*entry});
}

// Adds to what was chosen before, so items of several classes can be printed together. The whole
// list is then laid out again: of 30 items, 27 stand in the first box and 3 in the second.
void LedgerScreen::select(const CatalogueItems& items) {
    for (const CatalogueItem& item : items) selected_.push_back({item.品名, item.編號});
    selection_.setChoices(selected_, entriesInFirstList);
    print_.setEnabled(true);
}

void LedgerScreen::reportChosen() {
    const bool isList = report_.choice() == DetailList;
    depreciation_.setVisible(!isList);
    if (isList) {
        seals_.showNames();
    } else {
        seals_.hideNames();
    }
}

void LedgerScreen::printAll() {
    if (confirm("確認列印全部「明細報表」??")) printReport(Selection());
}

void LedgerScreen::printReport(const Selection& numbers) {
    // Without a start date the period has no start, and the end is taken as it stands, even when
    // empty. With one, `daysOf` turns an empty end into today and shows that in the box.
    const LedgerRequest request{
        .numbers = numbers,
        .byUnit = byUnit_.isChecked(),
        .withoutReduced = withoutReduced_.isChecked(),
        .withDepreciation = depreciation_.isChecked(),
        .days = start_.date().isEmpty() ? Period{.end = end_.date()} : daysOf(start_, end_, today())};
    const LedgerPrint result = withProgress(*this, buildingText, [&] {
        return report_.choice() == DetailList ? ledgerDetailList(movables_, request, seals_.line())
                                              : ledgerCards(movables_, request);
    });
    print(result.report, outputOf(preview_));
    if (!toFile_.isChecked()) return;
    // Written from the details that came with the printed report, so the register is not read
    // again for the file.
    withProgress(*this, buildingText, [&] { writeLedgerWorkbook(root(), result.details); });
    inform("「明細帳檔案」匯至 明細帳.XLS!!");
}

}  // namespace vurevidi::documents
