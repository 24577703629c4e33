#include "shell/screens/maintenance/list_pages.h"

#include <algorithm>
#include <utility>

namespace vurevidi::shell {
namespace {

constexpr int markColumn = 1, nameColumn = 2;

template <RowType Row>
TextBox& newBoxFor(std::string_view field) {
    return *new TextBox("", namedFields<Row>({field}).front().width);
}

}  // namespace

VendorPage::VendorPage(Panel& parent) : Panel(parent) {
    grid_.column("", 4, [this](std::size_t row) { return grid_.currentRow() == row ? "→" : ""; }).centred();
    grid_.column("刪除", 4, [this](std::size_t row) { return vendors_.isMarked(row) ? "■" : "□"; }).centred();
    addColumn("廠　商　名　稱", "廠商", 36, false);
    addColumn("連絡電話一", "電一", 15, true);
    addColumn("連絡電話二", "電二", 15, true);
    addColumn("傳真號碼", "傳真", 15, true);
    addColumn("連絡人", "連絡", 12, false);
    grid_.column("INX", 5, [this](std::size_t row) { return vendors_[row].inx; }).centred();
    grid_.onPastLastRow([this] { appendVendor(); });
    connect(grid_.selectionModel(), &QItemSelectionModel::currentRowChanged, &grid_, &Grid::refresh);
    // Only the mouse sets the mark, so that Enter, on its way through the cells, never does.
    connect(&grid_, &Grid::clicked, this, [this](const QModelIndex& cell) {
        if (cell.column() == markColumn) guarded(*this, [&] { toggleMark(cell.row()); });
    });

    Label& note =
        make<Label>(
            "在最後一列按 ↓ 可新增廠商。回主畫面時，新廠商才會編號，標記刪除或沒有名稱的廠商才會移除。")
            .note();
    setContent(ui::Grow{ui::Column{ui::Grow{grid_}, note}});
}

void VendorPage::addColumn(const Words& caption, const std::string& field, int width, bool latin) {
    const auto makeBox = [field, latin] {
        TextBox& box = newBoxFor<Vendor>(field);
        return latin ? &box.latin() : &box;
    };
    const auto store = [this, field](std::size_t row, const Value& value) {
        vendors_.update(row, [&](Vendor& vendor) { setField(vendor, field, value); });
    };
    grid_.column(caption, width, [this, field](std::size_t row) { return fieldValue(vendors_[row], field); })
        .editable(makeBox, store);
}

void VendorPage::prepare() {
    Transaction transaction(root());
    if (vendors_.empty()) vendors_.append({});
    if (fundingSources(root()).empty()) fundingSources(root()).append({});
    transaction.commit();
    grid_.setRowCount(vendors_.size());
    grid_.setCurrentIndex(grid_.model()->index(0, nameColumn));
}

void VendorPage::toggleMark(RowId vendor) {
    vendors_.setMarked(vendor, !vendors_.isMarked(vendor));
    grid_.refresh();
}

void VendorPage::appendVendor() {
    vendors_.append({});
    grid_.setRowCount(vendors_.size());
}

FundingSourcePage::FundingSourcePage(Panel& parent, WorkArea area) : Panel(parent), area_(area) {
    grid_.column("原名稱", 44, &ListedSource::name);
    grid_.column("欲修改名稱", 44, &ListedSource::newName, [] { return &newBoxFor<FundingSource>("補助"); });
    grid_.column("變更", 6, [](const ListedSource&) { return "變更"; })
        .centred()
        .onClick([this](std::size_t row) { rename(row); });
    grid_.column("刪除", 6, [](const ListedSource&) { return "刪除"; })
        .centred()
        .onClick([this](std::size_t row) { remove(row); });

    Label& note =
        make<Label>("變更或刪除時，「" + nameOf(area) + "」已登錄動產的經費來源會一併更改。").note();
    setContent(ui::Grow{ui::Column{ui::Grow{grid_}, note}});
}

void FundingSourcePage::prepare() {
    grid_.setRows(listedSources(root()));
    grid_.setCurrentRow(0);
    typed_.forget();
}

void FundingSourcePage::renameTyped() {
    for (std::size_t row = 0; row < grid_.rowCount(); ++row) {
        if (!grid_.rows()[row].newName.isBlank()) rename(row);
    }
}

void FundingSourcePage::rename(std::size_t row) {
    const ListedSource source = grid_.rows().at(row);
    if (!confirm("確認修改原「" + source.name.trimmed() + "」??")) return;
    renameFundingSource(root(), area_, source.id, source.newName);
    grid_.change(row, [](ListedSource& listed) { listed.name = std::exchange(listed.newName, {}); });
    if (std::ranges::all_of(grid_.rows(),
                            [](const ListedSource& listed) { return listed.newName.isBlank(); }))
        typed_.forget();
}

void FundingSourcePage::remove(std::size_t row) {
    const ListedSource source = grid_.rows().at(row);
    if (!confirm("確認刪除「" + source.name.trimmed() + "」??")) return;
    deleteFundingSource(root(), area_, source.id);
    prepare();
}

}  // namespace vurevidi::shell
