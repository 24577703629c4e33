#pragma once

#include <array>
#include <functional>

#include "common/forms/forms.h"
#include "records/settings.h"
#include "register/real/kind.h"

namespace vurevidi::real {

/// Where the clerk walks down the catalogue, from a kind of real property to one of its items.
class SelectionPage : public Panel {
public:
    struct Rules {
        std::function<void(Kind)> kindChosen;
        std::function<void(const CatalogueItem&)> subclassChosen, itemChosen;
        Action importAsked, backgroundClicked;
    };

    SelectionPage(Panel& screen, const RealTables& tables, Rules rules);

    void clearLists();
    void focusKinds() { kind_.setFocus(); }

private:
    /// Two lists side by side; the second takes what the first has no room for.
    using ListPair = std::array<ListBox*, 2>;

    ListPair makeLists(const std::string& name,
                       std::function<void(const CatalogueItem&, bool inFirst)> picked);
    static void fill(const ListPair& lists, const std::vector<CatalogueItem>& entries, bool overflows);
    void chooseKind();
    void mousePressEvent(QMouseEvent* event) override;

    const RealTables& tables_;
    Rules rules_;
    RowForm<Settings> switches_{*this};
    Options& kind_;
    Button& import_ = make<Button>("公告地價匯入", rules_.importAsked).named("公告地價匯入").hidden();
    ListPair subclasses_{}, items_{};
};

}  // namespace vurevidi::real
