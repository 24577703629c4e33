/*
 * Declares the ledger screen, whose controls are references that `make` returns while the members
 * are initialised, so they all exist when the constructor body lays them out. Their handlers are
 * small lambdas that lead to the private methods. These share two lists: `listedItems_`, what can
 * be picked now, and `selected_`, what will be printed.
 */
#pragma once

#include <vector>

#include "documents/ledger/acquired_items.h"
#include "documents/screens/controls.h"
#include "documents/screens/seal_panel.h"
#include "documents/selection.h"
#include "records/settings.h"

namespace vurevidi::documents {

/// Prints the detail ledger cards or the detail list, of everything or of chosen catalogue items.
class LedgerScreen : public WorkScreen {
public:
    explicit LedgerScreen(Session& session);

private:
    // Compared with the choice of `report_`, so the values must follow the order of its captions,
    // counted from 1.
    enum ReportChoice { LedgerCards = 1, DetailList };

    void categoryChosen();
    void classPicked(const Text& code);
    void showItems(CatalogueItems items);
    void keywordLeft();
    void numberLeft();
    void select(const CatalogueItems& items);
    void reportChosen();
    void printAll();
    void printReport(const Selection& numbers);

    Movables movables_{root(), currentArea(root())};
    CatalogueItems listedItems_;
    std::vector<Choice> selected_;

    Options& category_ =
        make<Options>("類", std::vector<Words>{"機械及設備", "交通及運輸設備", "什項設備", "非消耗品"})
            .onChoose([this] { categoryChosen(); });
    TextBox& keyword_ = make<TextBox>("關鍵字", 30).sized(18).onLeave([this] { keywordLeft(); });
    TextBox& number_ = make<TextBox>("輸入編號", 11).upperCase().sized(13).onLeave([this] { numberLeft(); });
    ListBox& classes_ =
        make<ListBox>("目", 28, 11).onPick([this](const Choice& code) { classPicked(code.key); });
    // Goes by row rather than by key, because `select` needs the whole catalogue item. `at` throws
    // if the row has no counterpart in `listedItems_`.
    ListBox& items_ = make<ListBox>("財產名稱", 34, 11).onPick([this](const Choice&) {
        select({listedItems_.at(items_.position().value())});
    });
    Button& selectAll_ = make<Button>("全部選入", [this] { select(listedItems_); }).disabled();
    ListColumns& selection_ = make<ListColumns>(std::vector{"待列印1", "待列印2"}, 18, 11);

    Options& report_ = make<Options>("報表選項：", std::vector<Words>{"明細分類帳卡", "財產明細清冊"})
                           .starting(LedgerCards)
                           .onChoose([this] { reportChosen(); });
    DateBox& start_ = make<DateBox>("開始日期");
    DateBox& end_ = make<DateBox>("結束日期");
    CheckBox& byUnit_ = make<CheckBox>("單位分頁");
    CheckBox& withoutReduced_ = make<CheckBox>("不顯示已報廢");
    CheckBox& depreciation_ = make<CheckBox>("折舊").tip("加印算至結束日期的折舊");
    CheckBox& toFile_ = make<CheckBox>("檔案").tip("列印後另存為 明細帳.xls");
    SealPanel& seals_ = make<SealPanel>(SealPanel::Style{11, "List5", "用  印  人  選  項"});

    CheckBox& preview_ = make<CheckBox>("預覽");
    // The keys are read at the click, so everything selected up to then is included. The button
    // stays disabled until `select` has run.
    Button& print_ =
        make<Button>("開始列印", [this] { printReport(Selection(keysOf(selected_))); }).primary().disabled();
};

}  // namespace vurevidi::documents
