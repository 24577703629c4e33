/*
 * Shows the ledger lines of one item in an editable grid with area and amount totals above it.
 * ItemPage loads lines with showLines() or begins an empty ledger with startLines(), and reads
 * them back when saving. Whenever a cell is left, the panel may price the area or record a funding
 * source, and then saves the entered lines through root(). The totals change only on loading,
 * starting or saving, not while lines are edited.
 */
#include "register/real/screens/ledger_panel.h"

#include "records/lists.h"

namespace vurevidi::real {
namespace {

/// How the ledger of one page differs from the others'.
struct LedgerLook {
    const char *heading, *areaMask, *amountMask;
    const char *areaCaption, *areaTotalMask, *amountCaption;
};

// The rows must stand in the order of Kind's values, because the kind is used as the index; at()
// throws if it lies outside the table.
const LedgerLook& lookOf(Kind kind) {
    static constexpr std::array<LedgerLook, kinds.size()> looks{{
        {"帳務資料", "#,###,###.##", "###,###,###,###", "面積：", "##,###,###.##", "金額："},
        {"帳　務　資　料", "##,###,###.##", "###,###,###", "面積餘額：", "###,###,###.##", "金額餘額："},
        {"帳　務　資　料", "##,###,###.##", "###,###,###,###", "", "##,###,###.##", "金額餘額："},
    }};
    return looks.at(static_cast<std::size_t>(kind));
}

// Zero-based positions in the columns array of addColumns(): date 0, summary 1, area 2, amount 3,
// funding 4. Moving a column there means changing these too.
constexpr int areaColumn = 2, fundingColumn = 4;

NumberBox& totalBox(Panel& panel, const char* caption, Mask mask) {
    return panel.make<NumberBox>(caption, mask).showingZero().sized(mask.width()).readOnly();
}

ComboBox* typableEditor(const std::vector<Text>& texts, std::string_view field) {
    return &(new ComboBox("", texts))->typable(namedFields<LedgerLine>({field}).front().width);
}

}  // namespace

LedgerPanel::LedgerPanel(Panel& parent, const RealTables& tables, Kind kind)
    : Panel(parent),
      tables_(tables),
      kind_(kind),
      areaTotal_(totalBox(*this, lookOf(kind).areaCaption, lookOf(kind).areaTotalMask)),
      amountTotal_(totalBox(*this, lookOf(kind).amountCaption, lookOf(kind).amountMask)) {
    if (kind == Kind::Building) areaTotal_.hide();
    addColumns();
    grid_.onPastLastRow([this] {
        grid_.append({});
        saveEnteredLines(root(), lines());
    });
    connect(grid_.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& left) {
                // The index left is invalid when no cell was current before, and there is then
                // nothing to handle.
                if (left.isValid()) guarded(*this, [&] { cellLeft(left.row(), left.column()); });
            });
    setContent(ui::Column{
        ui::Row{make<Label>(lookOf(kind).heading).heading(), ui::Stretch{}, areaTotal_, amountTotal_},
        ui::Grow{grid_},
    });
}

void LedgerPanel::addColumns() {
    const Mask area = lookOf(kind_).areaMask, amount = lookOf(kind_).amountMask;
    // Reads summaries_ when an editor is made, so editors opened after refreshSummaries() offer
    // the new texts.
    const auto summaryEditor = [this] { return typableEditor(summaries_, "s2"); };
    const auto fundingEditor = [this] { return typableEditor(fundingSourceChoices(root()), "s5"); };
    const std::array columns{
        &grid_.column("登帳日期", 11, &LedgerLine::s1, [] { return new DateBox(""); }),
        &grid_.column("摘　　要", 28, &LedgerLine::s2, summaryEditor),
        &grid_.column("增(減)面積", 13, &LedgerLine::s3, [=] { return new NumberBox("", area); })
             .masked(area),
        &grid_.column("增(減)金額", 15, &LedgerLine::s4, [=] { return new NumberBox("", amount); })
             .masked(amount),
        &grid_.column("經費來源(核准文號)", 28, &LedgerLine::s5, fundingEditor),
        &grid_.column("表單別", 8, &LedgerLine::s6, [] { return new ComboBox("", entryKinds); }).centred(),
    };
    // An edit also ends when the clerk leaves the grid.
    for (int column = 0; column < std::ssize(columns); ++column)
        columns[column]->afterEdit([this, column](std::size_t row) { cellLeft(row, column); });
}

void LedgerPanel::cellLeft(std::size_t row, int column) {
    // Pricing comes before the save below, so the saved lines already hold the computed amount.
    if (column == areaColumn) priceArea();
    if (column == fundingColumn) addFundingSource(root(), lines().at(row).s5);
    saveEnteredLines(root(), lines());
}

void LedgerPanel::priceArea() {
    // Prices only a single line with a positive unit value. With two lines, say, neither amount is
    // touched, and pages that set no price callback skip this altogether.
    if (!unitValue_ || unitValue_() <= 0 || lines().size() != 1) return;
    grid_.change(0, [this](LedgerLine& line) { line.s4 = landValue(line.s3, unitValue_()); });
}

void LedgerPanel::showLines(std::vector<LedgerLine> lines) {
    // The balance is taken before the blank line for the next entry is added. Loaded and entered
    // lines are then saved alike, and the move comes last because it gives the vector away.
    showTotals(balanceOf(lines));
    lines.emplace_back();
    saveLoadedLines(root(), lines);
    saveEnteredLines(root(), lines);
    grid_.setRows(std::move(lines));
}

void LedgerPanel::startLines(Date entryDate) {
    showTotals({});
    grid_.setRows({LedgerLine{.s1 = entryDate}});
    saveEnteredLines(root(), lines());
}

void LedgerPanel::refreshSummaries() {
    // Reads the stored ledger, so a newly typed summary is offered only after the item is saved
    // and this runs again.
    summaries_ = summariesOf(tables_.ledger, kind_);
    saveSummaries(root(), summaries_);
}

void LedgerPanel::showTotals(const Balance& balance) {
    areaTotal_.setNumber(balance.area);
    amountTotal_.setNumber(balance.amount);
}

}  // namespace vurevidi::real
