#pragma once

#include <optional>
#include <vector>

#include "documents/scrapping/screening.h"
#include "documents/screens/controls.h"

namespace vurevidi::documents {

/// Screens the holdings whose life has run out, and proposes, scraps or labels those that the clerk marks.
class ScreeningPanel : public Panel {
public:
    /// `restriction` is the screen's box that limits the scrappable list to the holder in the grid.
    ScreeningPanel(Panel& parent, Movables& movables, CheckBox& restriction);

    /// The custodian, using unit or location in the grid.
    const std::optional<Holder>& holder() const { return holder_; }

    /// The 呈核 and 報廢 marks set and not yet saved.
    TypedInput& typedInput() { return typed_; }
    void save();

private:
    void addColumns();
    void addVerdictColumn(const Words& caption, Verdict verdict);
    void basisChosen();
    void screenRegister();
    void showHolder(std::optional<Holder> holder);
    void printLabels();

    Movables& movables_;
    ScrappingQueue queue_{root(), movables_.area};
    CheckBox& restriction_;
    std::vector<Scrappable> screened_;
    std::optional<Holder> holder_;

    Options& basis_ = make<Options>("篩選可報廢依據", std::vector<Words>{"保管人", "使用單位", "存放地點"})
                          .starting(1)
                          .onChoose([this] { basisChosen(); });
    DateBox& day_ = make<DateBox>("可報廢日期");
    Button& screen_ = make<Button>("", [this] { screenRegister(); });
    ListBox& holders_ = make<ListBox>("", 14).named("篩選結果");
    RowGrid<MarkedHolding>& grid_ = make<RowGrid<MarkedHolding>>("", 11);
    TextBox& depositPlace_ = make<TextBox>("報廢存放地點", 14).sized(16);
    CheckBox& barCodes_ = make<CheckBox>("加印條碼");
    // The day and the holder only screen; the marks, clicked in the grid, are what a save stores.
    TypedInput& typed_ = *new TypedInput(*this, {&grid_});
};

}  // namespace vurevidi::documents
