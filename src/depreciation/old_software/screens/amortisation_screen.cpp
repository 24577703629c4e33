/*
 * Lists the software items, stores the source or years that the clerk gives one, and prints the
 * month's statement from the screen's choices. Fresh rows reach the screen through showItems(),
 * which shows one of the two grids and notes which in atCostShown_; a picked source is ignored
 * while the at-cost grid is up. An edit changes the grid's row first and is then stored from that
 * row. A print run hands back its own items, and these replace the list.
 */
#include "depreciation/old_software/screens/amortisation_screen.h"

#include "common/forms/preview_box.h"
#include "common/forms/with_progress.h"

namespace vurevidi::old_software {

AmortisationScreen::AmortisationScreen(Session& session) : WorkScreen(session, "xa6", "無形資產攤銷作業") {
    addColumns(list_, true);
    addColumns(atCostList_, false);
    atCostList_.hide();
    sources_.setTexts(assignableSources(root()));
    std::vector<Text> months;
    for (int month = 1; month <= monthsPerYear; ++month) months.push_back(Text::zeroLed(month, 2));
    month_.setTexts(months);
    // Has to run before showList() below, so that an item without years is already listed with its
    // 2.
    giveDefaultYears(root());

    setSubtitle("電腦軟體（舊制）");
    const ui::Group sourceCard{"", ui::Column{sources_}};
    sourceCard_ = &sourceCard.box();
    setContent(
        ui::Row{
            ui::Grow{ui::Group{"軟體項目", ui::Column{ui::Row{shown_, ui::Stretch{}, byStartDate_},
                                                      ui::Grow{list_}, ui::Grow{atCostList_}}},
                     3},
            ui::Column{
                sourceCard,
                ui::Group{"提列攤銷年月",
                          ui::Column{ui::Form{2, {year_, month_}}, ui::Form{1, {start_, end_}},
                                     make<Label>("可修改日期").note()}},
                ui::Group{"列印選項", ui::Column{custodial_, byYear_, atCost_, seals_}},
                ui::Group{"", statement_},
                ui::Stretch{},
            },
        },
        {preview_, print_, returnButton()});
    showList();
}

void AmortisationScreen::addColumns(RowGrid<ListedItem>& grid, bool amortised) {
    grid.column("編號", 9, &ListedItem::號);
    grid.column("軟體名稱", 22, &ListedItem::名稱);
    grid.column("使用單位", 12, &ListedItem::使用單位);
    grid.column("啟用日期", 10, &ListedItem::啟用);
    grid.column("經費來源", 14, &ListedItem::源);
    GridColumn& clear =
        grid.column("清除", 4, [amortised](const ListedItem&) { return Text(amortised ? "清除" : ""); });
    grid.column("減損日期", 10, &ListedItem::減日);
    if (!amortised) {
        grid.column("攤銷", 4, [](const ListedItem&) { return Text(); });
        return;
    }
    clear.centred().onClick([this](std::size_t row) { clearSource(row); });
    grid.column("攤銷", 4, &ListedItem::攤, [] { return new NumberBox("", "##"); })
        .masked("##")
        .afterEdit(
            [this](std::size_t row) { storeYears(root(), list_.rows().at(row), list_.rows().at(row).攤); });
}

void AmortisationScreen::showItems(std::vector<ListedItem> items, bool atCost) {
    atCostShown_ = atCost;
    list_.setVisible(!atCost);
    atCostList_.setVisible(atCost);
    (atCost ? atCostList_ : list_).setRows(std::move(items));
}

void AmortisationScreen::showList() {
    showItems(itemList(root(), Shown(shown_.choice()), byStartDate_.isChecked()), false);
}

void AmortisationScreen::showAtCost() {
    showItems(itemList(root(), Shown::All, true), true);
}

/// Successive clicks fill the list downwards.
void AmortisationScreen::assignSource(const Text& source) {
    const auto row = list_.currentRow();
    if (atCostShown_ || !row) return;
    list_.change(*row, [&](ListedItem& item) { item.源 = source; });
    storeSource(root(), list_.rows().at(*row), source);
    // On the last row the selection stays, so a further pick overwrites that same item.
    if (*row + 1 < list_.rowCount()) list_.setCurrentRow(*row + 1);
}

void AmortisationScreen::clearSource(std::size_t row) {
    list_.change(row, [](ListedItem& item) { item.源 = {}; });
    storeSource(root(), list_.rows().at(row), {});
    if (row + 1 < list_.rowCount()) list_.setCurrentRow(row + 1);
}

// Fills both dates with the whole chosen month. Dates changed by hand are overwritten when the
// year box is left or a month is picked again; a year and month that give no period leave them as
// they are.
void AmortisationScreen::derivePeriod() {
    const worksheet::ChosenMonth whole = worksheet::ChosenMonth::of(year_.text(), int(month_.text().toInt()));
    if (whole.period.start.isEmpty()) return;
    start_.setDate(whole.period.start);
    end_.setDate(whole.period.end);
}

void AmortisationScreen::atCostChanged() {
    const bool atCost = atCost_.isChecked();
    for (QWidget* amortisationOnly : std::initializer_list<QWidget*>{
             &shown_, &byStartDate_, sourceCard_, &custodial_, &byYear_, &statement_.option(3)}) {
        amortisationOnly->setVisible(!atCost);
    }
    // Its option has just been hidden, and statementOf() gives no report for the summary at cost,
    // so the choice must not stay behind unseen.
    if (atCost && statement_.choice() == int(Statement::Summary)) statement_.clear();
    showAtCost();
}

void AmortisationScreen::printChosen() {
    // The period comes from the two date boxes, so dates changed by hand count, while the year and
    // month are passed on as entered.
    const StatementRequest request{
        .chosen = {year_.text().trimmed(), int(month_.text().toInt()), {start_.date(), end_.date()}},
        .statement = Statement(statement_.choice()),
        .atCost = atCost_.isChecked(),
        .custodial = custodial_.isChecked(),
        .byYear = byYear_.isChecked(),
        .byStartDate = byStartDate_.isChecked(),
        .seals = seals_.isChecked(),
    };
    if (!request.chosen.isComplete()) return inform("應先設定「提列攤銷年月」!!");
    Printing printing = withProgress(*this, "報表製作中…", [&] { return printStatement(root(), request); });
    // Comes before showItems(): should setting the choice refill the list through showList(), the
    // run's own items still end up on screen.
    if (!request.atCost) shown_.setChoice(int(request.custodial ? Shown::Custodial : Shown::Amortised));
    showItems(std::move(printing.shown), request.atCost);
    // With no statement chosen the run still takes place and refreshes the list; just the report
    // is missing.
    if (printing.report) print(std::move(*printing.report), outputOf(preview_));
}

}  // namespace vurevidi::old_software
