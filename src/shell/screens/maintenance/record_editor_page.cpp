#include "shell/screens/maintenance/record_editor_page.h"

#include <algorithm>
#include <string>

namespace vurevidi::shell {
RecordEditorPage::RecordEditorPage(Panel& parent, WorkArea area) : Panel(parent), tables_(root(), area) {
    const auto numberAndSerial = [this](std::size_t row) {
        const Holding& holding = tables_.holdings[listed_.at(row)];
        return holding.編號 + " " + holding.序1;
    };
    list_.column("財產編號", 18, numberAndSerial).onClick([this](std::size_t row) {
        select(listed_.at(row));
    });
    list_.setFixedWidth(list_.sizeHint().width());

    const ui::Item holdingFields = basics();
    setContent(ui::Grow{ui::Row{
        ui::Column{searchBy_, sought_.sized(20), ui::Grow{list_}, count_},
        ui::Grow{ui::Column{ui::Grow{holdingFields},
                            ui::Row{ui::Grow{increaseVoucher(), 2}, ui::Grow{reductionVoucher(), 3},
                                    ui::Grow{valueChangeVoucher(), 3}}}},
    }});
    list({});
}

ui::Item RecordEditorPage::basics() {
    return ui::Group{
        "基  本  資  料",
        ui::Form{
            4,
            {
                ui::Span{ui::Row{ui::Grow{itemName_},
                                 batch_.text("", &Batch::編號).readOnly().sized(13).named("propertyNumber")},
                         2},
                batch_.number("編號", &Batch::inx, Mask(10, 0, false)),
                ui::Row{holding_.text("序號", &Holding::序1).latin(),
                        holding_.text("-", &Holding::序2).latin()},
                ui::Span{ui::Row{batch_.text("廠牌型式", &Batch::廠牌),
                                 batch_.text("", &Batch::型式).named("型式")},
                         2},
                holding_.number("數量", &Holding::數量, "###,###,###"),
                batch_.number("單價", &Batch::單價, "###,###,###.##"),
                holding_.text("使用", &Holding::使用),
                holding_.text("保管", &Holding::保管),
                holding_.text("地點", &Holding::地點),
                holding_.text("原保管人", &Holding::原保),
                ui::Span{batch_.text("經費來源", &Batch::補助), 2},
                holding_.text("來源", &Holding::來源),
                batch_.number("補助單價", &Batch::補單, "###,###,###.##"),
                batch_.date("新品日期", &Batch::購日),
                batch_.number("年限", &Batch::年限).sized(4),
                holding_.date("移動日期", &Holding::移日),
                holding_.text("移動單號", &Holding::移號).latin(),
                ui::Span{batch_.text("備註", &Batch::註)},
                ui::Span{
                    ui::Row{ui::Grow{holding_.memo("", &Holding::memo, 2).named("memo")},
                            make<Button>("本筆刪除", [this] { deleteSelectedHolding(); }).passedByEnter()}},
            }}};
}

ui::Item RecordEditorPage::increaseVoucher() {
    return ui::Group{"增  加  單", ui::Form{1,
                                            {
                                                batch_.date("入帳日期", &Batch::新日),
                                                batch_.text("原因", &Batch::新因),
                                                batch_.text("單號", &Batch::新號).latin(),
                                                batch_.text("會計科目", &Batch::新會計),
                                                batch_.text("傳票用字", &Batch::新傳字),
                                                batch_.text("傳票用號", &Batch::新傳號).latin(),
                                            }}};
}

ui::Item RecordEditorPage::reductionVoucher() {
    Button& remove =
        make<Button>("減損刪除", [this] { deleteShown(reduction_, "確認刪除本筆減損??"); }).passedByEnter();
    return ui::Group{"減  損  單",
                     ui::Column{ui::Form{2,
                                         {
                                             reduction_.date("日期", &Reduction::減日),
                                             reduction_.text("單號", &Reduction::減號).latin(),
                                             reduction_.text("傳票", &Reduction::減傳字),
                                             reduction_.text("票號", &Reduction::減傳號).latin(),
                                             reduction_.text("原因", &Reduction::減因),
                                             reduction_.text("減損", &Reduction::減損),
                                             ui::Span{reduction_.text("核准", &Reduction::減核)},
                                             reduction_.text("存放", &Reduction::地點),
                                             reduction_.number("單價", &Reduction::單價, "###,###,###.#####"),
                                         }},
                                ui::Row{ui::Stretch{}, remove}}};
}

ui::Item RecordEditorPage::valueChangeVoucher() {
    Button& next = make<Button>("次筆", [this] { showNextValueChange(); });
    Button& remove =
        make<Button>("增減刪除", [this] { deleteShown(valueChange_, "確認刪除本筆增減??"); }).passedByEnter();
    return ui::Group{
        "增  減  值  單",
        ui::Column{
            ui::Form{
                2,
                {
                    valueChange_.date("日期", &ValueChange::增日),
                    valueChange_.text("單號", &ValueChange::增號).latin(),
                    valueChange_.text("傳票", &ValueChange::增傳字),
                    valueChange_.text("票號", &ValueChange::增傳號).latin(),
                    ui::Span{valueChange_.text("原因", &ValueChange::增因)},
                    ui::Span{valueChange_.text("核准", &ValueChange::減核)},
                    ui::Span{valueChange_.number("單價", &ValueChange::增單, "###,###,###.#####").sized(18)},
                }},
            ui::Row{"筆數：", valueChangeCount_, ui::Stretch{}, next, remove}}};
}

void RecordEditorPage::prepare() {
    sought_.setFocus();
    sought_.clear();
    searchBy_.setChoice(static_cast<int>(SearchBy::NumberStart));
    list(findHoldings(tables_.holdings, SearchBy::NumberStart, {}));
}

void RecordEditorPage::search() {
    list(findHoldings(tables_.holdings, static_cast<SearchBy>(searchBy_.choice()), sought_.text()));
}

void RecordEditorPage::list(std::vector<RowId> holdings) {
    constexpr std::size_t countPositions = 5;
    // Leaving the search box by a click on the list must not move the row from under the mouse.
    if (holdings == listed_) {
        list_.clearSelection();
        list_.refresh();
    } else {
        listed_ = std::move(holdings);
        list_.setRowCount(listed_.size());
    }
    count_.setText("既有資料筆數：" + Text::rightAligned(listed_.size(), countPositions));
    select(std::nullopt);
}

void RecordEditorPage::select(std::optional<RowId> holding) {
    constexpr std::size_t countPositions = 2;
    const HoldingRecords records = holding ? recordsOf(tables_, *holding) : HoldingRecords();
    valueChanges_ = records.valueChanges;
    holding_.select(holding);
    batch_.select(records.batch);
    reduction_.select(records.reduction);
    valueChange_.select(valueChanges_.empty() ? std::nullopt : std::optional(valueChanges_.front()));
    itemName_.setText(records.itemName);
    valueChangeCount_.setText(holding ? Text::rightAligned(valueChanges_.size(), countPositions) : Text());
}

void RecordEditorPage::showNextValueChange() {
    if (!valueChange_.row()) return;
    std::ranges::rotate(valueChanges_, valueChanges_.begin() + 1);
    valueChange_.select(valueChanges_.front());
}

void RecordEditorPage::deleteSelectedHolding() {
    if (!holding_.row() || !confirm("確認刪除本筆資料??")) return;
    deleteHolding(tables_, *holding_.row());
    search();
}

template <RowType Row>
void RecordEditorPage::deleteShown(BoundForm<Row>& form, const Words& question) {
    if (!form.row() || !confirm(question)) return;
    form.remove();
    select(holding_.row());
}

}  // namespace vurevidi::shell
