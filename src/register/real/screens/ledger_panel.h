#pragma once

#include <functional>
#include <vector>

#include "common/forms/forms.h"
#include "register/real/ledger.h"

namespace vurevidi::real {

/// The ledger lines of the item on a page, with their totals. Edits stay in the grid until the page is saved.
class LedgerPanel : public Panel {
public:
    LedgerPanel(Panel& parent, const RealTables& tables, Kind kind);

    /// The stored lines, and a blank one to go on with.
    void showLines(std::vector<LedgerLine> lines);
    /// One line to fill, for an item that has none.
    void startLines(Date entryDate);
    const std::vector<LedgerLine>& lines() const { return grid_.rows(); }

    void showTotals(const Balance& balance);
    void refreshSummaries();

    /// While the grid has a single line, leaving its area sets its amount by this value per square metre.
    void priceAreaBy(std::function<Decimal()> unitValue) { unitValue_ = std::move(unitValue); }

private:
    void addColumns();
    void cellLeft(std::size_t row, int column);
    void priceArea();

    const RealTables& tables_;
    Kind kind_;
    std::vector<Text> summaries_;
    std::function<Decimal()> unitValue_;

    RowGrid<LedgerLine>& grid_ = make<RowGrid<LedgerLine>>("", 4);
    NumberBox& areaTotal_;
    NumberBox& amountTotal_;
};

}  // namespace vurevidi::real
