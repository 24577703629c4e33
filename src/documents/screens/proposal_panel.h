#pragma once

#include <optional>

#include "documents/scrapping/queue.h"
#include "documents/screens/controls.h"

namespace vurevidi::documents {

/// The entry half of the approval screen: finds a holding or a real-property item and queues a part of it.
class ProposalPanel : public Panel {
public:
    /// `onSaved` runs after each change of the queue.
    ProposalPanel(Panel& parent, const Movables& movables, ScrappingQueue& queue, Action onSaved);

    /// After the holdings have changed. What was picked may be gone, so it is dropped.
    void showItemsAnew();

    /// What was typed into the entry of the picked holding and not yet queued.
    TypedInput& typedInput() { return typed_; }
    /// Queues the entry after its question; says what is missing when nothing is picked.
    void saveBeforeLeaving();

private:
    void numberLeft();
    void keywordLeft();
    void pick(const Candidate& candidate);
    void dropPick();
    void serialLeft();
    void quantityLeft();
    void save();

    const Movables& movables_;
    ScrappingQueue& queue_;
    Action onSaved_;
    /// The number whose items are listed, and the one of them that was picked.
    Text listedNumber_;
    std::optional<Candidate> picked_;

    TextBox& number_ = make<TextBox>("編號", 11).upperCase().onLeave([this] { numberLeft(); });
    TextBox& keyword_ = make<TextBox>("關鍵字", 30).onLeave([this] { keywordLeft(); });
    ListBox& found_ = make<ListBox>("", 20, 5).named("關鍵字結果");
    Label& name_ = make<Label>("明細").named("品名").heading();
    RowGrid<Candidate>& candidates_ = make<RowGrid<Candidate>>("", 5);

    TextBox& serials_ = make<TextBox>("序號", 11).readOnly();
    NumberBox& held_ = make<NumberBox>("數量", "##,###").readOnly();
    DateBox& acquired_ = make<DateBox>("購日").readOnly();
    NumberBox& price_ = make<NumberBox>("單價", "#,###,###,###").showingZero().readOnly();
    TextBox& model_ = make<TextBox>("型式", 100).readOnly();
    NumberBox& life_ = make<NumberBox>("年限", "##").readOnly();
    DateBox& due_ = make<DateBox>("可報廢日").readOnly();

    TextBox& serial_ = make<TextBox>("異動序號", 11).latin().onLeave([this] { serialLeft(); });
    NumberBox& quantity_ = make<NumberBox>("異動數量", "#####").onLeave([this] { quantityLeft(); });
    ComboBox& reason_ = make<ComboBox>("報損原因").typable(30);
    ComboBox& opinion_ = make<ComboBox>("處理意見").typable(40);
    Options& kind_ = make<Options>("作業區分", std::vector<Words>{"毀損報廢", "報廢"}).starting(Scrapped);
    // The search boxes only find a holding; these are what a save queues.
    TypedInput& typed_ = *new TypedInput(*this, {&serial_, &quantity_, &reason_, &opinion_});
};

}  // namespace vurevidi::documents
