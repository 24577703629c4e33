/*
 * Screens the holdings that can be scrapped by a given day and lets the user mark each one to be
 * proposed or scrapped. `screenRegister` fills `screened_` and the list of holders, and picking a
 * holder puts that holder's rows into the grid. The marks live only in the grid rows until `save`
 * passes them on. `typed_` follows whether any verdict is still unsaved.
 */
#include "documents/screens/screening_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/forms/with_progress.h"

namespace vurevidi::documents {
namespace {

/// In the order of the basis options.
constexpr std::array holderColumns{&Scrappable::保管, &Scrappable::使用, &Scrappable::地點};

Text markOf(bool ticked) {
    return ticked ? tick : Text();
}

bool isUndecided(const MarkedHolding& row) {
    return row.verdict == Verdict::None;
}

}  // namespace

ScreeningPanel::ScreeningPanel(Panel& parent, Movables& movables, CheckBox& restriction)
    : Panel(parent), movables_(movables), restriction_(restriction) {
    day_.setDate(today());
    holders_.onPick([this](const Choice& name) {
        // Choices count from 1 and the array from 0, so option 2 reads `使用`.
        showHolder(Holder{holderColumns.at(basis_.choice() - 1), name.key});
    });
    addColumns();
    // Run once by hand, so that the button has its caption and the restriction box is off before
    // anything is screened.
    basisChosen();
    setContent(ui::Grow{
        ui::Column{ui::Row{basis_, ui::Stretch{}, day_, screen_},
                   ui::Grow{ui::Row{ui::Grow{holders_}, ui::Grow{grid_, 6}}},
                   ui::Row{barCodes_, make<Button>("列印財產標籤", [this] { printLabels(); }), ui::Stretch{},
                           depositPlace_, make<Button>("呈核 or 報廢存檔", [this] { save(); }).primary()}}});
}

void ScreeningPanel::addColumns() {
    grid_.column("編號-序號", 22, [](const Scrappable& row) {
        // The number is padded to the full item length, so the serials after it start at the same
        // place in each row.
        return row.編號.paddedRight(lengthOf(Level::Item)) + row.序1 + "~" + row.序2;
    });
    grid_.column("品名 / 型式", 32,
                 [](const Scrappable& row) { return row.品名.trimmed() + "(" + row.型式 + ")"; });
    grid_.column("印", 4, [](const MarkedHolding& row) { return markOf(row.labelled); })
        .centred()
        .onClick([this](std::size_t at) {
            grid_.change(at, [](MarkedHolding& row) { row.labelled = !row.labelled; });
        });
    grid_.column("數量", 5, &Scrappable::數量);
    grid_.column("總價", 11, [](const Scrappable& row) { return row.總價.rounded(); });
    grid_.column("可報廢日", 10, &Scrappable::廢日);
    addVerdictColumn("呈核", Verdict::Propose);
    addVerdictColumn("報廢", Verdict::Scrap);
}

// A row holds one verdict, so the two columns exclude each other. On a row marked Propose, a click
// under Scrap changes it to Scrap, and a second click there sets it back to None.
void ScreeningPanel::addVerdictColumn(const Words& caption, Verdict verdict) {
    // Takes the verdict by copy, since the grid uses the lambda long after this method has
    // returned.
    const auto toggle = [verdict](MarkedHolding& row) {
        row.verdict = row.verdict == verdict ? Verdict::None : verdict;
    };
    grid_.column(caption, 4, [verdict](const MarkedHolding& row) { return markOf(row.verdict == verdict); })
        .centred()
        .onClick([this, toggle](std::size_t at) {
            grid_.change(at, toggle);
            // Looks at all rows, not just the clicked one: taking back the last mark leaves
            // nothing to save.
            if (std::ranges::all_of(grid_.rows(), isUndecided)) {
                typed_.forget();
            } else {
                typed_.note();
            }
        });
}

void ScreeningPanel::basisChosen() {
    screen_.setText("依「" + basis_.option(basis_.choice()).text() + "」篩取可報廢項目");
    // These names came from the column of the former basis. The list stays empty until the
    // register is screened again.
    holders_.clear();
    showHolder({});
}

void ScreeningPanel::screenRegister() {
    screened_ = withProgress(*this, "篩選中…", [this] { return screenHoldings(movables_, day_.date()); });
    holders_.setTexts(holdersOf(screened_, holderColumns.at(basis_.choice() - 1)));
    showHolder({});
}

void ScreeningPanel::showHolder(std::optional<Holder> holder) {
    // No holder means an empty grid. Rows are built afresh from `screened_`, so the marks made for
    // the former holder go, and `typed_` is reset with them.
    holder_ = std::move(holder);
    grid_.setRows(holder_ ? holdingsOf(screened_, *holder_) : std::vector<MarkedHolding>());
    typed_.forget();
    // The box is handed in by the owner of the panel. It is ticked and enabled exactly while rows
    // are shown.
    restriction_.setEnabled(grid_.rowCount() > 0);
    restriction_.setChecked(grid_.rowCount() > 0);
}

void ScreeningPanel::save() {
    // Without a mark there is nothing to store, nor to ask about on leaving.
    if (std::ranges::all_of(grid_.rows(), isUndecided)) return typed_.forget();
    if (!confirm("確認正確存檔??")) return;
    saveVerdicts(movables_, queue_, grid_.rows(), day_.date(), depositPlace_.text());
    typed_.forget();
    inform("處理完成!!");
}

void ScreeningPanel::printLabels() {
    if (!holder_) return notify("請先篩取可報廢項目，並點選要列印的財產。");
    Report labels = screeningLabels(movables_, grid_.rows(), barCodes_.isChecked());
    // Without a chosen output the labels are dropped and nothing is printed.
    if (const auto output = askOutput()) print(std::move(labels), *output);
}

}  // namespace vurevidi::documents
