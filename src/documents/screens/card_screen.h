/*
 * Declares the card screen, whose controls hold the clerk's choices until printCards reads them.
 * Choosing a holder refills the name lists, picking a name adds it to the selection, and the print
 * button follows whether there is something to print.
 */
#pragma once

#include "documents/screens/controls.h"
#include "records/settings.h"

namespace vurevidi::documents {

/// Prints the cards of all holdings, or of chosen using units or custodians.
class CardScreen : public WorkScreen {
public:
    explicit CardScreen(Session& session);

private:
    // Values start at 1 and follow the order of the captions given to the option groups below: 保管人
    // is the second caption and Custodian is 2. Reordering one side means reordering the other.
    enum HolderChoice { UsingUnit = 1, Custodian };
    enum PagingChoice { ByCustodian = 1, ByItem };

    Text Holding::*holder() const;
    void holderChosen();
    void namePicked(const Choice& name);
    void allClicked();
    void clearSelection();
    void clearChoices();
    void printCards();

    // Declared first, so the holdings are there when the constructor fills the name lists.
    Movables movables_{root(), currentArea(root())};

    /// In the order of `CardKind`.
    Options& kind_ = make<Options>("", std::vector<Words>{"分戶(丙式)卡", "保管(丁式)卡", "甲式財產卡"}, 1)
                         .named("報表選項");
    Options& holder_ =
        make<Options>("選項", std::vector<Words>{"使用單位", "保管人"}).starting(UsingUnit).onChoose([this] {
            holderChosen();
        });
    Options& paging_ =
        make<Options>("分頁", std::vector<Words>{"依保管人", "依財產項目"}).starting(ByCustodian);
    DateBox& start_ = make<DateBox>("開始");
    DateBox& end_ = make<DateBox>("結束");
    CheckBox& seals_ = make<CheckBox>("用印");
    CheckBox& withReduced_ = make<CheckBox>("含報廢").tip("已減損的財產也印甲式財產卡");
    CheckBox& pageNumbers_ = make<CheckBox>("加印頁碼");

    ListColumns& names_ = make<ListColumns>(std::vector{"單位選項1", "單位選項2", "單位選項3"}, 16, 16)
                              .onPick([this](const Choice& name) { namePicked(name); });
    ListBox& selected_ = make<ListBox>("", 16).named("已選入單位");
    CheckBox& all_ = make<CheckBox>("全部列印").onClick([this] { allClicked(); });

    CheckBox& preview_ = make<CheckBox>("預覽列印");
    // Starts disabled, since nothing is selected yet; namePicked or ticking the "all" box enables
    // it.
    Button& print_ = make<Button>("開始列印", [this] { printCards(); }).primary().disabled();
};

}  // namespace vurevidi::documents
